#!/usr/bin/env bash
# Installs the build into a temporary prefix, moves the tree elsewhere and plays the installed
# game headless from there: it must find its data and font beside itself, with nothing pointing
# back into the source or build folders.  Usage: install_test.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build="$1"
source="$2"
tmp="$(mktemp -d)"
# The installs here must not take the place of the family's own in the uninstall's manifest.
manifest="$build/install_manifest.txt"
[ -e "$manifest" ] && cp "$manifest" "$tmp/manifest.kept"
trap 'if [ -e "$tmp/manifest.kept" ]; then cp "$tmp/manifest.kept" "$manifest"; else rm -f "$manifest"; fi; rm -rf "$tmp"' EXIT
fail() { echo "install test: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$tmp/x" >/dev/null
# The menu entry names the game by the path it was installed to, whatever the prefix.
grep -qxF "Exec=\"$tmp/x/bin/tress\"" "$tmp/x/share/applications/tress.desktop" ||
  fail "the menu entry does not start $tmp/x/bin/tress: $(grep ^Exec "$tmp/x/share/applications/tress.desktop")"
mv "$tmp/x" "$tmp/y"
root="$tmp/y"
for f in bin/tress share/tress/localization.json share/tress/HairCuts/pako1.txt \
         share/tress/Demo/first_visit.txt share/tress/fonts/Andika-Regular.ttf \
         share/tress/fonts/Andika-LICENSE.txt share/applications/tress.desktop \
         share/man/man6/tress.6.gz share/doc/tress/LICENSE share/doc/tress/THIRD-PARTY-NOTICES; do
  [ -s "$root/$f" ] || fail "$f is missing"
done
for size in 16 24 32 48 64 128 256 512; do
  [ -s "$root/share/icons/hicolor/${size}x${size}/apps/tress.png" ] || fail "no ${size}px icon"
done
desktop-file-validate "$root/share/applications/tress.desktop" || fail "the desktop entry is invalid"
grep -q "^Categories=.*Game;KidsGame;" "$root/share/applications/tress.desktop" ||
  fail "the desktop entry is not in Game;KidsGame"
if grep -qF "$source/content/data" "$root/bin/tress"; then fail "the game names the source tree"; fi

# From a folder of its own, with no system data folder to fall back on, into the salon.
cd "$tmp"
log="$(env -u DISPLAY -u WAYLAND_DISPLAY XDG_DATA_DIRS=/nonexistent SDL_VIDEODRIVER=offscreen \
  ALSOFT_DRIVERS=null ASAN_OPTIONS=detect_leaks=0 \
  "$root/bin/tress" --frames 60 --fixed-dt 0.016666 --character Pako --data-dir "$tmp/data" 2>&1)" ||
  fail "the installed game failed: $log"
grep -qF "game data from $root/share/tress" <<<"$log" || fail "data not found beside it: $log"
if grep -qE "error|cannot read|no font" <<<"$log"; then fail "the installed game complained: $log"; fi
# The demo visit play.sh shows a newcomer, played by the installed game: every step and picture.
mkdir tress-demo
env -u DISPLAY -u WAYLAND_DISPLAY XDG_DATA_DIRS=/nonexistent SDL_VIDEODRIVER=offscreen \
  ALSOFT_DRIVERS=null ASAN_OPTIONS=detect_leaks=0 "$root/bin/tress" \
  --script "$root/share/tress/Demo/first_visit.txt" --data-dir "$tmp/demo-data" \
  >"$tmp/demo.log" 2>&1 || fail "the demo visit failed: $(grep -v info "$tmp/demo.log")"
shots=(tress-demo/*.png)
[ ${#shots[@]} -eq 6 ] || fail "the demo left ${#shots[@]} pictures, not 6"
"$root/bin/tress" --version | grep -q "^tress .*commit" || fail "--version names no commit"

# A prefix with a blank in it is one quoted word of the entry's Exec line.
cmake --install "$build" --prefix "$tmp/Our Games" >/dev/null
grep -qxF "Exec=\"$tmp/Our Games/bin/tress\"" "$tmp/Our Games/share/applications/tress.desktop" ||
  fail "the menu entry does not quote the path: $(grep ^Exec "$tmp/Our Games/share/applications/tress.desktop")"
desktop-file-validate "$tmp/Our Games/share/applications/tress.desktop" || fail "the quoted entry is invalid"

# The uninstall takes away what the install put there, and nothing the game saved: with the
# prefix ~/.local the data folder share/tress is also where preferences live.
cmake --install "$build" --prefix "$tmp/u" >/dev/null
echo '{}' >"$tmp/u/share/tress/prefs.json"
cmake --build "$build" --target uninstall >/dev/null || fail "the uninstall failed"
left="$(cd "$tmp/u" && find . -type f | sort)"
[ "$left" = "./share/tress/prefs.json" ] || fail "the uninstall left or took: $left"
[ ! -e "$tmp/u/share/doc/tress" ] && [ ! -e "$tmp/u/share/tress/HairCuts" ] ||
  fail "the uninstall left the game's folders"
echo "install test: installed, moved and played from $root"
