#!/usr/bin/env bash
# Configures and builds Quorvel into a build folder (default: build/ in the source tree).
# Usage: scripts/build.sh [BUILD_DIR] [extra cmake arguments...]
set -euo pipefail
SOURCE_DIR="$(cd "$(dirname "$0")/.." && pwd)"
BUILD_DIR="${1:-$SOURCE_DIR/build}"
shift || true
# Clones in different folders share the compiler cache: paths inside the source folder are hashed
# as relative ones, and the working folder is left out of the hash.
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$SOURCE_DIR}"
export CCACHE_NOHASHDIR="${CCACHE_NOHASHDIR:-1}"
GENERATOR=()
if command -v ninja >/dev/null 2>&1; then GENERATOR=(-G Ninja); fi
if [ ! -f "$BUILD_DIR/CMakeCache.txt" ]; then
  cmake -S "$SOURCE_DIR" -B "$BUILD_DIR" "${GENERATOR[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
elif [ $# -gt 0 ]; then
  cmake -S "$SOURCE_DIR" -B "$BUILD_DIR" "$@"
fi
cmake --build "$BUILD_DIR" --parallel "$(nproc)"
