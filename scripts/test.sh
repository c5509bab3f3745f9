#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer and
# runs every test through CTest. Installs missing Debian packages first.
# Arguments go on to ctest (for instance -R PATTERN or -E PATTERN).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="$root/build/test"

bash "$root/scripts/build-tree.sh" test -- \
    -DCMAKE_BUILD_TYPE=Debug -DZELVAR_SANITIZE=ON -DZELVAR_WERROR=ON \
    -DZELVAR_BUILD_TESTS=ON -DZELVAR_BUILD_BENCHMARKS=ON
ctest --test-dir "$build" --output-on-failure --parallel "$(nproc)" --timeout 600 "$@"
