#!/usr/bin/env bash
# Alt+Enter without a window manager: the real program under Xvfb, where nobody acts on a
# fullscreen request. Checks from screenshots that the picture fills the whole screen after the
# toggle and lies wholly inside the window again after toggling back, with the panel rows at
# its foot in view both times.
set -euo pipefail
binary=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cat >"$work/bounds.py" <<'PY'
# Prints the bounding box "left top right bottom" of the lit pixels of an xwd screenshot.
import struct, sys
data = open(sys.argv[1], "rb").read()
header = struct.unpack(">25I", data[:100])
header_size, width, height = header[0], header[4], header[5]
bits_per_pixel, bytes_per_line, ncolors = header[11], header[12], header[19]
pixels = header_size + ncolors * 12
step = bits_per_pixel // 8
left, top, right, bottom = width, height, -1, -1
for y in range(height):
    row = data[pixels + y * bytes_per_line: pixels + y * bytes_per_line + width * step]
    xs = [x // step for x in range(0, len(row), step) if max(row[x:x + 3]) > 40]
    if xs:
        left, right = min(left, xs[0]), max(right, xs[-1])
        top, bottom = min(top, y), max(bottom, y)
print(left, top, right, bottom)
PY

cat >"$work/session.sh" <<'SESSION'
set -euo pipefail
binary=$1
work=$2
export SDL_AUDIODRIVER=dummy
"$binary" &
pid=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Zodivoro$' | head -n 1)
xdotool windowfocus --sync "$window"
key() { xdotool key --delay 50 "$@"; sleep 0.5; }
bounds() { xwd -root -silent >"$work/shot.xwd"; python3 "$work/bounds.py" "$work/shot.xwd"; }
# expect NAME LEFT_MIN LEFT_MAX RIGHT_MIN RIGHT_MAX BOTTOM_MIN BOTTOM_MAX
expect() {
  read -r left _ right bottom <<<"$(bounds)"
  if ((left < $2 || left > $3 || right < $4 || right > $5 || bottom < $6 || bottom > $7)); then
    echo "$1: lit pixels span x $left..$right, bottom $bottom" >&2
    exit 1
  fi
}
key 2
key space
# The 1280 x 960 window in the middle of the 1600 x 1200 screen, the panel in its foot.
expect windowed 160 170 1400 1440 1040 1080
key alt+Return
expect fullscreen 0 10 1560 1600 1150 1200
key alt+Return
expect "windowed again" 160 170 1400 1440 1040 1080
key End
key space
key space
wait "$pid"
SESSION

xvfb-run -a -s "-screen 0 1600x1200x24" bash "$work/session.sh" "$binary" "$work"
echo "fullscreen test passed"
