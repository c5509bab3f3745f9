#!/usr/bin/env bash
# Builds the registry file parser's fuzz target with clang's libFuzzer (and
# AddressSanitizer, UndefinedBehaviorSanitizer) and runs it for the given
# number of seconds, starting from the seed files of the repository.
#   scripts/fuzz-registry-text.sh [seconds] [build folder]
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
seconds=${1:-60}
build=${2:-"$root/build/fuzz"}
fuzz="$root/tests/platform/fuzz"

if ! command -v clang++ >/dev/null; then
    echo "clang++ is not installed; scripts/ensure-packages.sh installs it" >&2
    exit 1
fi
mkdir -p "$build/corpus" "$build/crashes"
# One compiler call: the target needs the text format and the typed value only.
clang++ -std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
    -I"$root" \
    "$fuzz/registry_text_fuzzer.cpp" \
    "$root/platform/registry_text.cpp" \
    "$root/settings/registry_value.cpp" \
    "$root/settings/registry_exception.cpp" \
    -o "$build/registry_text_fuzzer"

# New inputs go to the build folder's corpus; the seeds stay as they are.
"$build/registry_text_fuzzer" -max_total_time="$seconds" -max_len=4096 -timeout=10 \
    -artifact_prefix="$build/crashes/" "$build/corpus" "$fuzz/corpus"
