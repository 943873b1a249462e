#!/usr/bin/env bash
# The Debian package.
#   bash scripts/package.sh [BUILD_DIR]   builds the game's installed files in BUILD_DIR (default
#                                         build/) and makes BUILD_DIR/package/tress_<v>_<arch>.deb
#   bash scripts/package.sh check [DEB]   installs the package with apt in a fresh Debian 12 root,
#                                         plays the installed game headless there, removes it
#                                         and checks that nothing of it is left
# The fresh root is made by debootstrap from Debian's mirror (about 30 s) and needs root. Where
# that cannot run (no root, no mirror), check says so and falls back to unpacking the package
# into a temporary folder, asking dpkg whether this machine could install it, and playing it
# from there; TRESS_PACKAGE_CHECK=unpacked chooses that check.
source "$(dirname "$0")/common.sh"

MIRROR="${TRESS_DEBIAN_MIRROR:-http://deb.debian.org/debian}"
SUITE=bookworm

fail() {
  echo "package: $*" >&2
  exit 1
}

# What packaging needs besides the build: help2man writes the manual page, dpkg-shlibdeps
# (dpkg-dev) works out Depends.
make_package() {
  local dir="${1:-$ROOT/build}"
  install_packages
  install_packages help2man dpkg-dev
  # Configured as play.sh configures it; only what the package holds is built: the game, its
  # data and icons, the manual page.
  build_only "$dir" tress tress_share tress_man
  rm -f "$dir"/package/tress_*.deb
  (cd "$dir" && cpack -G DEB >/dev/null) || fail "cpack failed"
  local made=("$dir"/package/tress_*.deb)
  [ -s "${made[0]}" ] || fail "no package was made"
  echo "package: ${made[0]} ($(stat -c %s "${made[0]}") bytes)"
  dpkg-deb -f "${made[0]}" Depends | sed 's/^/package: Depends: /'
}

# The checks on the package's own contents, wherever it was unpacked or installed ($1 = root).
check_contents() {
  local root="$1"
  for f in usr/bin/tress usr/share/tress/localization.json usr/share/tress/HairCuts/pako1.txt \
           usr/share/tress/fonts/Andika-Regular.ttf usr/share/tress/fonts/Andika-LICENSE.txt \
           usr/share/applications/tress.desktop usr/share/icons/hicolor/256x256/apps/tress.png \
           usr/share/man/man6/tress.6.gz usr/share/doc/tress/copyright \
           usr/share/doc/tress/LICENSE usr/share/doc/tress/THIRD-PARTY-NOTICES \
           usr/share/doc/tress/changelog.gz; do
    [ -s "$root/$f" ] || fail "/$f is missing"
  done
  grep -qx 'Exec="/usr/bin/tress"' "$root/usr/share/applications/tress.desktop" ||
    fail "the menu entry does not start /usr/bin/tress"
  zcat "$root/usr/share/man/man6/tress.6.gz" | grep -q 'run N frames' ||
    fail "the manual page does not list the options"
}

# Plays the installed game ($2, run through the command prefix $1) headless into the salon and
# checks it drew: a GL context came up and the picture is not a blank one.
check_plays() {
  local run="$1" exe="$2" shot_inside="$3" shot_outside="$4" log
  log="$($run env SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null HOME=/tmp/tress-home \
    "$exe" --frames 60 --fixed-dt 0.016667 --character Pako --screenshot "$shot_inside" 2>&1)" ||
    fail "the installed game failed: $log"
  grep -q "offscreen display" <<<"$log" || fail "the installed game opened no display: $log"
  if grep -qE "error|no window" <<<"$log"; then fail "the installed game complained: $log"; fi
  # The salon's picture is some 40 kB of PNG; a frame drawn by nobody compresses to almost nothing.
  [ "$(stat -c %s "$shot_outside" 2>/dev/null || echo 0)" -gt 20000 ] ||
    fail "the installed game's picture is blank or missing"
  echo "package: the installed game played 60 frames into the salon"
}

