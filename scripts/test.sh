#!/usr/bin/env bash
# Installs what is needed, builds everything and runs every test.
set -euo pipefail
SOURCE_DIR="$(cd "$(dirname "$0")/.." && pwd)"
BUILD_DIR="${QV_TEST_BUILD_DIR:-$SOURCE_DIR/build}"
"$SOURCE_DIR/scripts/install-deps.sh"
"$SOURCE_DIR/scripts/build.sh" "$BUILD_DIR"
"$SOURCE_DIR/scripts/start-cups.sh"
export QT_QPA_PLATFORM=offscreen
cd "$BUILD_DIR"
ctest --output-on-failure --parallel "$(nproc)" --timeout 600
