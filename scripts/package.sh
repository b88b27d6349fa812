#!/usr/bin/env bash
# Builds the Debian packages with the distribution's own tools (dpkg-buildpackage, debian/) and checks
# them with lintian --pedantic:
#   build/package/starsums_VERSION_ARCH.deb       the executable in /usr/games, its desktop entry, icons,
#                                                 metadata and manual page
#   build/package/starsums-data_VERSION_all.deb   the resources (task databases, voices, pictures)
# The build dependencies are those debian/control names, installed with apt-get build-dep, so a clean
# machine builds the same. The source is copied out of the tree first (build/package/src), so the
# build leaves nothing beside the checkout. JOBS=N sets the build's parallelism (default: the cores).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
# Only what debian/control asks for is installed here; a missing build dependency fails the build.
if ! dpkg-checkbuilddeps >/dev/null 2>&1; then
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get build-dep -y -q ./
fi
out=build/package
rm -rf "$out"
mkdir -p "$out/src"
# The files of the checkout as they are (committed or not), without build folders.
git ls-files -z --cached --others --exclude-standard | grep -zv '^build/' |
  xargs -0 cp --parents -t "$out/src"
version=$(dpkg-parsechangelog -l debian/changelog -S Version)
(cd "$out/src" && DEB_BUILD_OPTIONS="parallel=${JOBS:-$(nproc)}" dpkg-buildpackage -us -uc -b) \
  >"$out/build.log" 2>&1 || { tail -40 "$out/build.log"; echo "package.sh: dpkg-buildpackage failed" >&2; exit 1; }
changes=$out/starsums_${version}_$(dpkg --print-architecture).changes
ls "$out"/*.deb
lintian --pedantic --display-info --fail-on error,warning,info,pedantic --tag-display-limit 0 "$changes"
echo "package.sh: built and lintian --pedantic clean: $(cd "$out" && ls ./*.deb | tr '\n' ' ')"
