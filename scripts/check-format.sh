#!/usr/bin/env bash
# Fails when a C++ file of the project is not laid out as .clang-format says.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"
folders=()
for folder in app bench core form frontend packaging qt settings tests win32; do
    [ -d "$folder" ] && folders+=("$folder")
done
mapfile -t files < <(find "${folders[@]}" -name '*.h' -o -name '*.cpp' | sort)
clang-format --dry-run -Werror "${files[@]}"
echo "${#files[@]} files follow .clang-format"
