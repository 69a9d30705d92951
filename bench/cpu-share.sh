#!/usr/bin/env bash
# The desktop program's share of one processor at rest, under a virtual X server with silent
# sound: on the always-animated cover, then on the lesson list after a click on the cover's
# start button.
#   bench/cpu-share.sh PROGRAM [SECONDS] [WIDTHxHEIGHT]
# PROGRAM is a built pinyin-playroom beside its install folder (build/playroom/pinyin-playroom).
# Each share is the program's user and system time over SECONDS (default 10) of wall time.
set -euo pipefail
program=${1:?usage: bench/cpu-share.sh PROGRAM [SECONDS] [WIDTHxHEIGHT]}
seconds=${2:-10}
screen=${3:-1024x768}
for tool in Xvfb xdotool awk; do
  command -v "$tool" >/dev/null || { echo "$tool is missing (scripts/deps.sh --test installs it)" >&2; exit 1; }
done
work=$(mktemp -d)
cleanup() {
  [[ -n ${pid:-} ]] && kill "$pid" 2>/dev/null || true
  [[ -n ${xvfb:-} ]] && kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
Xvfb -displayfd 3 -screen 0 "${screen}x24" -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb=$!
for _ in $(seq 50); do [[ -s $work/display ]] && break; sleep 0.1; done
export DISPLAY=":$(head -n 1 "$work/display")"
SDL_AUDIODRIVER=dummy "$program" 2>"$work/log" &
pid=$!
ticks=$(getconf CLK_TCK)
cpu() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
share() {  # what, over $seconds
  local t0 t1
  t0=$(cpu)
  sleep "$seconds"
  t1=$(cpu)
  awk -v a="$t0" -v b="$t1" -v s="$seconds" -v hz="$ticks" -v w="$1" 'BEGIN { printf "%-12s %5.1f %%\n", w, 100 * (b - a) / hz / s }'
}
sleep 4  # the splash, then the cover
share cover
window=$(xdotool search --onlyvisible --name '^Pinyin Playroom$' | head -n 1)
eval "$(xdotool getwindowgeometry --shell "$window")"
# The cover's start button lies at (512, 600) on the 1024 by 768 stage.
read -r cx cy < <(awk -v w="$WIDTH" -v h="$HEIGHT" 'BEGIN { s = w / 1024 < h / 768 ? w / 1024 : h / 768;
  printf "%d %d\n", (w - 1024 * s) / 2 + 512 * s, (h - 768 * s) / 2 + 600 * s }')
xdotool mousemove --window "$window" "$cx" "$cy" click 1
sleep 3
share lesson_list
grep -m1 "window:" "$work/log" || true
