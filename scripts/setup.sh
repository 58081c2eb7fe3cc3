#!/usr/bin/env bash
# Shared set-up of run.sh and test.sh: installs the Debian packages the build
# needs when any is missing, then configures and builds into build/. Both
# scripts use the same build folder and the same configuration, so switching
# between them rebuilds nothing that has not changed.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD_DIR="${BUILD_DIR:-$ROOT/build}"

PACKAGES=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev libgl-dev fonts-noto-cjk
  libgif-dev qt6-image-formats-plugins  # animated GIF output; more picture formats to import
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev
  dpkg-dev file desktop-file-utils  # the Debian package (scripts/package.sh) and its checks
  lintian appstream man-db  # the package's checks: lintian, the AppStream metadata, the manual pages
  libgsf-1-dev libzip-dev libxlsxwriter-dev libexpat1-dev
  nlohmann-json3-dev  # lamp layouts and the pattern's sidecar (src/layout)
  libsndfile1-dev libkissfft-dev portaudio19-dev  # music tracks (src/audio)
  libserialport-dev  # the serial ports by name (src/platform)
  qt6-translations-l10n  # Qt's own dialogs in the interface language (src/qt)
  libzstd-dev  # compressed blocks of the sequence export (src/formats)
)

install_missing_packages() {
  local missing=()
  for p in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# The one configuration of build/: tests and benchmarks are always configured
# (whatever an older cache holds), so the program's and the tests' builds
# share every object.
configure() {
  cmake -S "$ROOT" -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" \
    -DHUELOOM_BUILD_TESTS=ON -DHUELOOM_BUILD_BENCH=ON "$@"
}

# Builds the given targets, or everything.
build() {
  local targets=()
  for t in "$@"; do targets+=(--target "$t"); done
  cmake --build "$BUILD_DIR" --parallel "$(nproc)" "${targets[@]}"
}

# Runs ctest in build/; finding no test is a failure, never a pass.
run_tests() {
  (cd "$BUILD_DIR" && QT_QPA_PLATFORM=offscreen ctest --no-tests=error --output-on-failure --timeout 300 \
    -j "$(nproc)" "$@")
}
