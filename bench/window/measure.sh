#!/usr/bin/env bash
# Runs inside an X server with a black root window and no window manager; called by
# bench/window_bench.sh. Arguments: the program, the folder of the helper tools.
set -euo pipefail
binary=$1
tools=$2
runs=5
idle_seconds=5
steps_seconds=5

median() { sort -n | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'; }
ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
presents() { od -An -t u8 -N 8 "$tools/count" | tr -d ' '; }
last_present_ns() { od -An -t u8 -j 8 -N 8 "$tools/count" | tr -d ' '; }
key() { xdotool key --delay 30 "$@"; sleep 0.5; }
tabs() { key $(printf 'Tab %.0s' $(seq "$1")); }

first_frame_ms() {  # median over the runs; the arguments are the command with its environment
  for _ in $(seq "$runs"); do
    "$tools/first_frame" env "$@"
    sleep 0.3
  done | median
}

# One session of the program under the environment given as arguments; prints
# "peak_kb idle_help idle_panel idle_real pictures_per_s cpu_percent cpu_ms_per_picture
# minute_offset_ms".
session() {
  head -c 16 /dev/zero >"$tools/count"
  env "$@" ZV_PRESENT_COUNT="$tools/count" LD_PRELOAD="$tools/present_counter.so" \
    "$binary" 2>>"$tools/stderr" &
  local pid=$!
  local window
  window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Zodivoro$' | head -n 1)
  xdotool windowfocus --sync "$window"
  idle() { local t0; t0=$(ticks "$pid"); sleep "$idle_seconds"; echo $(($(ticks "$pid") - t0)); }

  key 1  # the two-page display; the help screen follows
  local idle_help; idle_help=$(idle)
  key space
  local peak_kb; peak_kb=$(awk '/VmHWM/ {print $2}' "/proc/$pid/status")
  local idle_panel; idle_panel=$(idle)

  tabs 12; key y d  # automatic steps on, all steps 0: the same picture again and again
  sleep 1
  local c0 t0; c0=$(presents); t0=$(ticks "$pid")
  sleep "$steps_seconds"
  local c1 t1; c1=$(presents); t1=$(ticks "$pid")
  key x
  local pictures=$((c1 - c0)) cpu=$((t1 - t0))
  local per_s cpu_percent cpu_ms
  per_s=$(awk -v n="$pictures" -v s="$steps_seconds" 'BEGIN {printf "%.1f", n / s}')
  cpu_percent=$(awk -v c="$cpu" -v s="$steps_seconds" 'BEGIN {printf "%.0f", c / s}')
  cpu_ms=$(awk -v c="$cpu" -v n="$pictures" 'BEGIN {printf "%.2f", n ? c * 10 / n : 0}')

  tabs 13; key y d  # real time
  local idle_real; idle_real=$(idle)
  # The first present after the next minute shows that minute's picture (within 0.1 s?).
  local before; before=$(presents)
  while [ "$(presents)" = "$before" ]; do sleep 0.05; done
  sleep 0.5
  local offset_ms; offset_ms=$(( ($(last_present_ns) / 1000000) % 60000 ))
  key x End space space
  wait "$pid" || true
  echo "$peak_kb $idle_help $idle_panel $idle_real $per_s $cpu_percent $cpu_ms $offset_ms"
}

: >"$tools/stderr"
bare_ms=$(first_frame_ms "$tools/bare_window")
soft_ms=$(first_frame_ms "$binary")
gl_ms=$(first_frame_ms SDL_RENDER_DRIVER=opengl "$binary")
bare_kb=$( ("$tools/bare_window" & p=$!; sleep 1.5; awk '/VmHWM/ {print $2}' "/proc/$p/status"; kill $p) )
read -r bare_ps bare_ms_pic <<<"$("$tools/bare_loop" "$steps_seconds")"
read -r soft_kb soft_ih soft_ip soft_ir soft_ps soft_cpu soft_ms_pic soft_off <<<"$(session)"
read -r gl_kb gl_ih gl_ip gl_ir gl_ps gl_cpu gl_ms_pic gl_off <<<"$(session SDL_RENDER_DRIVER=opengl)"

ratio() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.2f", a / b}'; }
mb() { awk -v k="$1" 'BEGIN {printf "%.1f", k / 1024}'; }
printf '%-44s %12s %12s\n' "" "software" "opengl"
printf '%-44s %12s %12s\n' "start to first frame, ms (median of $runs)" "$soft_ms" "$gl_ms"
printf '%-44s %12s %12s\n' "  bare SDL window without OpenGL, ms" "$bare_ms" "$bare_ms"
printf '%-44s %12s %12s\n' "  ratio to the bare window" "$(ratio "$soft_ms" "$bare_ms")" \
  "$(ratio "$gl_ms" "$bare_ms")"
printf '%-44s %12s %12s\n' "peak resident memory at the panel, MB" "$(mb "$soft_kb")" "$(mb "$gl_kb")"
printf '%-44s %12s %12s\n' "  bare SDL window, MB" "$(mb "$bare_kb")" "$(mb "$bare_kb")"
printf '%-44s %12s %12s\n' "idle ${idle_seconds} s at the help screen, CPU ticks" "$soft_ih" "$gl_ih"
printf '%-44s %12s %12s\n' "idle ${idle_seconds} s at the panel, CPU ticks" "$soft_ip" "$gl_ip"
printf '%-44s %12s %12s\n' "idle ${idle_seconds} s in real time, CPU ticks" "$soft_ir" "$gl_ir"
printf '%-44s %12s %12s\n' "automatic steps, pictures per second" "$soft_ps" "$gl_ps"
printf '%-44s %12s %12s\n' "automatic steps, CPU % of one core" "$soft_cpu" "$gl_cpu"
printf '%-44s %12s %12s\n' "automatic steps, CPU ms per picture" "$soft_ms_pic" "$gl_ms_pic"
printf '%-44s %12s %12s\n' "  bare SDL loop at the same size: pictures/s" "$bare_ps" "$bare_ps"
printf '%-44s %12s %12s\n' "  bare SDL loop: CPU ms per picture" "$bare_ms_pic" "$bare_ms_pic"
printf '%-44s %12s %12s\n' "real time: new minute shown after, ms" "$soft_off" "$gl_off"

# --render at scale 1 and 8: the median time and the peak memory of five runs each.
render() {
  for _ in $(seq "$runs"); do
    /usr/bin/time -f "%e %M" "$binary" --render "$tools/render.png" --scale "$1" \
      --date 1/1/2000 --time 22:00 2>&1 >/dev/null | tail -n 1
  done | sort -n | awk '{t[NR] = $1; m[NR] = $2} END {i = int((NR + 1) / 2); print t[i] * 1000, m[i]}'
}
read -r render1_ms render1_kb <<<"$(render 1)"
read -r render8_ms render8_kb <<<"$(render 8)"
render8_bytes=$(stat -c %s "$tools/render.png")
printf '%-44s %12s\n' "--render --scale 1: ms, MB" "$render1_ms, $(mb "$render1_kb")"
printf '%-44s %12s\n' "--render --scale 8: ms, MB" "$render8_ms, $(mb "$render8_kb")"
printf '%-44s %12s\n' "  its file, bytes" "$render8_bytes"

goal() {  # name, value, unit, "most" or "least", limit
  awk -v n="$1" -v v="$2" -v u="$3" -v s="$4" -v l="$5" 'BEGIN {
    met = s == "most" ? v <= l : v >= l
    printf "  %s: %s %s (at %s %s) %s\n", n, v, u, s, l, (met ? "met" : "NOT MET")
  }'
}
echo "goals (software renderer):"
goal "automatic steps, pictures per second" "$soft_ps" "" least 59.5
goal "automatic steps, CPU ms per picture" "$soft_ms_pic" "ms" most 1.1
goal "peak memory at the panel, times the bare window's" "$(ratio "$soft_kb" "$bare_kb")" "x" \
  most 1.3
goal "--render --scale 8, time" "$render8_ms" "ms" most 100
goal "--render --scale 8, peak memory" "$(mb "$render8_kb")" "MB" most 20
if [ -s "$tools/stderr" ]; then
  echo "standard error of the program:"
  sort "$tools/stderr" | uniq -c
else
  echo "standard error of the program: empty"
fi
