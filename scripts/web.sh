#!/usr/bin/env bash
# The browser build. scripts/web.sh [build|serve|smoke]
#   build  emscripten build into build-web/ (tress.html, .js, .wasm, .data)
#   fps    build, then the salon's frame rate in headless Chromium beside the desktop build's
#   serve  build, then serve build-web/ on http://127.0.0.1:8080 (loopback only) until Ctrl-C;
#          TRESS_SERVE_ADDRESS and TRESS_SERVE_PORT choose another address and port
#   smoke  build, then headless Chromium loads the page, the frame is compared with the desktop
#          build's frame of the same scene, and touches are played through the page; then the
#          page as an installed app: installable, offline, updated by a second build
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
MODE="${1:-build}"
install_packages "${WEB_PACKAGES[@]}"

# Debian's emscripten finds its JavaScript tools through Debian's node modules.
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"
emcmake cmake -S "$ROOT" -B "$ROOT/build-web" -DCMAKE_BUILD_TYPE=Release -DTRESS_BUILD_TESTS=OFF \
  -DTRESS_BUILD_BENCH=OFF >/dev/null
cmake --build "$ROOT/build-web" -j "$JOBS"

gzip_size() {
  local total=0 f n
  for f in tress.html tress.js tress.wasm tress.data service-worker.js; do
    n=$(gzip -9 -c "$ROOT/build-web/$f" | wc -c); total=$((total + n))
    printf '  %-17s %9d bytes, %9d gzipped\n' "$f" "$(stat -c %s "$ROOT/build-web/$f")" "$n"
  done
  awk -v t="$total" 'BEGIN { printf "  total gzipped: %d bytes (%.2f MB)\n", t, t / 1048576 }'
}

case "$MODE" in
  build) gzip_size ;;
  serve)
    # Loopback unless asked: TRESS_SERVE_ADDRESS=192.168.1.20 (this machine's address on the home
    # network) lets a tablet there open the page.
    ADDRESS="${TRESS_SERVE_ADDRESS:-127.0.0.1}" PORT="${TRESS_SERVE_PORT:-8080}"
    case "$ADDRESS" in
      127.*|localhost|::1) ;;
      *) echo "tress web: WARNING: serving build-web/ to every device that can reach $ADDRESS:$PORT." >&2
         echo "tress web: Python's http.server is a test server, not a hardened one: use it only on a" >&2
         echo "tress web: home network you trust, never on a public one, and stop it (Ctrl-C) after." >&2 ;;
    esac
    echo "tress web: open http://$ADDRESS:$PORT/tress.html"
    python3 -m http.server "$PORT" --bind "$ADDRESS" --directory "$ROOT/build-web" ;;
  smoke)
    OUT="$ROOT/build-web/smoke"; rm -rf "$OUT"; mkdir -p "$OUT"
    # The desktop build plays the same scripts; its frames are what the page must show.
    [ -x "$ROOT/build/tress" ] || { echo "tress web: build the desktop tress first (build/)"; exit 1; }
    PORTFILE="$OUT/port"
    python3 -c '
import functools, http.server, sys
h = functools.partial(http.server.SimpleHTTPRequestHandler, directory=sys.argv[1])
http.server.SimpleHTTPRequestHandler.log_message = lambda *a: None
s = http.server.ThreadingHTTPServer(("127.0.0.1", 0), h)
open(sys.argv[2], "w").write(str(s.server_address[1]))
s.serve_forever()' "$ROOT/build-web" "$PORTFILE" &
    SERVER=$!
    trap 'kill $SERVER 2>/dev/null || true' EXIT
    for _ in $(seq 50); do [ -s "$PORTFILE" ] && break; sleep 0.1; done
    node --experimental-websocket --no-warnings "$ROOT/scripts/web_smoke.mjs" \
      "http://127.0.0.1:$(cat "$PORTFILE")/tress.html" "$OUT" "$ROOT/build/tress" --runs "${RUNS:-5}" \
      --site "$ROOT/build-web"
    gzip_size
    echo "tress web: smoke test passed" ;;
  fps)
    # The salon's frame rate, the page's (paced by requestAnimationFrame) beside the desktop's
    # (unpaced, offscreen), each on the same two cores for 10 s.
    [ -x "$ROOT/build/tress" ] || { echo "tress web: build the desktop tress first (build/)"; exit 1; }
    OUT="$ROOT/build-web/fps"; rm -rf "$OUT"; mkdir -p "$OUT"
    taskset -c 0,1 node --experimental-websocket --no-warnings "$ROOT/scripts/web_smoke.mjs" \
      "http://127.0.0.1:1/tress.html" "$OUT" "$ROOT/build/tress" --site "$ROOT/build-web" --only fps
    start=$(date +%s.%N)
    SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null taskset -c 0,1 "$ROOT/build/tress" --character Pako \
      --frames 1200 --data-dir "$OUT/desktop-data" >/dev/null 2>&1
    awk -v s="$start" -v e="$(date +%s.%N)" 'BEGIN { printf "tress web: the salon on the desktop: 1200 frames in %.1f s, %.1f frames a second\n", e - s, 1200 / (e - s) }' ;;
  *) echo "usage: scripts/web.sh [build|serve|smoke|fps]"; exit 2 ;;
esac
