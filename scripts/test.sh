#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test. Needs no display:
# the window tests use Qt's offscreen platform.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
install_missing_packages
configure
build
run_tests "$@"
