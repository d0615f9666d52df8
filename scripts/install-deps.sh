#!/usr/bin/env bash
# Installs every Debian package that building, running and testing Welorat Plus needs.
# Idempotent: when everything is present it prints nothing and changes nothing.
set -euo pipefail

PACKAGES=(
  cmake ninja-build g++ pkg-config ccache python3
  qt6-base-dev qt6-base-dev-tools qt6-tools-dev qt6-tools-dev-tools qt6-charts-dev
  libqt6svg6-dev libgl-dev
  libgcab-dev gcab libshp-dev libqrencode-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  poppler-utils xvfb xauth zbar-tools
  xdg-utils
  fonts-dejavu-core fonts-liberation2
  qt6-translations-l10n
)
# The screenshots under a real X server (scripts/desktop-screenshots.sh): a light window
# manager, the X dump and its conversion to PNG.
PACKAGES+=(openbox x11-apps imagemagick)
# clang and its runtime are needed only for the fuzz targets.
if [[ "${WELORAT_WITH_FUZZ:-0}" == 1 ]]; then
  PACKAGES+=(clang-14 libclang-rt-14-dev)
fi

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
((${#missing[@]} == 0)) && exit 0

SUDO=""
if [[ $(id -u) -ne 0 ]]; then SUDO="sudo"; fi
echo "Instaluję brakujące pakiety: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
