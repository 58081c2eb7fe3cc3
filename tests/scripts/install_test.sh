#!/usr/bin/env bash
# cmake --install into a temporary prefix: every file in its place, a valid
# desktop entry, and programs that find their files relative to themselves,
# wherever the prefix is moved.
# usage: install_test.sh BUILD_DIR
set -euo pipefail

build="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

prefix="$work/first/prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null

for file in bin/hueloom bin/hueloom-cli bin/hueloom-sim share/hueloom/Language.ini \
            share/applications/org.hueloom.Hueloom.desktop share/icons/hicolor/scalable/apps/hueloom.svg; do
  [ -e "$prefix/$file" ] || fail "$file is not installed"
done
for program in hueloom hueloom-cli hueloom-sim; do
  [ -x "$prefix/bin/$program" ] || fail "$program is not executable"
done

# The desktop entry: valid, the menu name and its Chinese names, and a
# command the installation holds.
entry="$prefix/share/applications/org.hueloom.Hueloom.desktop"
problems="$(desktop-file-validate "$entry" 2>&1)" || fail "desktop-file-validate: $problems"
for line in 'Name=Hueloom' 'Name[zh_CN]=全彩控制器软件' 'Name[zh_TW]=全彩控制器软件' 'Icon=hueloom'; do
  grep -qxF "$line" "$entry" || fail "the desktop entry lacks $line"
done
command="$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$entry")"
[ -x "$prefix/bin/$command" ] || fail "the desktop entry runs $command, which is not installed"

# The command-line tool, from the installation alone.
"$prefix/bin/hueloom-cli" models | grep -q $'^15\tZK-Jn-RGBW\t' || fail "the installed hueloom-cli lists no models"

# The window, started in an empty folder and home, with an English locale:
# the installed Language.ini gives the English texts, so the window looks
# different without it. The prefix is moved first: no path is fixed at build
# time.
export QT_QPA_PLATFORM=offscreen HOME="$work/home" XDG_CONFIG_HOME="$work/config" LANG=en_US.UTF-8
unset LC_ALL LC_MESSAGES
mkdir -p "$HOME" "$work/run"
cd "$work/run"
mv "$work/first" "$work/moved"
prefix="$work/moved/prefix"
"$prefix/bin/hueloom" --screenshot "$work/english.png" || fail "the installed window did not start"
mv "$prefix/share/hueloom/Language.ini" "$work/Language.ini.away"
"$prefix/bin/hueloom" --screenshot "$work/built-in.png" || fail "the window did not start without Language.ini"
mv "$work/Language.ini.away" "$prefix/share/hueloom/Language.ini"
[ -s "$work/english.png" ] || fail "no screenshot was written"
if cmp -s "$work/english.png" "$work/built-in.png"; then
  fail "the installed window shows the same texts with and without its Language.ini"
fi
[ -z "$(ls -A "$work/run")" ] || fail "a screenshot run wrote into the folder it was started in"

# Started as the desktop entry starts it: the window works in ~/Hueloom,
# created on the first start.
"$prefix/bin/hueloom" --user-folder --screenshot "$work/menu.png" || fail "the menu's command failed"
[ -d "$HOME/Hueloom" ] || fail "~/Hueloom was not created"
[ -s "$work/menu.png" ] || fail "no screenshot from the menu's command"
echo "install: ok"