check_in_fresh_root() {
  local deb="$1" tmp root
  tmp="$(mktemp -d)"
  root="$tmp/root"
  # The .deb files fetched are kept for the next check on this machine: the root is made
  # afresh each time, only the downloads are saved.
  local debs="${TRESS_PACKAGE_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/tress/package-check-debs}"
  mkdir -p "$debs/partial"
  # Unmounted before the folder goes, so that nothing of the host is removed with it.
  trap 'umount "'"$root"'/var/cache/apt/archives" "'"$root"'/proc" 2>/dev/null || true
        rm -rf --one-file-system "'"$tmp"'"' EXIT
  echo "package: making a fresh Debian 12 root (debootstrap, minbase) in $root"
  debootstrap --variant=minbase --cache-dir="$debs" "$SUITE" "$root" "$MIRROR" \
    >"$tmp/debootstrap.log" 2>&1 || { tail -5 "$tmp/debootstrap.log" >&2; fail "debootstrap failed"; }
  # Both are conveniences: a container that may not mount still runs the check without them
  # (the game then finds its data under /usr/share by XDG_DATA_DIRS's default).
  mount -t proc proc "$root/proc" 2>/dev/null || echo "package: no /proc in the root (mount refused)"
  mount --bind "$debs" "$root/var/cache/apt/archives" 2>/dev/null || true
  cp /etc/resolv.conf "$root/etc/resolv.conf" 2>/dev/null || true
  cp "$deb" "$root/tmp/"
  local inside=(chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin DEBIAN_FRONTEND=noninteractive)
  find "$root" -xdev -not -path "$root/proc/*" -not -path "$root/tmp/*" -not -path "$root/var/*" \
    | sort >"$tmp/before.txt"
  "${inside[@]}" apt-get update -qq >"$tmp/apt.log" 2>&1 || { cat "$tmp/apt.log" >&2; fail "apt-get update failed"; }
  "${inside[@]}" apt-get install -y -qq --no-install-recommends "/tmp/$(basename "$deb")" \
    >>"$tmp/apt.log" 2>&1 || { tail -20 "$tmp/apt.log" >&2; fail "apt install of the package failed"; }
  echo "package: apt installed $(basename "$deb") and $(grep -c '^Setting up' "$tmp/apt.log") packages in all"
  check_contents "$root"
  "${inside[@]}" tress --version | grep -q "^tress " || fail "tress --version failed"
  check_plays "${inside[*]}" /usr/bin/tress /tmp/salon.png "$root/tmp/salon.png"
  "${inside[@]}" apt-get remove -y -qq tress >>"$tmp/apt.log" 2>&1 || fail "apt remove failed"
  # Every file of the package is gone, and nothing else of the game outside /tmp and /var.
  local left
  left="$(find "$root" -xdev -not -path "$root/proc/*" -not -path "$root/tmp/*" \
    -not -path "$root/var/*" | sort | comm -13 "$tmp/before.txt" - | grep -i tress || true)"
  [ -z "$left" ] || fail "apt remove left: $left"
  [ ! -e "$root/var/lib/dpkg/info/tress.list" ] || fail "dpkg still lists the package's files"
  echo "package: apt remove left nothing of the game behind"
}

check_unpacked() {
  local deb="$1" tmp
  tmp="$(mktemp -d)"
  trap 'rm -rf "'"$tmp"'"' EXIT
  dpkg-deb -x "$deb" "$tmp/root"
  check_contents "$tmp/root"
  # Whether this machine's dpkg could install it: every Depends known and satisfied.
  dpkg --dry-run -i "$deb" >"$tmp/dry-run.log" 2>&1 || { cat "$tmp/dry-run.log" >&2; fail "dpkg would not install it"; }
  # The game finds its data beside itself (../share/tress), wherever it is unpacked.
  check_plays "env XDG_DATA_DIRS=/nonexistent" "$tmp/root/usr/bin/tress" "$tmp/salon.png" "$tmp/salon.png"
  echo "package: unpacked, installable here (dpkg --dry-run) and played from $tmp/root"
}

check_package() {
  local deb="${1:-}"
  if [ -z "$deb" ]; then
    local found=("$ROOT"/build/package/tress_*.deb)
    deb="${found[0]}"
  fi
  [ -s "$deb" ] || fail "no package at '$deb' (make one with: bash scripts/package.sh)"
  deb="$(realpath "$deb")"
  local host="${MIRROR#*://}"
  host="${host%%/*}"
  if [ "${TRESS_PACKAGE_CHECK:-}" != unpacked ] && [ "$(id -u)" -eq 0 ] && install_packages debootstrap >/dev/null 2>&1 &&
     timeout 20 bash -c "exec 3<>/dev/tcp/$host/80" 2>/dev/null; then
    check_in_fresh_root "$deb"
  else
    echo "package: checking the unpacked package instead of a fresh root (that needs root," \
      "debootstrap and $MIRROR; TRESS_PACKAGE_CHECK=unpacked asks for this check)"
    check_unpacked "$deb"
  fi
}

case "${1:-}" in
  check) shift; check_package "$@" ;;
  -h|--help) sed -n '2,11p' "$0" | sed 's/^# \{0,1\}//' ;;
  *) make_package "$@" ;;
esac
