#!/usr/bin/env bash
# Builds the program and the sample course, then starts it (full screen; the window buttons are
# in the top-right corner).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DPLAYROOM_TESTS=OFF -DPLAYROOM_BENCH=OFF >/dev/null
cmake --build build --target pinyin-playroom course
exec build/playroom/pinyin-playroom
