#!/usr/bin/env bash
# Soak: the salon monkey (tests/e2e/monkey_test.cpp) again and again with new seeds, under the
# sanitizer build, for an hour (or SOAK_SECONDS). Not part of CI. Prints one line per run and a
# summary; exits non-zero if any run failed, naming its seed so it can be replayed:
#   TRESS_MONKEY_SEED=<seed> build-sanitize/tests/tress_tests --gtest_filter='MonkeyE2ETest.*'
source "$(dirname "$0")/common.sh"
SOAK_SECONDS="${SOAK_SECONDS:-3600}"
FRAMES="${TRESS_MONKEY_FRAMES:-2000}"
BUILD="${SOAK_BUILD:-$ROOT/build-sanitize}"
export SDL_VIDEODRIVER="${SDL_VIDEODRIVER:-offscreen}" ALSOFT_DRIVERS="${ALSOFT_DRIVERS:-null}"
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
if [ ! -x "$BUILD/tests/tress_tests" ]; then
  build_sanitize "$BUILD"
fi
log="$(mktemp -d)/soak"
runs=0 failed=0 frames=0 most=0 peak_kb=0
seed="${SOAK_FIRST_SEED:-$RANDOM$RANDOM}"
end=$((SECONDS + SOAK_SECONDS))
while [ "$SECONDS" -lt "$end" ]; do
  if TRESS_MONKEY_SEED="$seed" TRESS_MONKEY_FRAMES="$FRAMES" /usr/bin/time -o "$log.rss" -f '%M' \
     "$BUILD/tests/tress_tests" --gtest_filter='MonkeyE2ETest.*' >"$log.$seed" 2>&1; then
    line="$(grep '^monkey:' "$log.$seed" || true)"
    kb="$(tail -1 "$log.rss")"; [ "${kb:-0}" -gt "$peak_kb" ] && peak_kb="$kb"
    echo "ok   $line; peak memory ${kb} kB"
    rm -f "$log.$seed"
    n="$(sed -n 's/.* \([0-9]*\) frames.*/\1/p' <<<"$line")"; frames=$((frames + ${n:-0}))
    m="$(sed -n 's/.*at most \([0-9]*\).*/\1/p' <<<"$line")"; [ "${m:-0}" -gt "$most" ] && most="$m"
  else
    failed=$((failed + 1))
    echo "FAIL seed $seed: see $log.$seed"
  fi
  runs=$((runs + 1))
  seed=$((seed + 1))
done
echo "soak: $runs runs, $frames frames, $failed failed, at most $most scene objects," \
  "peak memory of a run $((peak_kb / 1024)) MB, ${SECONDS}s"
[ "$failed" -eq 0 ]
