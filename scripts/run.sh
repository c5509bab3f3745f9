#!/usr/bin/env bash
# Builds the program and starts it. Installs missing Debian packages first.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="$root/build/release"

bash "$root/scripts/ensure-packages.sh"

cmake -S "$root" -B "$build" -G Ninja \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DZELVAR_BUILD_TESTS=OFF \
    -DZELVAR_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build "$build" --parallel "$(nproc)"

program="$build/app/zelvar"
if [ ! -x "$program" ]; then
    echo "The program's window does not exist yet; only the tests do: bash scripts/test.sh"
    exit 0
fi
exec "$program"
