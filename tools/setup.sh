#!/usr/bin/env bash
# Installs the Debian packages the game needs to build, run and test, when any is missing.
# Idempotent and quiet when everything is there.
set -euo pipefail

packages=(
  cmake g++ make pkg-config ccache
  qt6-base-dev qt6-svg-dev qt6-translations-l10n libqt6svg6
  libgtest-dev libbenchmark-dev clang-14 libclang-rt-14-dev
  libsdl2-mixer-dev timgm6mb-soundfont libxcb1-dev libxcb-xinput-dev
  xvfb xauth xdotool imagemagick fonts-dejavu-core
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -ne 0 ]; then
  SUDO=sudo
else
  SUDO=
fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
