#!/usr/bin/env bash
# Installs the Debian packages Tolvar needs, only those that are missing.
# As root: apt-get update once, then apt-get install -y. Otherwise sudo when it works without
# a password prompt we cannot answer; failing that, print the exact command and exit 1.
set -euo pipefail

PACKAGES=(
  cmake ninja-build g++ pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev libpng-dev libdeflate-dev
  libharfbuzz-dev libfreetype-dev libfribidi-dev
  libsqlite3-dev nlohmann-json3-dev
  fonts-dejavu-core fonts-dejavu-extra
  # DejaVu draws Latin, Greek, Cyrillic, Hebrew and Arabic; these three add Devanagari, Thai and
  # one file for Chinese, kana and hangul: the smallest set that covers every shipped language.
  fonts-lohit-deva fonts-tlwg-loma-ttf fonts-wqy-microhei
  clang libclang-rt-14-dev
  dpkg-dev file desktop-file-utils appstream lintian
)

missing=()
for p in "${PACKAGES[@]}"; do
  status=$(dpkg-query -W -f='${db:Status-Status}' "$p" 2>/dev/null || true)
  [ "$status" = "installed" ] || missing+=("$p")
done

[ ${#missing[@]} -eq 0 ] && exit 0

echo "tolvar: installing missing packages: ${missing[*]}" >&2
export DEBIAN_FRONTEND=noninteractive
if [ "$(id -u)" -eq 0 ]; then
  apt-get update
  apt-get install -y --no-install-recommends "${missing[@]}"
elif command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
  sudo -n apt-get update
  sudo -n env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
else
  echo "tolvar: cannot install packages without root. Run:" >&2
  echo "  sudo apt-get install -y ${missing[*]}"
  exit 1
fi
