#!/usr/bin/env bash
# Installs what is missing, builds the program, and starts it.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
install_missing_packages
configure
build hueloom
exec "$BUILD_DIR/src/qt/hueloom" "$@"
