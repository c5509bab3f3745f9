#!/usr/bin/env bash
# Builds the Linux edition with AddressSanitizer and UndefinedBehaviorSanitizer
# and runs every test through CTest; cross-builds the Windows edition with
# mingw-w64 and runs its tests under Wine. Installs missing Debian packages
# first. Arguments go on to both ctest runs (for instance -R PATTERN or -E
# PATTERN); both run even when the first fails.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

bash "$root/scripts/build-tree.sh" test -- \
    -DCMAKE_BUILD_TYPE=Debug -DZELVAR_SANITIZE=ON -DZELVAR_WERROR=ON \
    -DZELVAR_BUILD_TESTS=ON -DZELVAR_BUILD_BENCHMARKS=ON
bash "$root/scripts/build-tree.sh" windows -- \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/toolchain-mingw-w64-x86_64.cmake" \
    -DCMAKE_BUILD_TYPE=Debug -DZELVAR_WERROR=ON -DZELVAR_BUILD_TESTS=ON

status=0
for tree in test windows; do
    ctest --test-dir "$root/build/$tree" --output-on-failure --parallel "$(nproc)" \
        --timeout 600 "$@" || status=1
done
exit "$status"
