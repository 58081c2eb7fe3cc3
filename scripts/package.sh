#!/usr/bin/env bash
# Builds the Debian package: installs what is missing, configures and builds
# as test.sh does, then leaves build/hueloom_<version>_<arch>.deb.
# Install it with: sudo apt-get install ./build/hueloom_*.deb
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
install_missing_packages
configure
build
(cd "$BUILD_DIR" && cpack -G DEB)
ls "$BUILD_DIR"/hueloom_*.deb
