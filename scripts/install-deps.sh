#!/usr/bin/env bash
# Installs every Debian 12 package that building, running and testing Quorvel needs.
# Non-interactive and idempotent: packages already present are left as they are.
set -euo pipefail

PACKAGES=(
  # build
  g++ cmake ninja-build ccache pkg-config git
  # program
  qt6-base-dev qt6-base-dev-tools libqt6svg6 qt6-multimedia-dev libgl-dev
  # Qt's own texts (standard dialog buttons) in the program's language
  qt6-translations-l10n
  firebird-dev libfbclient2 libcups2-dev libcurl4-openssl-dev
  libxlsxwriter-dev libquazip1-qt6-dev libfreexl-dev zlib1g-dev
  fonts-dejavu-core
  # tests and benchmarks
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth imagemagick x11-utils poppler-utils unzip
  clang libclang-rt-14-dev
  firebird3.0-server firebird3.0-utils cups cups-client cups-bsd python3-aiosmtpd openssl
)

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "install-deps: everything is installed"
  exit 0
fi

export DEBIAN_FRONTEND=noninteractive
# The Firebird server asks for a SYSDBA password on first install; the test script sets its own.
echo "firebird3.0-server shared/firebird/sysdba_password/first_install password masterkey" | $SUDO debconf-set-selections
echo "firebird3.0-server shared/firebird/enabled boolean false" | $SUDO debconf-set-selections || true
$SUDO apt-get update -q
$SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
