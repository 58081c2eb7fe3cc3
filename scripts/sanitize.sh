#!/usr/bin/env bash
# The sanitizer build: every test under AddressSanitizer and
# UndefinedBehaviorSanitizer (clang, build-asan/), then each fuzz target for
# HL_FUZZ_SECONDS (default 30) seconds. Installs what is missing first.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
install_missing_packages

ASAN_DIR="${ASAN_BUILD_DIR:-$ROOT/build-asan}"
cmake -S "$ROOT" -B "$ASAN_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DHUELOOM_SANITIZE=address -DHUELOOM_FUZZ=ON -DHUELOOM_BUILD_TESTS=ON -DHUELOOM_BUILD_BENCH=OFF \
  -DHL_FUZZ_SECONDS="${HL_FUZZ_SECONDS:-30}"
cmake --build "$ASAN_DIR" --parallel "$(nproc)"

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=1"
export LSAN_OPTIONS="suppressions=$ROOT/tests/sanitizer/leaks.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
# The script tests configure and package the normal build; they have nothing
# to sanitize. The crash-safety run checks files on disk, not memory, and
# under the sanitizers its two hundred saves outlast their time limit.
cd "$ASAN_DIR"
QT_QPA_PLATFORM=offscreen ctest --no-tests=error --output-on-failure --timeout 600 -j "$(nproc)" -LE "fuzz|crash" \
  -E "build_scripts_share_one_configuration|installed_program_finds_its_files|debian_package_|desktop_files_"
QT_QPA_PLATFORM=offscreen ctest --no-tests=error --output-on-failure -L fuzz
