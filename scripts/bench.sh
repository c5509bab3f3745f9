#!/usr/bin/env bash
# Builds the benchmarks in a Release tree and runs them. Installs missing
# Debian packages first. Arguments go to Google Benchmark (for instance
# --benchmark_repetitions=5). The last line reads "tick-vs-redraw ratio: R".
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="$root/build/bench"

bash "$root/scripts/build-tree.sh" bench zelvar_bench -- \
    -DCMAKE_BUILD_TYPE=Release -DZELVAR_BUILD_TESTS=OFF -DZELVAR_BUILD_BENCHMARKS=ON
"$build/bench/zelvar_bench" "$@"
