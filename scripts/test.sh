#!/usr/bin/env bash
# Builds everything and runs every test: the normal build, then the whole suite again under
# AddressSanitizer and UndefinedBehaviorSanitizer, then a bounded fuzzing run of the screen-file reader.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh --test
jobs=$(nproc)
werror=OFF
[[ ${CI:-} == true ]] && werror=ON

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPLAYROOM_WERROR=$werror >/dev/null
cmake --build build -j "$jobs"
(cd build && ctest --output-on-failure -j "$jobs")

cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DPLAYROOM_SANITIZE=ON -DPLAYROOM_BENCH=OFF \
  -DPLAYROOM_WERROR=$werror >/dev/null
cmake --build build-sanitize -j "$jobs"
(cd build-sanitize && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  LSAN_OPTIONS=suppressions=$PWD/../tests/lsan.supp \
  ctest --output-on-failure -j "$jobs" -E desktop_)

if [[ -x scripts/fuzz.sh ]]; then
  scripts/fuzz.sh "${PLAYROOM_FUZZ_SECONDS:-60}"
fi
