#!/usr/bin/env bash
# Usage: scripts/fuzz.sh SECONDS
# Builds the screen-file fuzzer with clang in build-fuzz and runs it for SECONDS seconds over a copy
# of the seed corpus (the seeds in fuzz/corpus stay as they are). Prints libFuzzer's final stats
# line; exits non-zero when the fuzzer finds a crash, a leak, a hang or runaway memory.
set -euo pipefail
seconds=${1:?usage: scripts/fuzz.sh SECONDS}
[[ $seconds =~ ^[0-9]+$ ]] || { echo "usage: scripts/fuzz.sh SECONDS" >&2; exit 2; }
cd "$(dirname "$0")/.."

build=build-fuzz
CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DPLAYROOM_FUZZ=ON -DPLAYROOM_BENCH=OFF >/dev/null
cmake --build "$build" --target screen_file_fuzzer

run=$build/fuzz-run
rm -rf "$run"
mkdir -p "$run/corpus" "$run/artifacts"
cp fuzz/corpus/*.json "$run/corpus/"

status=0
"$build/fuzz/screen_file_fuzzer" "$run/corpus" \
  -max_total_time="$seconds" -max_len=65536 -rss_limit_mb=2048 -timeout=10 \
  -artifact_prefix="$run/artifacts/" -print_final_stats=1 >"$run/fuzz.log" 2>&1 || status=$?

grep -E '^#[0-9]+[[:space:]]+DONE' "$run/fuzz.log" | tail -n 1 || true
if [[ $status -ne 0 ]]; then
  tail -n 40 "$run/fuzz.log" >&2
  echo "fuzz.sh: the fuzzer failed (exit $status); inputs are in $run/artifacts" >&2
  exit "$status"
fi
echo "fuzz.sh: no crash in $seconds s; full log in $run/fuzz.log"
