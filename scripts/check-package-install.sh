#!/usr/bin/env bash
# What a user of the Debian packages meets: installs the packages scripts/package.sh built with apt,
# starts the game from its desktop entry (as a desktop's menu does, with the PATH a Debian login gives)
# on a virtual display, plays a task from the keyboard, quits with the back key, and removes the packages:
#   scripts/check-package-install.sh [OUTDIR]     (default build/package/check; screenshots land there)
# Needs root or sudo, and the packages in build/package/.
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-build/package/check}
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
fail() { echo "check-package-install: $*" >&2; exit 1; }
debs=(build/package/starsums_*_"$(dpkg --print-architecture)".deb build/package/starsums-data_*_all.deb)
for d in "${debs[@]}"; do [ -f "$d" ] || fail "no $d: run scripts/package.sh first"; done
rm -rf "$out"
mkdir -p "$out"
out=$(realpath "$out")

DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -q "${debs[@]/#/./}" >"$out/install.log" 2>&1 ||
  { cat "$out/install.log"; fail "apt-get install failed"; }
[ -x /usr/games/starsums ] || fail "/usr/games/starsums is not installed"
entry=/usr/share/applications/org.starsums.StarSums.desktop
[ -f "$entry" ] || fail "$entry is not installed"

cat >"$out/session.sh" <<'SESSION'
#!/usr/bin/env bash
# Runs on the virtual display: the desktop entry starts the game; Return starts play, a digit is typed.
set -u
out=$1 entry=$2
export PATH=/usr/local/bin:/usr/bin:/bin:/usr/local/games:/usr/games
export XDG_DATA_HOME=$out/data SDL_AUDIODRIVER=dummy
gio launch "$entry" >"$out/launch.log" 2>&1 &
window=
for _ in $(seq 50); do
  window=$(xdotool search --name '^StarSums$' 2>/dev/null | head -n 1) && [ -n "$window" ] && break
  sleep 0.2
done
[ -n "$window" ] || { echo "no window appeared"; exit 1; }
sleep 1
pid=$(xdotool getwindowpid "$window" 2>/dev/null || pgrep -n -x starsums)
import -window root "$out/started.png"
xdotool key --window "$window" Return
sleep 2
xdotool key --window "$window" 5
sleep 0.5
import -window root "$out/playing.png"
# The back key leaves the task, then quits on the bare main screen. (Destroying the window from outside,
# as xdotool's windowclose does, is no close a desktop makes: Xlib ends the program on its next request.)
for _ in $(seq 6); do
  xdotool key --window "$window" Escape 2>/dev/null
  for _ in $(seq 10); do kill -0 "$pid" 2>/dev/null || exit 0; sleep 0.1; done
done
echo "the game did not quit on the back key"
exit 1
SESSION
chmod +x "$out/session.sh"
xvfb-run -a -s "-screen 0 1280x800x24" "$out/session.sh" "$out" "$entry" || fail "the desktop entry did not start and end the game"
[ -s "$out/playing.png" ] || fail "no screenshot of the game"
[ -f "$out/data/starsums/preferences.sqlite" ] || fail "the game kept no progress in the user's data folder"

DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get remove -y -q starsums starsums-data >"$out/remove.log" 2>&1 ||
  { cat "$out/remove.log"; fail "apt-get remove failed"; }
[ ! -e /usr/games/starsums ] && [ ! -e /usr/share/starsums ] && [ ! -e "$entry" ] ||
  fail "files are left after the removal"
echo "check-package-install: installed with apt, started from the desktop entry, played, quit, removed"
echo "check-package-install: screenshots in $out"
