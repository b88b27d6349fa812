#!/usr/bin/env bash
# Builds the Debian package from an optimised build without tests (build/package/) and checks it with
# lintian. The package leaves the fonts to fonts-sil-andika and works out its other dependencies from
# the shared libraries the executable links.
#   scripts/package.sh        # -> build/package/starsums_VERSION_ARCH.deb
# JOBS=N sets the build's parallelism (default: the number of cores).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
build=build/package
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
  -DSTARSUMS_TESTS=OFF -DSTARSUMS_SYSTEM_FONTS=ON >/dev/null
cmake --build "$build" -j "${JOBS:-$(nproc)}"
(cd "$build" && cpack -G DEB >/dev/null)
deb=$(ls "$build"/starsums_*.deb)
echo "package.sh: built $deb"
# Errors fail the run; warnings and notes are printed for the record.
lintian --fail-on error --tag-display-limit 0 "$deb"
echo "package.sh: lintian reports no errors for $deb"
