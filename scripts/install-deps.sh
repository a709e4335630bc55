#!/usr/bin/env bash
# Installs what a fresh Debian 12 machine lacks to build, test and run Korvi.
# Run as root (or with sudo available).  Packages already present are skipped.
set -euo pipefail

PACKAGES=(
  g++ cmake ninja-build ccache pkg-config git
  qt6-base-dev qt6-charts-dev qt6-svg-dev libqt6opengl6-dev libgl1-mesa-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libeigen3-dev libmuparser-dev
  libzip-dev libxml2-dev
  clang libclang-rt-14-dev
  libxkbcommon-dev
  xvfb xauth fonts-liberation2
  breeze-icon-theme
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if ((${#missing[@]})); then
  SUDO=""
  if [[ $(id -u) -ne 0 ]]; then SUDO="sudo"; fi
  echo "Installing: ${missing[*]}"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
