#!/usr/bin/env bash
# Runs inside an X server with a black root window and no window manager; called by
# bench/window_bench.sh. Arguments: the program, the folder of the helper tools.
set -euo pipefail
binary=$1
tools=$2
runs=9  # of the start-up, interleaved between the program, the bare window and DOSBox
idle_seconds=5
steps_seconds=5
real_seconds=30  # of real time between two minutes

median() { sort -n | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'; }
ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
# The context switches of all threads of a process so far: each is a wake-up after a sleep or
# a preemption.
wakeups() { cat /proc/"$1"/task/*/status | awk '/ctxt_switches/ {n += $2} END {print n}'; }
presents() { od -An -t u8 -N 8 "$tools/count" | tr -d ' '; }
last_present_ns() { od -An -t u8 -j 8 -N 8 "$tools/count" | tr -d ' '; }
first_present_cpu_ns() { od -An -t u8 -j 16 -N 8 "$tools/count" | tr -d ' '; }
key() { xdotool key --delay 30 "$@"; sleep 0.5; }
tabs() {
  local keys=()
  for _ in $(seq "$1"); do keys+=(Tab); done
  key "${keys[@]}"
}

# Start-up, the runs of each command interleaved; prints "label wall_ms cpu_ms" per run, the
# CPU time of all threads up to the first frame handed to SDL (not for DOSBox: SDL 1.2). The
# arguments are label=command pairs, the command split at spaces.
first_frames() {
  for _ in $(seq "$runs"); do
    for labelled in "$@"; do
      local -a command
      read -ra command <<<"${labelled#*=}"
      head -c 24 /dev/zero >"$tools/count"
      local wall_ms
      wall_ms=$("$tools/first_frame" env HOME="$tools/home" ZV_PRESENT_COUNT="$tools/count" \
        LD_PRELOAD="$tools/present_counter.so" "${command[@]}" 2>/dev/null)
      echo "${labelled%%=*} $wall_ms $(awk -v ns="$(first_present_cpu_ns)" 'BEGIN {
        printf "%.1f", ns / 1e6 }')"
      sleep 0.3
    done
  done
}
median_of() { awk -v l="$1" -v f="$2" '$1 == l {print $f}' "$tools/starts" | median; }

# One session of the program under the environment given as arguments; prints
# "peak_kb idle_help idle_panel idle_real pictures_per_s cpu_percent cpu_ms_per_picture
# minute_offset_ms".
session() {
  head -c 24 /dev/zero >"$tools/count"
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
  # The first present after the next minute shows that minute's picture (within 0.1 s?).
  local before; before=$(presents)
  while [ "$(presents)" = "$before" ]; do sleep 0.05; done
  sleep 1
  local offset_ms; offset_ms=$(( ($(last_present_ns) / 1000000) % 60000 ))
  local w0 r0; w0=$(wakeups "$pid"); r0=$(ticks "$pid")
  sleep "$real_seconds"
  local real_wakeups=$(($(wakeups "$pid") - w0)) idle_real=$(($(ticks "$pid") - r0))
  key x End space space
  wait "$pid" || true
  echo "$peak_kb $idle_help $idle_panel $idle_real $per_s $cpu_percent $cpu_ms $offset_ms" \
    "$real_wakeups"
}

: >"$tools/stderr"
mkdir -p "$tools/home"
starters=(bare="$tools/bare_window" soft="$binary" gl="SDL_RENDER_DRIVER=opengl $binary")
# DOSBox only where it is installed: elsewhere its start would wait for a frame that never comes.
if command -v dosbox >/dev/null; then starters+=(dosbox="env -u LD_PRELOAD dosbox"); fi
first_frames "${starters[@]}" >"$tools/starts"
bare_ms=$(median_of bare 2) bare_cpu=$(median_of bare 3)
soft_ms=$(median_of soft 2) soft_cpu_start=$(median_of soft 3)
gl_ms=$(median_of gl 2) gl_cpu_start=$(median_of gl 3)
dosbox_ms=$(median_of dosbox 2)
bare_kb=$( ("$tools/bare_window" & p=$!; sleep 1.5; awk '/VmHWM/ {print $2}' "/proc/$p/status"; kill $p) )
read -r bare_ps bare_ms_pic <<<"$("$tools/bare_loop" "$steps_seconds")"
read -r soft_kb soft_ih soft_ip soft_ir soft_ps soft_cpu soft_ms_pic soft_off soft_wake \
  <<<"$(session)"
read -r gl_kb gl_ih gl_ip gl_ir gl_ps gl_cpu gl_ms_pic gl_off gl_wake \
  <<<"$(session SDL_RENDER_DRIVER=opengl)"

ratio() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.2f", a / b}'; }
mb() { awk -v k="$1" 'BEGIN {printf "%.1f", k / 1024}'; }
printf '%-44s %12s %12s\n' "" "software" "opengl"
printf '%-44s %12s %12s\n' "start to first frame, ms (median of $runs)" "$soft_ms" "$gl_ms"
printf '%-44s %12s %12s\n' "  bare SDL window without OpenGL, ms" "$bare_ms" "$bare_ms"
printf '%-44s %12s %12s\n' "  ratio to the bare window" "$(ratio "$soft_ms" "$bare_ms")" \
  "$(ratio "$gl_ms" "$bare_ms")"
if [ -n "$dosbox_ms" ]; then
  printf '%-44s %12s %12s\n' "  DOSBox's first window, ms" "$dosbox_ms" "$dosbox_ms"
fi
printf '%-44s %12s %12s\n' "CPU to the first frame, all threads, ms" "$soft_cpu_start" \
  "$gl_cpu_start"
printf '%-44s %12s %12s\n' "  bare SDL window, ms" "$bare_cpu" "$bare_cpu"
printf '%-44s %12s %12s\n' "peak resident memory at the panel, MB" "$(mb "$soft_kb")" "$(mb "$gl_kb")"
printf '%-44s %12s %12s\n' "  bare SDL window, MB" "$(mb "$bare_kb")" "$(mb "$bare_kb")"
printf '%-44s %12s %12s\n' "idle ${idle_seconds} s at the help screen, CPU ticks" "$soft_ih" "$gl_ih"
printf '%-44s %12s %12s\n' "idle ${idle_seconds} s at the panel, CPU ticks" "$soft_ip" "$gl_ip"
printf '%-44s %12s %12s\n' "real time ${real_seconds} s between minutes, CPU ticks" "$soft_ir" \
  "$gl_ir"
printf '%-44s %12s %12s\n' "  and wake-ups" "$soft_wake" "$gl_wake"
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

# The peers a user might run instead, where they are installed (Debian's dosbox, kstars and
# stellarium), each with a home of its own: start to the first frame (median of three, DOSBox's
# from the interleaved runs above), then, settled, resident memory, CPU and wake-ups while idle.
peer() {  # name, seconds to settle, command
  local name=$1 settle=$2
  shift 2
  command -v "$1" >/dev/null || { printf '%-12s not installed\n' "$name"; return; }
  local first_ms=$dosbox_ms
  if [ "$name" != DOSBox ]; then
    first_ms=$(for _ in 1 2 3; do "$tools/first_frame" env HOME="$tools/home" "$@" 2>/dev/null; done |
      awk '{print $1}' | median)
  fi
  env HOME="$tools/home" "$@" >/dev/null 2>&1 &
  local pid=$!
  sleep "$settle"
  local rss_kb w0 t0
  rss_kb=$(awk '/VmRSS/ {print $2}' "/proc/$pid/status")
  w0=$(wakeups "$pid") t0=$(ticks "$pid")
  sleep "$idle_seconds"
  local cpu=$(($(ticks "$pid") - t0)) woke=$(($(wakeups "$pid") - w0))
  kill "$pid"
  sleep 2
  kill -KILL "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  printf '%-12s %10s %10s %10s %12s\n' "$name" "$first_ms" "$(mb "$rss_kb")" \
    "$(awk -v c="$cpu" -v s="$idle_seconds" 'BEGIN {printf "%.1f", c / s}')" \
    "$(awk -v w="$woke" -v s="$idle_seconds" 'BEGIN {printf "%.0f", w / s}')"
}
printf '%-12s %10s %10s %10s %12s\n' "peers" "first, ms" "RSS, MB" "idle CPU %" "wake-ups/s"
printf '%-12s %10s %10s %10s %12s\n' "Zodivoro" "$soft_ms" "$(mb "$soft_kb")" \
  "$(awk -v c="$soft_ir" -v s="$real_seconds" 'BEGIN {printf "%.1f", c / s}')" \
  "$(awk -v w="$soft_wake" -v s="$real_seconds" 'BEGIN {printf "%.2f", w / s}')"
peer DOSBox 3 dosbox
peer KStars 20 kstars
peer Stellarium 30 stellarium

goal() {  # name, value, unit, "most" or "least", limit
  awk -v n="$1" -v v="$2" -v u="$3" -v s="$4" -v l="$5" 'BEGIN {
    met = s == "most" ? v <= l : v >= l
    printf "  %s: %s %s (at %s %s) %s\n", n, v, u, s, l, (met ? "met" : "NOT MET")
  }'
}
echo "goals (software renderer):"
goal "start to the first frame, times the bare window's" "$(ratio "$soft_ms" "$bare_ms")" "x" \
  most 1.05
goal "CPU to the first frame, times the bare window's" "$(ratio "$soft_cpu_start" "$bare_cpu")" \
  "x" most 1.05
if [ -n "$dosbox_ms" ]; then
  goal "start to the first frame, times DOSBox's" "$(ratio "$soft_ms" "$dosbox_ms")" "x" most 1.0
fi
goal "real time between minutes, CPU ticks in ${real_seconds} s" "$soft_ir" "" most 0
goal "real time between minutes, wake-ups in ${real_seconds} s" "$soft_wake" "" most 1
goal "real time: the new minute shown after" "$soft_off" "ms" most 100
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
