#!/usr/bin/env bash
# build-tree.sh NAME [TARGET] -- [CMAKE OPTIONS...]
#
# The set-up every command of the project shares: installs the Debian packages
# that are missing, configures build/NAME with Ninja and the given options and
# builds it (only TARGET when one is named). A second run configures and
# builds only what changed.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
name=$1
shift
target=()
if [ $# -gt 0 ] && [ "$1" != "--" ]; then
    target=(--target "$1")
    shift
fi
[ "${1:-}" = "--" ] && shift

bash "$root/scripts/ensure-packages.sh"
cmake -S "$root" -B "$root/build/$name" -G Ninja "$@" >/dev/null
cmake --build "$root/build/$name" --parallel "$(nproc)" "${target[@]}"
