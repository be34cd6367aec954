#!/usr/bin/env bash
# Fuzzes the saved-game reader (MS-NRBF and the mapping to the snapshot stack) with libFuzzer
# under AddressSanitizer and UndefinedBehaviorSanitizer.
#
#   tests/fuzz/fuzz-save.sh [SECONDS] [WORK_DIR]
#
# SECONDS defaults to 60, WORK_DIR to build/fuzz. The target is compiled there with clang++
# (Debian: clang and libclang-rt-14-dev, both installed by scripts/install-deps.sh); the corpus
# grows in WORK_DIR/corpus, seeded with the saved-game fixtures, and a crashing input is kept as
# WORK_DIR/crash-*. Exits non-zero when clang is missing, the target does not build, or an input
# crashes, leaks or hangs.
set -euo pipefail

seconds=${1:-60}
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
work=${2:-$root/build/fuzz}

cxx=${FUZZ_CXX:-}
if [ -z "$cxx" ]; then
  for c in clang++-14 clang++; do
    if command -v "$c" > /dev/null 2>&1; then cxx=$c; break; fi
  done
fi
if [ -z "$cxx" ]; then
  echo "fuzz-save: clang++ not found; install the packages clang and libclang-rt-14-dev (scripts/install-deps.sh)" >&2
  exit 1
fi

sources=(
  "$root/tests/fuzz/SaveData_fuzz.cpp"
  "$root"/src/engine/io/Nrbf*.cpp
  "$root/src/round/SaveDataFormat.cpp"
  "$root/src/round/SaveDataCheck.cpp"
)
mkdir -p "$work/corpus" "$work/seeds"
binary=$work/save_fuzz

stale=0
[ -x "$binary" ] || stale=1
for f in "${sources[@]}" "$root"/src/engine/io/Nrbf*.h "$root"/src/round/*.h "$root"/src/rules/Card_I.h; do
  [ "$f" -nt "$binary" ] && stale=1
done
if [ "$stale" -eq 1 ]; then
  echo "fuzz-save: building $binary with $cxx" >&2
  if ! "$cxx" -std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
       -I"$root/src" "${sources[@]}" -o "$binary.tmp"; then
    echo "fuzz-save: the fuzz target does not build (is libclang-rt-14-dev installed?)" >&2
    exit 1
  fi
  mv "$binary.tmp" "$binary"
fi

cp "$root"/tests/data/nrbf/*.bin "$work/seeds/"
exec "$binary" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
  -print_final_stats=1 -artifact_prefix="$work/" "$work/corpus" "$work/seeds"
