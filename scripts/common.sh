# Shared by play.sh and test.sh: install what is missing, then configure and build.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
JOBS="${JOBS:-$(nproc 2>/dev/null || echo 2)}"

PACKAGES=(
  cmake g++ make pkg-config clang-format
  libsdl2-dev libgles-dev libegl-dev libegl-mesa0 libgl1-mesa-dri
  libopenal-dev libstb-dev libfreetype-dev libglm-dev nlohmann-json3-dev
  libpng-dev libjpeg62-turbo-dev
  clang-14 googletest libgtest-dev libgmock-dev libbenchmark-dev
  fonts-sil-andika fonts-quicksand
  libfontconfig-dev libcli11-dev libutfcpp-dev desktop-file-utils time
  help2man
)

# The browser build's tools (scripts/web.sh), installed only when that step runs.
WEB_PACKAGES=(emscripten chromium nodejs python3 imagemagick)

# install_packages [package...]: the given ones, else PACKAGES.
install_packages() {
  local wanted=("$@") missing=()
  [ ${#wanted[@]} -eq 0 ] && wanted=("${PACKAGES[@]}")
  for p in "${wanted[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "tress: installing ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build DIR [cmake options...]
build() {
  local dir="$1"; shift
  cmake -S "$ROOT" -B "$dir" -DCMAKE_BUILD_TYPE=Release "$@"
  cmake --build "$dir" -j "$JOBS"
}

# build_only DIR TARGET...: configured as build configures, but only those targets built.
build_only() {
  local dir="$1"; shift
  cmake -S "$ROOT" -B "$dir" -DCMAKE_BUILD_TYPE=Release
  cmake --build "$dir" -j "$JOBS" --target "$@"
}

# build_sanitize DIR [cmake options...]: the AddressSanitizer + UndefinedBehaviorSanitizer build
# of the tests, as CI and the soak use it. No benchmarks (the Release build runs them); line
# tables only for the debug information, which is all a sanitizer report needs to name lines.
build_sanitize() {
  local dir="$1"; shift
  build "$dir" -DTRESS_SANITIZE=ON -DTRESS_BUILD_BENCH=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG" -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG" "$@"
}

# Where CI's time goes: `phase NAME` ends the running phase, printing its wall time and the CPU
# time of everything it ran (compilers, tests and their driver threads: the finished children of
# this shell), and starts the next; `phase_end` ends the last one.
PHASE_NAME="" PHASE_WALL=0 PHASE_CPU=0 PHASE_REPORT=()
children_cpu_seconds() {
  # cutime and cstime, fields 16 and 17 of /proc/PID/stat, counted after the command name.
  local stat
  stat="$(cat "/proc/$$/stat")"
  awk -v tck="$(getconf CLK_TCK)" '{ printf "%d", ($14 + $15) / tck }' <<<"${stat##*) }"
}
phase_end() {
  if [ -n "$PHASE_NAME" ]; then
    local cpu
    cpu=$(($(children_cpu_seconds) - PHASE_CPU))
    PHASE_REPORT+=("$(printf '%6d s wall %7d s CPU  %s' $((SECONDS - PHASE_WALL)) "$cpu" "$PHASE_NAME")")
    echo "tress: ${PHASE_REPORT[-1]}"
  fi
  PHASE_NAME=""
}
phase() {
  phase_end
  PHASE_NAME="$1" PHASE_WALL=$SECONDS PHASE_CPU=$(children_cpu_seconds)
  echo "== $1"
}
phase_summary() {
  printf 'tress: %s\n' "${PHASE_REPORT[@]}"
  echo "tress: $SECONDS s wall, $(children_cpu_seconds) s CPU in all"
}
