#!/usr/bin/env bash
# Installs, with apt-get, the Debian packages this project needs that are not yet installed.
# Safe to run again: when everything is present it only checks and returns.
set -euo pipefail

packages=(
  # toolchain and test tools
  cmake g++ make pkg-config clang libclang-rt-14-dev clang-format
  libgtest-dev libgmock-dev libbenchmark-dev sqlite3
  # engine layer
  libsqlite3-dev nlohmann-json3-dev
  libsdl2-dev libsdl2-ttf-dev libpng-dev libjpeg62-turbo-dev libstb-dev libbox2d-dev
  fonts-sil-andika
  # content pipeline: voice and art
  flite1-dev espeak-ng libespeak-ng-dev sox librsvg2-bin libsndfile1-dev
  # voices stored as Ogg Opus: encoded at build time, decoded by the game
  libopusenc-dev libopusfile-dev
  # captions: plural rules (ICU's CLDR data) and the translators' PO files (template, checks)
  libicu-dev gettext
  # looking at the game without a display
  xvfb xauth imagemagick xdotool x11-apps
  # installing and packaging: the checks on the desktop entry, the metadata and the manual page,
  # the Debian package and its check
  desktop-file-utils appstream man-db dpkg-dev file fakeroot lintian debhelper
  # starting the installed game from its desktop entry (scripts/check-package-install.sh), and a clean
  # system to build the packages on (scripts/package-in-chroot.sh)
  libglib2.0-bin debootstrap
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "install-deps: installing ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -q
"${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
