#!/usr/bin/env bash
# Installs what is missing, builds, runs the whole test suite, then the sanitizer build's suite.
source "$(dirname "$0")/common.sh"
install_packages
export SDL_VIDEODRIVER="${SDL_VIDEODRIVER:-offscreen}"
export ALSOFT_DRIVERS="${ALSOFT_DRIVERS:-null}"
WERROR=OFF
[ -n "${CI:-}" ] && WERROR=ON

phase "format"
mapfile -t sources < <(cd "$ROOT" && git ls-files '*.cpp' '*.h' 2>/dev/null || true)
if [ ${#sources[@]} -gt 0 ]; then
  (cd "$ROOT" && clang-format --dry-run --Werror "${sources[@]}")
fi

phase "folders include each other in no cycle"
python3 "$ROOT/scripts/include_cycles.py"

phase "the game opens no process"
# Fonts come through fontconfig's library, pictures and sounds through their readers: nothing in
# the game runs a command, so nothing from outside can become one.
if (cd "$ROOT" && grep -rnE '\b(popen|system|fork|vfork|exec[lv][pe]*|posix_spawnp?|wordexp)\(' \
      app engine game content tools --include='*.cpp' --include='*.h'); then
  echo "tress: the lines above open a process; the game must not" >&2
  exit 1
fi

phase "Release build"
build "$ROOT/build" -DTRESS_WERROR="$WERROR"
phase "Release tests (all of them)"
ctest --test-dir "$ROOT/build" -j "$JOBS" --output-on-failure --timeout 300

phase "Release tests in one process, in a fresh shuffled order"
# No test may lean on what another left behind: the in-process tests run together in an order
# drawn afresh each run (repeat a failing one with --gtest_random_seed=SEED). The sessions that
# start the executable stay out; ctest has run them above.
IN_PROCESS="-*E2ETest.*:*E2eTest.*:ScriptedSessionTest.*:CommandLineTest.*:OpenALWaveDriverTest.*"
SEED=$(( (RANDOM * 32768 + RANDOM) % 99999 + 1 ))
echo "== shuffle seed $SEED"
"$ROOT/build/tests/tress_tests" --gtest_shuffle --gtest_random_seed="$SEED" \
  --gtest_filter="$IN_PROCESS" --gtest_brief=1

phase "Debian package: made from the Release build, installed with apt in a fresh root, played, removed"
# One to two minutes, most of it debootstrap and apt fetching from Debian's mirror; the fetched
# .deb files are kept in ~/.cache/tress for the next run (scripts/package.sh).
bash "$ROOT/scripts/package.sh" "$ROOT/build"
bash "$ROOT/scripts/package.sh" check "$ROOT"/build/package/tress_*.deb

phase "every benchmark once, at the shortest time (a crashing bench fails the run)"
# The 3,000-frame salon run sets its own length (about 3 CPU minutes): its code is the 3-second
# paced salon run's, which does run here. The side-by-side benches run a handful of blocks.
TRESS_BENCH_QUICK=1 "$ROOT/build/bench/tress_bench" --benchmark_min_time=0.001 --benchmark_format=console \
  --benchmark_filter='-BM_SalonFramePaced3000' >/dev/null
phase "browser build"

# On by default in CI (TRESS_WEB_SMOKE=0 skips it), off elsewhere unless TRESS_WEB_SMOKE=1. About
# 7.5 minutes of CPU (a clean -O2 page build, then about a minute of Chromium), reusing build/tress.
WEB_SMOKE="${TRESS_WEB_SMOKE:-}"
[ -z "$WEB_SMOKE" ] && [ -n "${CI:-}" ] && WEB_SMOKE=1
if [ "$WEB_SMOKE" = 1 ]; then
  echo "== browser build and its headless Chromium smoke test"
  bash "$ROOT/scripts/web.sh" smoke
fi

phase "sanitizer build (AddressSanitizer + UndefinedBehaviorSanitizer)"
build_sanitize "$ROOT/build-sanitize" -DTRESS_WERROR="$WERROR"
phase "sanitizer tests (all but the long sessions labelled release_only)"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir "$ROOT/build-sanitize" -j "$JOBS" --output-on-failure --timeout 600 -LE release_only
phase_end
phase_summary
echo "tress: all tests passed in both builds in $SECONDS s"
