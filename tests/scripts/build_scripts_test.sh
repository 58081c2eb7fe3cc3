#!/usr/bin/env bash
# The README's two scripts share one build folder: after the program's
# configuration (and after an older cache that had the tests switched off)
# the test script's configuration still finds the tests, and a build folder
# without tests makes the test run fail instead of passing empty.
set -euo pipefail

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/setup.sh"

count_tests() { (cd "$BUILD_DIR" && ctest -N | sed -n 's/^Total Tests: //p'); }

# run.sh's configuration, then test.sh's, in one folder.
BUILD_DIR="$work/shared"
configure >/dev/null
configure >/dev/null
[ "$(count_tests)" -gt 0 ] || fail "no tests after the program's then the tests' configuration"

# A cache written with the tests off (as run.sh once did) is switched back on.
BUILD_DIR="$work/old-cache"
cmake -S "$ROOT" -B "$BUILD_DIR" -G Ninja -DHUELOOM_BUILD_TESTS=OFF -DHUELOOM_BUILD_BENCH=OFF >/dev/null
[ "$(count_tests)" -eq 0 ] || fail "the old cache was expected to hold no tests"
configure >/dev/null
[ "$(count_tests)" -gt 0 ] || fail "test.sh's configuration left the tests off"

# ctest finding no test is a failure.
BUILD_DIR="$work/empty"
mkdir -p "$BUILD_DIR"
if run_tests >/dev/null 2>&1; then fail "a test run without tests passed"; fi
echo "build scripts: ok"
