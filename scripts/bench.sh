#!/usr/bin/env bash
# Builds the benchmarks in a Release tree and runs them. Installs missing
# Debian packages first. Arguments go to Google Benchmark (for instance
# --benchmark_repetitions=5). The last line reads "tick-vs-redraw ratio: R".
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="$root/build/bench"

bash "$root/scripts/ensure-packages.sh"

cmake -S "$root" -B "$build" -G Ninja \
    -DCMAKE_BUILD_TYPE=Release \
    -DZELVAR_BUILD_TESTS=OFF \
    -DZELVAR_BUILD_BENCHMARKS=ON >/dev/null
cmake --build "$build" --parallel "$(nproc)" --target zelvar_bench
"$build/bench/zelvar_bench" "$@"
