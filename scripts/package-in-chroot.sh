#!/usr/bin/env bash
# Builds the Debian packages on a clean Debian 12 system, as a build daemon does: a fresh minimal
# system (debootstrap, variant buildd) in FOLDER, the build dependencies debian/control names installed
# there with apt-get build-dep and nothing else, dpkg-buildpackage -us -uc -b, then lintian --pedantic
# on the result. Proves that debian/control names everything the build needs.
#   scripts/package-in-chroot.sh [FOLDER]    (default build/chroot; the packages land in FOLDER/build/)
# Needs root (debootstrap, chroot, mounting /proc) and debootstrap. JOBS=N sets the build's parallelism.
set -euo pipefail
cd "$(dirname "$0")/.."
[ "$(id -u)" -eq 0 ] || { echo "package-in-chroot: needs root" >&2; exit 2; }
command -v debootstrap >/dev/null || { echo "package-in-chroot: needs debootstrap (apt-get install debootstrap)" >&2; exit 2; }
root=$(realpath -m "${1:-build/chroot}")
mirror=${MIRROR:-http://deb.debian.org/debian}
if [ ! -x "$root/usr/bin/apt-get" ]; then
  rm -rf "$root"
  debootstrap --variant=buildd bookworm "$root" "$mirror" >"$root.debootstrap.log" 2>&1 ||
    { tail -20 "$root.debootstrap.log"; echo "package-in-chroot: debootstrap failed" >&2; exit 1; }
fi
rm -rf "$root/build"
mkdir -p "$root/build/src"
# The committed tree, as a source package would carry it.
git archive HEAD | tar -x -C "$root/build/src"
cat >"$root/build/run.sh" <<SCRIPT
#!/bin/bash
set -e
export DEBIAN_FRONTEND=noninteractive LC_ALL=C.UTF-8
apt-get update -q
cd /build/src
apt-get build-dep -y -q ./
DEB_BUILD_OPTIONS=parallel=${JOBS:-$(nproc)} dpkg-buildpackage -us -uc -b
SCRIPT
chmod +x "$root/build/run.sh"
mount -t proc proc "$root/proc"
trap 'umount "$root/proc"' EXIT
chroot "$root" /build/run.sh >"$root/build/build.log" 2>&1 ||
  { tail -40 "$root/build/build.log"; echo "package-in-chroot: the build failed on the clean system" >&2; exit 1; }
version=$(dpkg-parsechangelog -l debian/changelog -S Version)
lintian --pedantic --display-info --fail-on error,warning,info,pedantic --tag-display-limit 0 \
  "$root/build/starsums_${version}_$(dpkg --print-architecture).changes"
echo "package-in-chroot: built on a clean system and lintian --pedantic clean: $(ls "$root"/build/*.deb | tr '\n' ' ')"
