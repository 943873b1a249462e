#!/usr/bin/env bash
# Installs what is missing, builds a Release and starts the game. Extra arguments go to tress.
source "$(dirname "$0")/common.sh"
install_packages
build "$ROOT/build"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "tress: no display found, running headless (offscreen drawing, no sound device)"
  export SDL_VIDEODRIVER="${SDL_VIDEODRIVER:-offscreen}"
  export ALSOFT_DRIVERS="${ALSOFT_DRIVERS:-null}"
  # Headless, a run needs an end: 10 seconds unless told otherwise.
  [ $# -eq 0 ] && set -- --frames 600 --fixed-dt 0.016666
fi
exec "$ROOT/build/tress" "$@"
