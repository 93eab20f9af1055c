#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, when some are missing.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config python3
  libsdl2-dev libpng-dev libgtest-dev libbenchmark-dev
  unifont hershey-fonts-data
  clang libclang-rt-dev clang-format
  netpbm
  desktop-file-utils appstream groff-base shared-mime-info
  hledger ledger
  libcairo2-dev libpango1.0-dev fonts-dejavu-core poppler-utils
  libgdk-pixbuf-2.0-dev webp-pixbuf-loader heif-gdk-pixbuf libimagequant-dev liblcms2-dev
  imagemagick
)

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  sudo=()
else
  sudo=(sudo)
fi
"${sudo[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
