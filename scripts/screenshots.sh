#!/usr/bin/env bash
# Builds the program and photographs its windows on a private virtual desktop
# (see scripts/screenshots.py), into build/release/screenshots or the folder
# given. Installs missing Debian packages first.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="$root/build/release"

bash "$root/scripts/build-tree.sh" release zelvar -- \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZELVAR_BUILD_TESTS=OFF -DZELVAR_BUILD_BENCHMARKS=OFF
/usr/bin/python3 "$root/scripts/screenshots.py" "$build/app/zelvar" "${1:-$build/screenshots}"
