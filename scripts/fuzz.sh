#!/bin/sh
# Builds the fuzz targets of every reader of outside bytes with clang in build-fuzz and runs each
# for its share of a bounded time on a copy of its seed corpus (fuzz/corpus/<target>/), so the
# committed corpus stays as it is.
#   scripts/fuzz.sh [SECONDS [TARGET...]]    (default 100 seconds in all, every target)
# Exit status 0 when no run found anything. A fault leaves its input in
# build-fuzz/artifacts/<target>/; mended, it is kept as a regression fixture in
# tests/<folder>/fixtures/<target>/, beside the check the target runs (fuzz/CMakeLists.txt
# names the folder of each target).
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-fuzz"
seconds="${1:-100}"
[ $# -gt 0 ] && shift

# target, longest input: 16 KB hold a dozen person records or 160 account records; a few
# settings records; a help file past its 201 lines and past one read chunk; a notes file past
# the 500 lines of the longer editor; a directory of a few dozen entries; a picture past the
# 4096-byte read buffer with a label file of two records; a GEDCOM file of some hundred
# individuals; a journal of some hundred transactions.
all_targets="tree_file:16384 settings:64 help_file:8192 notes:41000 file_chooser:2048 photo:12000 photograph:16384 gedcom:16384 journal:16384"
targets="${*:-tree_file settings help_file notes file_chooser photo photograph gedcom journal}"
share=$((seconds / $(echo "$targets" | wc -w)))
[ "$share" -ge 1 ] || share=1

CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DKS_FUZZ=ON -DKS_BUILD_TESTS=OFF -DKS_BUILD_BENCH=OFF >/dev/null
set --
for target in $targets; do
    set -- "$@" "${target}_fuzz"
done
cmake --build "$build" -j 2 --target "$@"

# The readers' files go to scratch directories; on a memory file system their saves cost no
# disk writes, and sparse files of a terabyte cost nothing.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then
    TMPDIR=/dev/shm
    export TMPDIR
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for target in $targets; do
    max_len=$(echo "$all_targets" | tr ' ' '\n' | sed -n "s/^$target://p")
    [ -n "$max_len" ] || { echo "fuzz.sh: no target $target" >&2; exit 2; }
    mkdir -p "$work/$target" "$build/artifacts/$target"
    cp "$root/fuzz/corpus/$target"/* "$work/$target"/
    echo "fuzzing $target for $share s"
    "$build/bin/${target}_fuzz" -max_total_time="$share" -max_len="$max_len" -timeout=10 \
        -artifact_prefix="$build/artifacts/$target/" -print_final_stats=1 "$work/$target" \
        2>"$work/$target.log" || { cat "$work/$target.log" >&2; exit 1; }
    grep -E '^Done [0-9]+ runs' "$work/$target.log" | sed "s/^/$target: /"
done
