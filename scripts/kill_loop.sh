#!/usr/bin/env bash
# Kill loop: starts the game again and again, in turn taking photos in the photo booth and
# starting as a child does (the launch counted and the prefs saved), and kills it (SIGKILL) at a
# random moment or right after a new photo file appears. After every kill it
# checks that each photo under its final name is a whole PNG and that prefs.json is a valid file
# holding everything it held; at the end one start that is not killed must leave no temporary
# file behind. Not part of CI: a developer runs it after touching how files are written.
#   scripts/kill_loop.sh [KILLS]          (default 200; BUILD=path/to/build, default ./build)
# Prints one line per kill that found a fault and a summary; exits non-zero on any fault.
set -uo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${BUILD:-$ROOT/build}"
TRESS="$BUILD/tress"
KILLS="${1:-200}"
WINDOW="${WINDOW:-320x200}"  # small: quicker frames, the same photo
[ -x "$TRESS" ] || { echo "kill_loop: no $TRESS (build first)" >&2; exit 2; }
command -v python3 > /dev/null || { echo "kill_loop: python3 is needed for the checks" >&2; exit 2; }
export SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null
unset DISPLAY WAYLAND_DISPLAY

WORK="$(mktemp -d "${TMPDIR:-/tmp}/tress-kill-loop.XXXXXX")"
DATA="$WORK/data" PICS="$WORK/pictures" SCRIPT="$WORK/photos.txt"
mkdir -p "$DATA"
trap 'rm -rf "$WORK"' EXIT

# Flick the tools table to the camera page, then press the camera again and again.
{
  for f in 100 150 200; do
    echo "$f down 0 500 40"
    for i in 1 2 3 4 5 6 7 8; do echo "$((f + i)) move 0 $((500 + 20 * i)) 40"; done
    echo "$((f + 9)) up 0 660 40"
  done
  for f in $(seq 300 60 1500); do echo "$f tap Camera"; done
} > "$SCRIPT"

# A key this game does not read, large enough that each save of the prefs takes a while.
PADDING=50000
python3 -c "import json; json.dump({'numberOfLaunches': 0, 'padding': 'p' * $PADDING}, open('$DATA/prefs.json', 'w'))"

# check.py PICS DATA PADDING LAUNCHES: prints "photos temporaries launches", then a line for each
# fault found (exiting 1 if there is one).
CHECK="$WORK/check.py"
cat > "$CHECK" << 'EOF'
import json, os, struct, sys, zlib
pics, data, padding, launches = sys.argv[1], sys.argv[2], int(sys.argv[3]), int(sys.argv[4])
faults, photos, temporaries = [], 0, 0

def whole_png(path):
    b = open(path, 'rb').read()
    if b[:8] != b'\x89PNG\r\n\x1a\n':
        return 'no PNG signature'
    i, idat, seen_end = 8, b'', False
    while i + 12 <= len(b):
        n, kind = struct.unpack('>I4s', b[i:i + 8])
        body = b[i + 8:i + 8 + n]
        if len(body) < n or i + 12 + n > len(b):
            return 'cut off in a chunk'
        if zlib.crc32(kind + body) != struct.unpack('>I', b[i + 8 + n:i + 12 + n])[0]:
            return 'bad chunk checksum'
        if kind == b'IDAT':
            idat += body
        i += 12 + n
        if kind == b'IEND':
            seen_end = True
            break
    if not seen_end:
        return 'no end chunk (%d bytes)' % len(b)
    zlib.decompress(idat)
    return None

for folder in (os.path.join(pics, 'Tress'), data):
    if not os.path.isdir(folder):
        continue
    for name in os.listdir(folder):
        path = os.path.join(folder, name)
        if '.tmp.' in name:
            temporaries += 1
        elif name.endswith('.png'):
            photos += 1
            why = whole_png(path)
            if why:
                faults.append('%s: %s' % (name, why))
        elif name.endswith('.damaged'):
            faults.append('%s: a good prefs file was taken for damaged' % name)

prefs = os.path.join(data, 'prefs.json')
try:
    doc = json.load(open(prefs))
    if doc.get('padding') != 'p' * padding:
        faults.append('prefs.json lost a key it held')
    count = doc.get('numberOfLaunches')
    if not isinstance(count, int) or count < launches:
        faults.append('prefs.json counts %r launches, fewer than the %d saved before' % (count, launches))
    else:
        launches = count
except Exception as e:
    faults.append('prefs.json is not a valid file: %s' % e)
print(photos, temporaries, launches)
for fault in faults:
    print(fault)
sys.exit(1 if faults else 0)
EOF

