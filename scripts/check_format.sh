#!/bin/sh
# Fails when a C++ source differs from the committed .clang-format, so the layout stays applied.
#   scripts/check_format.sh          (run from anywhere in the checkout)
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run --Werror
