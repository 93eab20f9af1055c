#!/bin/sh
# Builds the tree file fuzz target with clang in build-fuzz and runs it for a bounded time on a
# copy of the seed corpus, so the committed corpus stays as it is.
#   scripts/fuzz.sh [SECONDS]    (default 50)
# Exit status 0 when the run found nothing; a crash leaves its input in build-fuzz/artifacts/,
# to be kept as a regression fixture in tests/tree/fixtures/.
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-fuzz"
seconds="${1:-50}"

CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DKS_FUZZ=ON -DKS_BUILD_TESTS=OFF -DKS_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" --target tree_file_fuzz

corpus=$(mktemp -d)
trap 'rm -rf "$corpus"' EXIT
cp "$root"/fuzz/corpus/* "$corpus"/
mkdir -p "$build/artifacts"

# Inputs up to 16 KB hold a dozen person records or 160 account records.
"$build/bin/tree_file_fuzz" -max_total_time="$seconds" -max_len=16384 -timeout=10 \
    -artifact_prefix="$build/artifacts/" -print_final_stats=1 "$corpus"
