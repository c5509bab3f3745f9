#!/usr/bin/env bash
# Measures Zelvar.exe's memory and CPU time under Wine beside a plain Win32
# baseline with the same four timers, on a private desktop with a Wine
# session of its own. Takes about 25 minutes with the defaults; options go to
# bench/footprint_wine/footprint_wine.py, for instance
#   bash scripts/footprint-wine.sh --runs 1 --settle-seconds 1 --cpu-seconds 3   # a quick look
#   bash scripts/footprint-wine.sh --zelvar path/to/Zelvar.exe                   # another build
# Installs missing Debian packages first.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="$root/build/windows-bench"

# An optimized Windows tree of its own, without the tests.
bash "$root/scripts/build-tree.sh" windows-bench -- \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/toolchain-mingw-w64-x86_64.cmake" \
    -DCMAKE_BUILD_TYPE=Release -DZELVAR_BUILD_TESTS=OFF

export PYTHONDONTWRITEBYTECODE=1
baseline="$build/win32/bench/footprint_baseline/footprint_baseline.exe"
# Where the Windows build puts Zelvar.exe (the target Zelvar in app/).
program="$build/app/Zelvar.exe"
for argument in "$@"; do
    if [ "$argument" = "--zelvar" ] || [[ "$argument" = --zelvar=* ]] ||
       [ "$argument" = "--subject" ] || [[ "$argument" = --subject=* ]]; then
        exec /usr/bin/python3 "$root/bench/footprint_wine/footprint_wine.py" \
            --baseline "$baseline" "$@"
    fi
done
exec /usr/bin/python3 "$root/bench/footprint_wine/footprint_wine.py" \
    --zelvar "$program" --baseline "$baseline" "$@"
