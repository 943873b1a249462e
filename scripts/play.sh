#!/usr/bin/env bash
# Installs what is missing, builds a Release and starts the game. Extra arguments go to tress.
# Without a display and without arguments it plays the demo visit offscreen and leaves its
# pictures in ./tress-demo/, so that a newcomer sees the game without a screen.
source "$(dirname "$0")/common.sh"
install_packages
build "$ROOT/build"
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ] || [ $# -gt 0 ]; then
  exec "$ROOT/build/tress" "$@"
fi

echo "tress: no display found, playing the demo visit headless (offscreen drawing, no sound)"
export SDL_VIDEODRIVER="${SDL_VIDEODRIVER:-offscreen}"
export ALSOFT_DRIVERS="${ALSOFT_DRIVERS:-null}"
mkdir -p tress-demo
rm -f tress-demo/*.png
# A fresh data folder: the demo is a first visit and leaves the family's saved things alone.
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT
status=0
"$ROOT/build/tress" --script "$ROOT/build/share/tress/Demo/first_visit.txt" --data-dir "$data" \
  2>tress-demo/log.txt || status=$?
shots=(tress-demo/*.png)
if [ $status -ne 0 ] || [ ! -e "${shots[0]}" ]; then
  echo "tress: the demo did not finish (exit $status); see tress-demo/log.txt" >&2
  exit 1
fi
echo "tress: played the demo visit: ${#shots[@]} pictures; see ./tress-demo/*.png"
