#!/usr/bin/env bash
# Runs inside an X server of 3840 x 2160 with a black root window and no window manager; called
# by bench/window_bench.sh. The automatic steps (all steps 0, the same picture again and again)
# in the window at every --window-scale from 1 to 4, beside the bare SDL loop at 2560 x 1920,
# the size the window opens at on such a desktop. Arguments: the program, the folder of the
# helper tools.
set -euo pipefail
binary=$1
tools=$2
steps_seconds=5
largest_scale=4

ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
presents() { od -An -t u8 -N 8 "$tools/count" | tr -d ' '; }
key() { xdotool key --delay 30 "$@"; sleep 0.5; }

steps_ms_per_picture() {  # scale
  head -c 24 /dev/zero >"$tools/count"
  ZV_PRESENT_COUNT="$tools/count" LD_PRELOAD="$tools/present_counter.so" \
    "$binary" --window-scale "$1" 2>>"$tools/stderr" &
  local pid=$!
  local window
  window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Zodivoro$' | head -n 1)
  xdotool windowfocus --sync "$window"
  key 1 space Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab y d
  sleep 1
  local c0 t0; c0=$(presents); t0=$(ticks "$pid")
  sleep "$steps_seconds"
  local c1 t1; c1=$(presents); t1=$(ticks "$pid")
  key x End space space
  wait "$pid" || true
  awk -v c=$((t1 - t0)) -v n=$((c1 - c0)) 'BEGIN {printf "%.2f", n ? c * 10 / n : 0}'
}

read -r _ floor_ms <<<"$("$tools/bare_loop" "$steps_seconds" $((640 * largest_scale)) \
  $((480 * largest_scale)))"
echo "automatic steps by --window-scale, CPU ms per picture:"
for scale in $(seq "$largest_scale"); do
  ms=$(steps_ms_per_picture "$scale")
  printf '  %-42s %12s\n' "$((640 * scale)) x $((480 * scale))" "$ms"
  echo "$scale $ms" >>"$tools/scales"
done
printf '  %-42s %12s\n' "bare SDL loop at $((640 * largest_scale)) x $((480 * largest_scale))" \
  "$floor_ms"
echo "goals (software renderer, large windows):"
while read -r scale ms; do
  awk -v s="$scale" -v v="$ms" 'BEGIN {
    printf "  automatic steps at --window-scale %s: %s ms (at most 1.1 ms) %s\n", s, v,
      (v <= 1.1 ? "met" : "NOT MET")
  }'
done <"$tools/scales"
awk -v v="$(awk -v s="$largest_scale" '$1 == s {print $2}' "$tools/scales")" -v f="$floor_ms" \
  'BEGIN {printf "  automatic steps at 2560 x 1920: %s ms (at most the bare loop'"'"'s %s ms) %s\n",
    v, f, (v <= f ? "met" : "NOT MET")}'
