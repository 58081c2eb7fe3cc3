#!/usr/bin/env bash
# Takes the README's screenshots of the window: builds the programs, starts
# the window on Qt's offscreen display (a virtual display, no X needed) in a
# fresh folder holding the example pattern, once per language, and writes
# docs/screenshots/*.png. Run it by hand after changing the window.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
install_missing_packages
configure >/dev/null
build hueloom hueloom-cli hueloom-sim

out="$ROOT/docs/screenshots"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"
# An installed copy: its Language.ini is the shipped one, whatever language
# choice the copy beside the built program holds.
cmake --install "$BUILD_DIR" --prefix "$work/prefix" >/dev/null

# The example pattern as the working pattern of every zone pair: the window
# opens with it in zone 1.
"$work/prefix/bin/hueloom-cli" convert "$ROOT/tests/data/patterns/two_lamps_two_frames.led" "$work/example.Aled"

shoot() {  # shoot LOCALE NAME
  local run="$work/$2"
  mkdir -p "$run/home" "$run/config"
  cp "$work/example.Aled" "$run/tempRGB.bin"
  printf '[Config]\r\nNUM=1\r\n' >"$run/Config.ini"  # two lamps, as the pattern has
  (cd "$run" && env -u LC_ALL -u LC_MESSAGES LANG="$1" HOME="$run/home" XDG_CONFIG_HOME="$run/config" \
     QT_QPA_PLATFORM=offscreen "$work/prefix/bin/hueloom" --screenshot "$out/$2.png")
  echo "$out/$2.png"
}

shoot zh_CN.UTF-8 window-zh_CN
shoot zh_TW.UTF-8 window-zh_TW
shoot en_US.UTF-8 window-en
