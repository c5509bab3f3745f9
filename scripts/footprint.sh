#!/usr/bin/env bash
# Measures the running program's start-up time, memory and CPU time beside a
# plain Qt baseline, on private headless desktops. Takes about 40 minutes with
# the defaults; options go to bench/footprint/footprint.py, for instance
#   bash scripts/footprint.sh --runs 1 --settle-seconds 1 --cpu-seconds 3   # a quick look
#   bash scripts/footprint.sh --growth                                      # adds the 10-minute memory run
# Installs missing Debian packages first.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="$root/build/bench"

# The same tree as scripts/bench.sh, configured the same way.
bash "$root/scripts/build-tree.sh" bench -- \
    -DCMAKE_BUILD_TYPE=Release -DZELVAR_BUILD_TESTS=OFF -DZELVAR_BUILD_BENCHMARKS=ON

# No __pycache__ folders in the source tree.
export PYTHONDONTWRITEBYTECODE=1
baseline="$build/bench/footprint_baseline/footprint_baseline"
program="$build/app/zelvar"
if [ -x "$program" ]; then
    exec /usr/bin/python3 "$root/bench/footprint/footprint.py" \
        --zelvar "$program" --baseline "$baseline" "$@"
fi
echo "The program is not built yet; measuring the baseline against itself." >&2
exec /usr/bin/python3 "$root/bench/footprint/footprint.py" \
    --subject baseline --baseline "$baseline" "$@"
