#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it.
# Without a display it plays a short headless demonstration and saves its screenshots.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "${JOBS:-$(nproc)}" --target starsums
exe=build/release/starsums
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  out=${STARSUMS_DEMO_DIR:-$PWD/demo-screenshots}
  mkdir -p "$out"
  echo "run.sh: no display found; playing a short headless demonstration, screenshots in $out"
  exec "$exe" --headless --script scripts/demo.script --shots "$out" "$@"
fi
exec "$exe" "$@"
