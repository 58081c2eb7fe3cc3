#!/usr/bin/env bash
# What the Debian package gives the desktop and the shell: valid AppStream
# metadata naming the menu entry, a valid menu entry, manual pages that
# format without warnings and describe every command and option, bash
# completion of every command and option, and lintian finding nothing of
# error or warning level but the tags that wait on the owner.
# usage: desktop_files_test.sh PACKAGE_DIR VERSION (the folder package_build.sh filled)
set -euo pipefail

packages="$1"
version="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
problems=0
fail() { echo "FAIL: $*" >&2; problems=$((problems + 1)); }
export LC_ALL=C.UTF-8

deb="$packages/hueloom_${version}_$(dpkg --print-architecture).deb"
[ -f "$deb" ] || { echo "FAIL: no $(basename "$deb") in $packages" >&2; exit 1; }
root="$work/root"
dpkg -x "$deb" "$root"
cli="$root/usr/bin/hueloom-cli"

metainfo=usr/share/metainfo/org.hueloom.Hueloom.metainfo.xml
entry=usr/share/applications/org.hueloom.Hueloom.desktop
completion=usr/share/bash-completion/completions/hueloom-cli
pages=(hueloom hueloom-cli hueloom-sim)
for file in "$metainfo" "$entry" "$completion" usr/share/doc/hueloom/copyright usr/share/doc/hueloom/changelog.gz \
            "${pages[@]/#/usr/share/man/man1/}"; do
  case "$file" in usr/share/man/*) file="$file.1.gz" ;; esac
  [ -f "$root/$file" ] || fail "the package lacks /$file"
done
[ ! -e "$root/usr/share/applications/hueloom.desktop" ] || fail "the package still holds the old hueloom.desktop"
[ "$problems" -eq 0 ] || exit 1

# AppStream: no error or warning, alone and with the tree (the launchable
# names a desktop file the package holds); its newest release is this one.
report="$(appstreamcli validate --no-net "$root/$metainfo" 2>&1)" || fail "appstreamcli validate: $report"
grep -E '^ *[EW]:' <<<"$report" && fail "appstreamcli validate reports errors or warnings"
report="$(appstreamcli validate-tree --no-net "$root" 2>&1)" || fail "appstreamcli validate-tree: $report"
newest="$(grep -o '<release version="[^"]*"' "$root/$metainfo" | head -1 | cut -d'"' -f2)"
[ "$newest" = "$version" ] || fail "the metainfo's newest release is '$newest', the project is $version"
for program in $(sed -n 's:.*<binary>\(.*\)</binary>.*:\1:p' "$root/$metainfo"); do
  [ -x "$root/usr/bin/$program" ] || fail "the metainfo provides $program, which the package lacks"
done

report="$(desktop-file-validate "$root/$entry" 2>&1)" || fail "desktop-file-validate: $report"

# Manual pages: formatted by man and groff with every warning on, none may
# warn; each names this version.
for page in "${pages[@]}"; do
  file="$root/usr/share/man/man1/$page.1.gz"
  warnings="$(man -l --warnings -E UTF-8 "$file" 2>&1 >/dev/null)"
  [ -z "$warnings" ] || fail "man warns about $page.1: $warnings"
  warnings="$(zcat "$file" | groff -man -Tutf8 -ww -z 2>&1)"
  [ -z "$warnings" ] || fail "groff warns about $page.1: $warnings"
  zcat "$file" | grep -q "^\.TH .*\"hueloom $version\"" || fail "$page.1 does not name version $version"
done

# Every command hueloom-cli lists has its section in the manual page and is
# completed; every option its --help names is in that section and completed.
commands="$("$cli" --help | awk '/^commands:/ { on = 1; next } on && /^  [a-z]/ { print $1 }')"
[ "$(wc -w <<<"$commands")" -ge 10 ] || fail "hueloom-cli --help lists too few commands: $commands"
zcat "$root/usr/share/man/man1/hueloom-cli.1.gz" | sed 's/\\-/-/g; s/\\&//g' >"$work/hueloom-cli.1"
# shellcheck source=/dev/null
source "$root/$completion"
completed() {  # completed WORD...: what the completion offers for the last word
  COMP_WORDS=("$@")
  COMP_CWORD=$(($# - 1))
  COMPREPLY=()
  _hueloom_cli
  printf '%s\n' "${COMPREPLY[@]}"
}
export PATH="$root/usr/bin:$PATH"
all_commands="$(completed hueloom-cli "")"
for command in $commands; do
  grep -qxF "$command" <<<"$all_commands" || fail "the completion lacks the command $command"
  section="$(awk -v name="$command" '/^\.S[HS] / { on = ($2 == name) } on' "$work/hueloom-cli.1")"
  [ -n "$section" ] || { fail "hueloom-cli.1 has no section for $command"; continue; }
  help="$("$cli" "$command" --help)"
  # The section "convert (a picture)" belongs to convert too.
  [ "$command" = convert ] && help+="$("$cli" convert picture.png --help)"
  options="$(completed hueloom-cli "$command" --)"
  for option in $(grep -oE -- '--[a-z][a-z-]*' <<<"$help" | sort -u); do
    [ "$option" = --help ] && continue
    grep -qF -- "$option" <<<"$section" || fail "hueloom-cli.1 does not describe $command $option"
    grep -qxF -- "$option" <<<"$options" || fail "the completion lacks $command $option"
  done
done

# Values and files: a few completions as a user's Tab gets them.
expect_completion() {  # expect_completion "EXPECTED" WORD...
  local expected="$1"
  shift
  local got
  got="$(completed "$@" | sort | tr '\n' ' ')"
  [ "$got" = "$expected " ] || fail "completing '$*' gave '$got', not '$expected'"
}
expect_completion "frames-from-beats fseq" hueloom-cli f
expect_completion "none zstd" hueloom-cli fseq in.Aled out.fseq --compress ""
expect_completion "GBR GRB" hueloom-cli convert in.led out.ZKD --order G
expect_completion "add lighten multiply replace" hueloom-cli effect in.Aled out.Aled --blend ""
expect_completion "bars breathe" hueloom-cli effect in.Aled out.Aled --effect b
expect_completion "speed=" hueloom-cli effect in.Aled out.Aled --effect chase --ramp sp
expect_completion "burn read" hueloom-cli address --port /dev/ttyUSB0 ""
mkdir "$work/files"
touch "$work/files/show.Aled" "$work/files/song.flac"
(cd "$work/files" && expect_completion "show.Aled" hueloom-cli render sh)
(cd "$work/files" && expect_completion "song.flac" hueloom-cli frames-from-beats in.Aled out.Aled so)

# lintian: nothing of error or warning level but what waits on the owner
# (the maintainer's address).
allowed="bogus-mail-host bogus-mail-host-in-debian-changelog"
# With --fail-on none, a status other than 0 is lintian's own failure.
lintian --fail-on none --tag-display-limit 0 "$deb" >"$work/lintian.txt" 2>"$work/lintian.err" ||
  { cat "$work/lintian.err" >&2; fail "lintian did not run"; }
echo "lintian:"
cat "$work/lintian.txt"
while read -r level _ tag _; do
  case "$level" in E: | W:) ;; *) continue ;; esac
  [[ " $allowed " == *" $tag "* ]] || fail "lintian: $level $tag"
done <"$work/lintian.txt"

[ "$problems" -eq 0 ] || exit 1
echo "desktop files: ok"