# watch.py PID FOLDER PATTERN COUNT MS: kills PID within microseconds of FOLDER holding more than
# COUNT names that match PATTERN (MS = 0), or MS milliseconds after; a shell loop looks too seldom.
WATCH="$WORK/watch.py"
cat > "$WATCH" << 'EOF'
import os, re, signal, sys, time
pid, folder, pattern = int(sys.argv[1]), sys.argv[2], re.compile(sys.argv[3])
count, ms = int(sys.argv[4]), int(sys.argv[5])
def matching():
    try:
        return sum(1 for e in os.scandir(folder) if pattern.search(e.name))
    except OSError:
        return 0
while matching() <= count:
    try:
        os.kill(pid, 0)
    except OSError:
        sys.exit(0)
if ms:
    time.sleep(ms / 1000)
try:
    os.kill(pid, signal.SIGKILL)
except OSError:
    pass
EOF

kills=0 removed=0 after_photo=0 during_save=0 faults=0 most_temporaries=0 launches=0 photos=0 seen_temporaries=0
# How many temporaries of earlier runs the last run's start removed.
removed_by_start() { grep -o 'removed [0-9]* unfinished' "$WORK/run.log" | awk '{s += $2} END {print s + 0}'; }

# check WHEN: runs check.py; each fault is told, and counted, once (a broken photo stays broken).
check() {
  local fault
  { read -r photos temporaries launches
    while read -r fault; do
      grep -qxF "$fault" "$WORK/faults" 2> /dev/null && continue
      echo "$fault" >> "$WORK/faults"
      faults=$((faults + 1))
      echo "$1: $fault"
    done; } < <(python3 "$CHECK" "$PICS" "$DATA" "$PADDING" "$launches")
}

exec 3>&2 2> /dev/null
pictures_in() { find "$PICS/Tress" -maxdepth 1 -name '*.png' 2> /dev/null | wc -l; }
while [ "$kills" -lt "$KILLS" ]; do
  before="$(pictures_in)"
  mode=$((kills % 3))
  if [ "$mode" -eq 2 ]; then
    # An ordinary start: the launch is counted and the prefs saved within the first second.
    "$TRESS" --window 320x200 --frames 600 --data-dir "$DATA" --pictures-dir "$PICS" \
      > "$WORK/run.log" 2>&1 &
  else
    "$TRESS" --scene Salon --window "$WINDOW" --script "$SCRIPT" --frames 1600 \
      --data-dir "$DATA" --pictures-dir "$PICS" > "$WORK/run.log" 2>&1 &
  fi
  pid=$!
  if [ "$mode" -eq 0 ]; then
    # Right after a new photo has its name: at once, or up to 4 ms later.
    python3 "$WATCH" "$pid" "$PICS/Tress" '\.png$' "$before" "$((RANDOM % 5))"
    after_photo=$((after_photo + 1))
  elif [ "$mode" -eq 1 ]; then
    # Anywhere in the first four seconds of taking photos.
    sleep "$((RANDOM % 4)).$(printf '%03d' $((RANDOM % 1000)))"
  elif [ $((kills % 2)) -eq 0 ]; then
    # While the prefs are being saved: as soon as the save's temporary file is there.
    python3 "$WATCH" "$pid" "$DATA" '\.tmp\.[0-9]+\.[0-9]+$' 0 0
    during_save=$((during_save + 1))
  else
    sleep "0.$(printf '%03d' $((RANDOM % 1000)))"
  fi
  kill -KILL "$pid" 2> /dev/null
  wait "$pid" 2> /dev/null
  removed=$((removed + $(removed_by_start)))
  kills=$((kills + 1))
  check "kill $kills"
  seen_temporaries=$((seen_temporaries + temporaries))
  [ "$temporaries" -gt "$most_temporaries" ] && most_temporaries=$temporaries
done

exec 2>&3 3>&-

# One start that runs to its end removes what the killed saves left.
"$TRESS" --frames 30 --window 320x200 --data-dir "$DATA" --pictures-dir "$PICS" \
  > "$WORK/run.log" 2>&1
status=$?
removed=$((removed + $(removed_by_start)))
check "after the last start"
if [ "$status" -ne 0 ] || [ "$temporaries" -ne 0 ]; then
  faults=$((faults + 1))
  echo "after the last start: exit status $status, $temporaries temporary file(s) left"
fi
echo "kill_loop: $kills kills ($after_photo right after a photo appeared, $during_save during a" \
  "prefs save), $photos photos, $launches launches counted; temporaries after a kill: most" \
  "$most_temporaries at once ($seen_temporaries seen in all), $removed removed by the next starts," \
  "$temporaries left; faults: $faults"
[ "$faults" -eq 0 ]
