#!/usr/bin/env bash
# Installs what is missing, builds the game (and nothing else: no tests, no benchmarks) and
# starts it. Extra arguments go to tress. Without a display and without arguments it plays the
# demo visit offscreen and leaves its pictures in build/tress-demo/, so that a newcomer sees the
# game without a screen.
source "$(dirname "$0")/common.sh"
install_packages
# The game with its data and icons, and the manual page that `cmake --install build` installs.
build_only "$ROOT/build" tress tress_man
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ] || [ $# -gt 0 ]; then
  exec "$ROOT/build/tress" "$@"
fi

echo "tress: no display found, playing the demo visit headless (offscreen drawing, no sound)"
export SDL_VIDEODRIVER="${SDL_VIDEODRIVER:-offscreen}"
export ALSOFT_DRIVERS="${ALSOFT_DRIVERS:-null}"
# The script writes its pictures to tress-demo/ under the folder the game runs in.
cd "$ROOT/build"
mkdir -p tress-demo
rm -f tress-demo/*.png
# A fresh data folder: the demo is a first visit and leaves the family's saved things alone.
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT
status=0
./tress --script share/tress/Demo/first_visit.txt --data-dir "$data" 2>tress-demo/log.txt || status=$?
shots=(tress-demo/*.png)
if [ $status -ne 0 ] || [ ! -e "${shots[0]}" ]; then
  echo "tress: the demo did not finish (exit $status); see build/tress-demo/log.txt" >&2
  exit 1
fi
echo "tress: played the demo visit: ${#shots[@]} pictures; see build/tress-demo/*.png"
