#!/usr/bin/env bash
# Installs what is needed, builds, and starts one terminal in file mode on the demo establishment.
# The terminal's folder is QUORVEL_HOME (default: demo/ in the source tree).
set -euo pipefail
SOURCE_DIR="$(cd "$(dirname "$0")/.." && pwd)"
"$SOURCE_DIR/scripts/install-deps.sh"
"$SOURCE_DIR/scripts/build.sh" "$SOURCE_DIR/build"
export QUORVEL_HOME="${QUORVEL_HOME:-$SOURCE_DIR/demo}"
mkdir -p "$QUORVEL_HOME"
# A new folder gets the demo establishment: menu, staff, kitchen stations and a few clients.
if [ ! -f "$QUORVEL_HOME/Posl.qv9" ]; then
  "$SOURCE_DIR/build/tools/qvtool/qvtool" demo "$QUORVEL_HOME"
fi
exec "$SOURCE_DIR/build/src/quorvel"
