#!/usr/bin/env bash
# Builds the program and starts it. Installs missing Debian packages first.
# Without a display it runs a trial on a private virtual desktop instead: the
# main window is photographed and the program ended through its "Koniec".
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="$root/build/release"

bash "$root/scripts/build-tree.sh" release -- \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZELVAR_BUILD_TESTS=OFF -DZELVAR_BUILD_BENCHMARKS=OFF

program="$build/app/zelvar"
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
    exec "$program"
fi

screenshot="$build/zelvar-main-window.png"
echo "No display: starting Zelvar on a virtual X server (Xvfb), with a private"
echo "session bus and no system bus, so that it cannot power this machine off."
/usr/bin/python3 "$root/scripts/headless_trial.py" "$program" "$screenshot"
echo "Screenshot of the main window: $screenshot"
