#!/usr/bin/env bash
# Compares the benchmarks of a base commit with the working tree, side by side on this machine:
#   bench/compare.sh BASE [ROUNDS] [FILTER]
# Builds BASE and the working tree in build trees of their own (build-compare/), runs the same
# benchmarks of both interleaved for ROUNDS rounds (default 5), and prints for every benchmark the
# median time of each and the ratio new/old. A shared machine is noisy: the ratio of one run is
# what counts, not the times against another day's.
# COPY_BENCH="bench/A.cpp bench/CMakeLists.txt" copies those files of the working tree into the
# base before building it, to measure a benchmark that the base does not have yet.
set -euo pipefail
if [[ $# -lt 1 ]]; then
  echo "usage: bench/compare.sh BASE [ROUNDS] [FILTER]" >&2
  exit 2
fi
base=$1
rounds=${2:-5}
filter=${3:-.}
top=$(git rev-parse --show-toplevel)
work=$top/build-compare
jobs=$(( $(nproc) < 6 ? $(nproc) : 6 ))  # the machine is shared
mkdir -p "$work"

commit=$(git -C "$top" rev-parse --verify "$base^{commit}")
if [[ ! -d $work/base-src ]] || [[ $(git -C "$work/base-src" rev-parse HEAD 2>/dev/null) != "$commit" ]]; then
  git -C "$top" worktree remove --force "$work/base-src" 2>/dev/null || rm -rf "$work/base-src"
  git -C "$top" worktree add --detach "$work/base-src" "$commit" >/dev/null
  rm -rf "$work/base"
fi
git -C "$work/base-src" checkout -q -- . 2>/dev/null || true
for f in ${COPY_BENCH:-}; do cp "$top/$f" "$work/base-src/$f"; done

build() {  # source folder, build folder
  cmake -S "$1" -B "$2" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPLAYROOM_BENCH=ON >/dev/null
  cmake --build "$2" -j "$jobs" --target playroom_bench course >/dev/null
}
echo "building $base and the working tree..."
build "$work/base-src" "$work/base"
build "$top" "$work/new"

for ((r = 1; r <= rounds; r++)); do
  echo "round $r of $rounds"
  for side in base new; do
    (cd "$work/$side" && bench/playroom_bench --benchmark_filter="$filter" --benchmark_format=json \
      --benchmark_out="$work/$side-$r.json" --benchmark_out_format=json >/dev/null 2>&1)
  done
done

python3 - "$work" "$rounds" <<'PY'
import json, statistics, sys
work, rounds = sys.argv[1], int(sys.argv[2])

def times(side):
    """Per benchmark, the time of each round: its median over repetitions when it repeats."""
    out = {}
    for r in range(1, rounds + 1):
        runs = json.load(open(f"{work}/{side}-{r}.json"))["benchmarks"]
        medians = {b["run_name"]: b for b in runs if b.get("aggregate_name") == "median"}
        for b in runs:
            name = b.get("run_name", b["name"])
            if b.get("run_type") == "aggregate" and b.get("aggregate_name") != "median":
                continue
            if b.get("run_type") != "aggregate" and name in medians:
                continue
            unit = {"ns": 1e-3, "us": 1.0, "ms": 1e3, "s": 1e6}[b.get("time_unit", "ns")]
            out.setdefault(name, {})[r] = b["real_time"] * unit
    return {k: statistics.median(v.values()) for k, v in out.items()}

old, new = times("base"), times("new")
width = max([len(n) for n in list(old) + list(new)] + [9])
print(f"{'benchmark':<{width}}  {'old (us)':>12}  {'new (us)':>12}  {'new/old':>8}")
for name in sorted(set(old) | set(new)):
    o, n = old.get(name), new.get(name)
    ratio = f"{n / o:8.2f}" if o and n else "       -"
    fo = f"{o:12.2f}" if o is not None else f"{'-':>12}"
    fn = f"{n:12.2f}" if n is not None else f"{'-':>12}"
    print(f"{name:<{width}}  {fo}  {fn}  {ratio}")
PY
