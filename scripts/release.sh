#!/usr/bin/env bash
# release.sh: makes the packages to hand out, of both editions, from
# Release builds with the maker's data given here, into one folder:
#   zelvar_<version>_<arch>.deb        the Debian package
#   zelvar-<version>-setup.exe         the Windows installer
#   zelvar-<version>-windows-x64.zip   the portable archive
#   SHA256SUMS                         the sums of the three, as sha256sum writes them
# The programs in them are stripped. It then checks what it made
# (scripts/check-release.py) and ends with 1 when a check fails.
#
#   bash scripts/release.sh --maker-name NAME --maker-year YEAR --web-name NAME \
#        --web-address URL --email ADDRESS [--out FOLDER] [--trees FOLDER] [--jobs N] \
#        [--allow-placeholder-maker]
#
# The maker's data are those of README.md ("The maker's data"). One that is
# not given keeps its default, and while the name, the web name, the web
# address or the e-mail address is still a placeholder nothing is built
# unless --allow-placeholder-maker says so. --out is the folder of the
# packages (build/release-packages), --trees the folder of the two build
# trees (build/release-linux and build/release-windows by default), --jobs
# how many compilers run at once (all the processors). Installs missing
# Debian packages first.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

usage() {
    sed -n '2,/^set -euo/{/^set -euo/d;s/^# \{0,1\}//;p}' "${BASH_SOURCE[0]}" >&2
    exit 2
}

declare -A maker=()
out="$root/build/release-packages"
linux_tree="$root/build/release-linux"
windows_tree="$root/build/release-windows"
jobs=$(nproc)
refuse_placeholders=ON
while [ $# -gt 0 ]; do
    case "$1" in
        --maker-name) maker[ZELVAR_MAKER_NAME]=${2?}; shift ;;
        --maker-year) maker[ZELVAR_MAKER_YEAR]=${2?}; shift ;;
        --web-name) maker[ZELVAR_WEB_NAME]=${2?}; shift ;;
        --web-address) maker[ZELVAR_WEB_ADDRESS]=${2?}; shift ;;
        --email) maker[ZELVAR_EMAIL]=${2?}; shift ;;
        --out) out=$(realpath -m "${2?}"); shift ;;
        --trees) linux_tree=$(realpath -m "${2?}")/linux; windows_tree=$(realpath -m "$2")/windows
                 shift ;;
        --jobs) jobs=${2?}; shift ;;
        --allow-placeholder-maker) refuse_placeholders=OFF ;;
        -h|--help) usage ;;
        *) echo "release.sh: unknown argument $1" >&2; usage ;;
    esac
    shift
done

# Every field given or reset: a tree configured before keeps no maker of an
# earlier release in its cache.
maker_options=(-DZELVAR_REFUSE_PLACEHOLDER_MAKER=$refuse_placeholders)
for variable in ZELVAR_MAKER_NAME ZELVAR_MAKER_YEAR ZELVAR_WEB_NAME ZELVAR_WEB_ADDRESS \
                ZELVAR_EMAIL; do
    if [ -n "${maker[$variable]+given}" ]; then
        maker_options+=("-D$variable=${maker[$variable]}")
    else
        maker_options+=("-U$variable")
    fi
done

bash "$root/scripts/ensure-packages.sh"

echo "== The Linux edition: $linux_tree"
cmake -S "$root" -B "$linux_tree" -G Ninja -DCMAKE_BUILD_TYPE=Release \
      -DZELVAR_BUILD_TESTS=OFF -DZELVAR_BUILD_BENCHMARKS=OFF "${maker_options[@]}" >/dev/null
cmake --build "$linux_tree" --parallel "$jobs"
rm -f "$linux_tree"/zelvar_*.deb
# CPack strips the program (CPACK_STRIP_FILES).
(cd "$linux_tree" && cpack -G DEB -B "$linux_tree" >/dev/null)

echo "== The Windows edition: $windows_tree"
cmake -S "$root" -B "$windows_tree" -G Ninja \
      -DCMAKE_TOOLCHAIN_FILE="$root/cmake/toolchain-mingw-w64-x86_64.cmake" \
      -DCMAKE_BUILD_TYPE=Release -DZELVAR_BUILD_TESTS=OFF -DCMAKE_EXE_LINKER_FLAGS_RELEASE=-s \
      "${maker_options[@]}" >/dev/null
cmake --build "$windows_tree" --parallel "$jobs" --target windows_packages

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$linux_tree/CMakeCache.txt")
architecture=$(dpkg --print-architecture)
packages=("zelvar_${version}_${architecture}.deb" "zelvar-$version-setup.exe"
          "zelvar-$version-windows-x64.zip")
mkdir -p "$out"
rm -f "$out"/zelvar_*.deb "$out"/zelvar-*-setup.exe "$out"/zelvar-*-windows-x64.zip \
      "$out/SHA256SUMS"
cp "$linux_tree/${packages[0]}" "$out/"
cp "$windows_tree/packages/${packages[1]}" "$windows_tree/packages/${packages[2]}" "$out/"
(cd "$out" && sha256sum "${packages[@]}" > SHA256SUMS)

# What the trees were given, which the packages must carry.
cached() {
    sed -n "s/^$1:STRING=//p" "$linux_tree/CMakeCache.txt"
}
echo "== Checking the packages in $out"
PYTHONDONTWRITEBYTECODE=1 /usr/bin/python3 "$root/scripts/check-release.py" "$out" \
    --version "$version" --maker-name "$(cached ZELVAR_MAKER_NAME)" \
    --maker-year "$(cached ZELVAR_MAKER_YEAR)" --web-address "$(cached ZELVAR_WEB_ADDRESS)" \
    --email "$(cached ZELVAR_EMAIL)" --source "$root" --scratch "$windows_tree"
echo "The packages to hand out: $out"
