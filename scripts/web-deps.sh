#!/usr/bin/env bash
# Installs what the browser build needs beyond the native one: Debian's emscripten, Debian's chromium
# for the browser tests, and a source entry for Debian's own source packages, from which the libraries
# the game links are built to WebAssembly. The source entry copies the machine's existing apt sources,
# so it fetches from wherever this machine already gets its packages. Safe to run again.
set -euo pipefail

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
export DEBIAN_FRONTEND=noninteractive

packages=(emscripten chromium dpkg-dev python3 brotli gzip)
missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

src_entry=/etc/apt/sources.list.d/starsums-web-src.sources
need_update=0
if [ ! -f "$src_entry" ]; then
  tmp=$(mktemp)
  # Every deb822 stanza of the system's sources, with its type changed to source packages.
  for f in /etc/apt/sources.list.d/*.sources; do
    [ "$f" = "$src_entry" ] && continue
    grep -q '^Types:.*\bdeb\b' "$f" || continue
    grep -q -i 'debian' "$f" || continue
    sed -e 's/^Types:.*/Types: deb-src/' "$f" >>"$tmp"
    printf '\n' >>"$tmp"
  done
  # One-line sources, where the machine uses them.
  if [ -f /etc/apt/sources.list ]; then
    grep -E '^deb[[:space:]]' /etc/apt/sources.list | sed -e 's/^deb\([[:space:]]\)/deb-src\1/' >"$tmp.list" || true
  fi
  if [ -s "$tmp" ]; then
    "${sudo_cmd[@]}" install -m 0644 "$tmp" "$src_entry"
  elif [ -s "$tmp.list" ]; then
    src_entry=/etc/apt/sources.list.d/starsums-web-src.list
    "${sudo_cmd[@]}" install -m 0644 "$tmp.list" "$src_entry"
  else
    echo "web-deps: no Debian apt source to copy into a source entry" >&2
    exit 1
  fi
  rm -f "$tmp" "$tmp.list"
  need_update=1
fi

if [ ${#missing[@]} -eq 0 ] && [ $need_update -eq 0 ]; then
  exit 0
fi

# apt is shared: wait for another install to finish rather than fail on its lock.
apt_get() {
  for _ in $(seq 1 60); do
    if "${sudo_cmd[@]}" apt-get -o DPkg::Lock::Timeout=60 "$@"; then return 0; fi
    sleep 5
  done
  return 1
}
apt_get update -q
if [ ${#missing[@]} -gt 0 ]; then
  echo "web-deps: installing ${missing[*]}"
  apt_get install -y -q --no-install-recommends "${missing[@]}"
fi
