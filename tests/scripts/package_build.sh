#!/usr/bin/env bash
# Builds the Debian package of a build folder into OUT (emptied first), once
# for the tests that examine it: package_test.sh and desktop_files_test.sh.
# usage: package_build.sh BUILD_DIR OUT
set -euo pipefail

build="$1"
out="$2"
rm -rf "$out"
mkdir -p "$out"
(cd "$out" && cpack --config "$build/CPackConfig.cmake" -G DEB -B "$out" >"$out/cpack.log" 2>&1) ||
  { cat "$out/cpack.log" >&2; echo "FAIL: cpack failed" >&2; exit 1; }
echo "package built: $(ls "$out"/*.deb)"
