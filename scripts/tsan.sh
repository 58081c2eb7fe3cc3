#!/usr/bin/env bash
# Builds the controller link's tests with the thread sanitizer in a build
# folder of their own (build-tsan/) and runs the serial engine's threaded
# tests there: any race report fails. Only the link library and what it
# needs are built; the whole run stays within a few minutes on two cores.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
BUILD_DIR="${TSAN_BUILD_DIR:-$ROOT/build-tsan}"

install_missing_packages
cmake -S "$ROOT" -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DHUELOOM_SANITIZE=thread \
  -DHUELOOM_BUILD_TESTS=ON -DHUELOOM_BUILD_BENCH=OFF >/dev/null
timeout 600 cmake --build "$BUILD_DIR" --parallel "$(nproc)" --target link_tests

# The threaded engine tests; the timing tests of the plain engine are left to
# the ordinary build, where the sanitizer does not slow every step.
export TSAN_OPTIONS="halt_on_error=1 exitcode=66 second_deadlock_stack=1"
timeout 300 "$BUILD_DIR/tests/link/link_tests" \
  --gtest_filter='*ConcurrentWriters*:LockedBuffer.*:BlockBufferLock.*:*EveryWorkableOptionSet*:*NoQueuedOutput*:*NoReceivedByte*:*AFailedWriteOnTheWriteThread*:*AnExceptionOnAWorker*:*SuspendedWorkers*'
