#!/usr/bin/env bash
# Builds the registry file parser's fuzz target with clang's libFuzzer (and
# AddressSanitizer, UndefinedBehaviorSanitizer) and runs it from the seed
# files of the repository (tests/qt/platform/fuzz/corpus).
#
#   scripts/fuzz-registry-text.sh [seconds] [build folder]
#       A randomised run for that many seconds (60 unless given). The inputs
#       that reach new code are kept in the build folder's corpus for the next
#       run; an input that fails is saved in its crashes folder. Once its cause
#       is mended, add it to the seeds, so that every test run tries it again.
#   scripts/fuzz-registry-text.sh --runs N [build folder]
#       N inputs from a fixed seed, over the seeds alone: the same inputs every
#       time, so that the test command is never red by chance.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
runs=
if [ "${1:-}" = "--runs" ]; then
    runs=$2
    shift 2
    seconds=
else
    seconds=${1:-60}
    [ $# -gt 0 ] && shift
fi
build=${1:-"$root/build/fuzz"}
fuzz="$root/tests/qt/platform/fuzz"

if ! command -v clang++ >/dev/null; then
    echo "clang++ is not installed; scripts/ensure-packages.sh installs it" >&2
    exit 1
fi
mkdir -p "$build/corpus" "$build/crashes"
# One compiler call: the target needs the text format and the typed value only.
clang++ -std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
    -I"$root" \
    "$fuzz/registry_text_fuzzer.cpp" \
    "$root/qt/platform/registry_text.cpp" \
    "$root/qt/platform/text_encoding.cpp" \
    "$root/settings/registry_value.cpp" \
    "$root/settings/registry_exception.cpp" \
    -o "$build/registry_text_fuzzer"

options=(-max_len=4096 -timeout=10 -artifact_prefix="$build/crashes/")
if [ -n "$runs" ]; then
    # New inputs go to a folder emptied before every run, never read back.
    rm -rf "$build/fixed-run"
    mkdir -p "$build/fixed-run"
    exec "$build/registry_text_fuzzer" "${options[@]}" -seed=1 -runs="$runs" -reload=0 \
        "$build/fixed-run" "$fuzz/corpus"
fi
# New inputs go to the build folder's corpus; the seeds stay as they are.
if ! "$build/registry_text_fuzzer" "${options[@]}" -max_total_time="$seconds" \
    "$build/corpus" "$fuzz/corpus"; then
    echo "An input failed; it is in $build/crashes. Once its cause is mended, copy it into" \
        "$fuzz/corpus under a name that says what it holds." >&2
    exit 1
fi
