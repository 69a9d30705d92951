#!/usr/bin/env bash
# Runs the real program under a virtual X server with silent sound and checks what a child sees:
# a full-screen window, the stage drawn and letterboxed in black, and the cover's button answering
# a click by opening the lesson list. The screenshots stay in <workdir> for a person to look at.
#
# Usage: desktop_test.sh <program> <workdir>
set -u

# The sample course: its stage, how long its splash shows, and where the cover's button lies.
STAGE_W=1024
STAGE_H=768
SPLASH_MS=2000
CLICK_X=512
CLICK_Y=600
# A screen wider than the stage, so black bars show left and right.
SCREEN_W=1280
SCREEN_H=800
# Every wait is bounded by this many seconds.
WAIT_S=20

program=${1:-}
workdir=${2:-}
if [[ -z $program || -z $workdir ]]; then
  echo "usage: desktop_test.sh <program> <workdir>" >&2
  exit 1
fi

xvfb_pid=""
program_pid=""

log_tail() {
  if [[ -s $workdir/program.log ]]; then
    echo "--- last lines of the program's debug log ($workdir/program.log):" >&2
    tail -n 20 "$workdir/program.log" >&2
  fi
}

fail() {
  echo "desktop test FAILED: $*" >&2
  log_tail
  exit 1
}

# shellcheck disable=SC2317  # run by the trap
cleanup() {
  if [[ -n $program_pid ]] && kill -0 "$program_pid" 2>/dev/null; then
    kill "$program_pid" 2>/dev/null
    for _ in $(seq 50); do kill -0 "$program_pid" 2>/dev/null || break; sleep 0.1; done
    kill -9 "$program_pid" 2>/dev/null
  fi
  if [[ -n $xvfb_pid ]] && kill -0 "$xvfb_pid" 2>/dev/null; then
    kill "$xvfb_pid" 2>/dev/null
    wait "$xvfb_pid" 2>/dev/null
  fi
}
trap cleanup EXIT
trap 'exit 1' INT TERM

for tool in Xvfb xdotool import convert compare identify awk timeout; do
  command -v "$tool" >/dev/null || fail "$tool is missing (scripts/deps.sh --test installs xvfb, xdotool and imagemagick)"
