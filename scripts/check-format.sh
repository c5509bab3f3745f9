#!/usr/bin/env bash
# Fails when a C++ file of the project is not laid out as .clang-format says.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"
mapfile -t files < <(find app bench controls core platform settings tests ui \
    -name '*.h' -o -name '*.cpp' | sort)
clang-format --dry-run -Werror "${files[@]}"
echo "${#files[@]} files follow .clang-format"