done
[[ -x $program ]] || fail "no program at $program"
mkdir -p "$workdir" || fail "cannot make $workdir"
rm -f "$workdir"/*.png "$workdir"/display "$workdir"/program.log "$workdir"/xvfb.log

# The virtual X server picks a free display itself and writes its number to fd 3.
Xvfb -displayfd 3 -screen 0 "${SCREEN_W}x${SCREEN_H}x24" -nolisten tcp 3>"$workdir/display" 2>"$workdir/xvfb.log" &
xvfb_pid=$!
for _ in $(seq $((WAIT_S * 10))); do
  [[ -s $workdir/display ]] && break
  kill -0 "$xvfb_pid" 2>/dev/null || break
  sleep 0.1
done
[[ -s $workdir/display ]] || fail "Xvfb did not start (see $workdir/xvfb.log)"
DISPLAY=":$(head -n 1 "$workdir/display")"
export DISPLAY

# In a sanitizer build the leak check stays off here: at exit it reports only memory held inside
# system libraries (fontconfig's caches, SDL's D-Bus link, the unloaded GL driver), and the test
# suites check our own code for leaks.
ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" SDL_AUDIODRIVER=dummy "$program" 2>"$workdir/program.log" &
program_pid=$!
started=$(date +%s%N)

window=""
for _ in $(seq $((WAIT_S * 4))); do
  window=$(xdotool search --onlyvisible --name '^Pinyin Playroom$' 2>/dev/null | head -n 1)
  [[ -n $window ]] && break
  if ! kill -0 "$program_pid" 2>/dev/null; then
    wait "$program_pid"
    code=$?
    program_pid=""
    fail "the program ended with exit code $code before it showed its window"
  fi
  sleep 0.25
done
[[ -n $window ]] || fail "no window named 'Pinyin Playroom' appeared within $WAIT_S s"

eval "$(xdotool getwindowgeometry --shell "$window")"
[[ $WIDTH == "$SCREEN_W" && $HEIGHT == "$SCREEN_H" && $X == 0 && $Y == 0 ]] ||
  fail "the window is ${WIDTH}x${HEIGHT} at $X,$Y, not full screen (${SCREEN_W}x${SCREEN_H})"

# Where the stage lies on the screen: scaled to fit, centred, aspect kept.
read -r scale off_x off_y < <(awk -v sw="$SCREEN_W" -v sh="$SCREEN_H" -v w="$STAGE_W" -v h="$STAGE_H" 'BEGIN {
  s = sw / w < sh / h ? sw / w : sh / h
  printf "%.6f %.3f %.3f\n", s, (sw - w * s) / 2, (sh - h * s) / 2 }')
read -r stage_px stage_py stage_pw stage_ph click_sx click_sy < <(awk -v s="$scale" -v ox="$off_x" -v oy="$off_y" \
  -v w="$STAGE_W" -v h="$STAGE_H" -v cx="$CLICK_X" -v cy="$CLICK_Y" 'BEGIN {
  printf "%d %d %d %d %d %d\n", ox + 2, oy + 2, w * s - 4, h * s - 4, ox + (cx + 0.5) * s, oy + (cy + 0.5) * s }')
off_x=${off_x%.*}
stage_pixels=$((stage_pw * stage_ph))

shot() { import -window root "$1" 2>/dev/null; }
colours_on_stage() { convert "$1" -crop "${stage_pw}x${stage_ph}+${stage_px}+${stage_py}" +repage -format '%k' info: 2>/dev/null; }
# Pixels of the stage that differ between two screenshots (small colour noise ignored).
stage_diff() {
  local n
  convert "$1" -crop "${stage_pw}x${stage_ph}+${stage_px}+${stage_py}" +repage "$workdir/.a.png"
  convert "$2" -crop "${stage_pw}x${stage_ph}+${stage_px}+${stage_py}" +repage "$workdir/.b.png"
  n=$(compare -metric AE -fuzz 3% "$workdir/.a.png" "$workdir/.b.png" null: 2>&1)
  rm -f "$workdir/.a.png" "$workdir/.b.png"
  awk -v n="$n" 'BEGIN { printf "%d\n", n + 0 }'
}
pixel() { convert "$1" -format "%[hex:p{$2}]" info: 2>/dev/null; }
ms_since_start() { echo $((($(date +%s%N) - started) / 1000000)); }
alive() { kill -0 "$program_pid" 2>/dev/null || fail "the program ended unexpectedly"; }

# 1. The splash: the stage is drawn with more than one colour, the bars beside it are black.
drawn=""
for _ in $(seq $((WAIT_S * 4))); do
  alive
  shot "$workdir/1-splash.png"
  colours=$(colours_on_stage "$workdir/1-splash.png")
  if [[ ${colours:-0} -gt 1 ]]; then drawn=yes; break; fi
  sleep 0.25
done
[[ -n $drawn ]] || fail "the stage stayed one colour for $WAIT_S s (see $workdir/1-splash.png)"
if ((off_x > 1)); then
  for point in "$((off_x / 2)),$((SCREEN_H / 2))" "$((SCREEN_W - off_x / 2)),5"; do
    colour=$(pixel "$workdir/1-splash.png" "$point")
    [[ $colour == 000000 ]] || fail "the bar beside the stage is $colour at $point, not black (see $workdir/1-splash.png)"
  done
fi

# 2. The cover: past the splash, the picture has left the splash. It may move by itself (floating
# balloons), so two shots half a second apart measure how much it changes on its own.
while (($(ms_since_start) < SPLASH_MS + 1000)); do alive; sleep 0.2; done
left_splash=""
deadline=$(($(ms_since_start) + WAIT_S * 1000))
while (($(ms_since_start) < deadline)); do
  alive
  shot "$workdir/cover-first.png"
  if (($(stage_diff "$workdir/1-splash.png" "$workdir/cover-first.png") * 10 > stage_pixels)); then
    left_splash=yes
    break
  fi
  sleep 0.5
done
[[ -n $left_splash ]] || fail "the splash did not give way to the cover within $WAIT_S s (see $workdir/1-splash.png)"
sleep 0.5
shot "$workdir/2-cover.png"
own_motion=$(stage_diff "$workdir/cover-first.png" "$workdir/2-cover.png")
rm -f "$workdir/cover-first.png"

# 3. A click on the cover's button opens the lesson list, which replaces most of the cover: far
# more change than the cover's own motion, and at least a quarter of the stage.
threshold=$((own_motion * 4 > stage_pixels / 4 ? own_motion * 4 : stage_pixels / 4))
xdotool mousemove "$click_sx" "$click_sy" click 1 || fail "xdotool could not click"
changed=0
deadline=$(($(ms_since_start) + WAIT_S * 1000))
while (($(ms_since_start) < deadline)); do
  alive
  sleep 0.5
  shot "$workdir/3-after-click.png"
  changed=$(stage_diff "$workdir/2-cover.png" "$workdir/3-after-click.png")
  ((changed > threshold)) && break
done
((changed > threshold)) ||
  fail "a click at stage point $CLICK_X,$CLICK_Y (screen $click_sx,$click_sy) changed only $changed of $stage_pixels stage pixels (needed more than $threshold; the cover moves $own_motion by itself; see $workdir/2-cover.png, $workdir/3-after-click.png)"

# 4. Asked to close, the program ends its loop and exits cleanly.
kill -TERM "$program_pid"
for _ in $(seq $((WAIT_S * 10))); do kill -0 "$program_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$program_pid" 2>/dev/null && fail "the program did not end within $WAIT_S s of being asked to close"
wait "$program_pid"
code=$?
program_pid=""
((code == 0)) || fail "the program exited with code $code when asked to close"

echo "desktop test passed: stage drawn and letterboxed; a click at stage $CLICK_X,$CLICK_Y changed $changed of $stage_pixels stage pixels (the cover moves $own_motion by itself); screenshots in $workdir"
exit 0
