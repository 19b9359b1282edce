#!/usr/bin/env bash
# Builds the Windows program and its zip: build/mingw/IRU-VR-<version>-win64.zip, the program laid out as a
# Windows user unpacks it (iru-vr.exe with its Qt and runtime DLLs, plugins and resources).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/qt-windows.sh
cmake --preset mingw >/dev/null
# The keymap pictures are drawn at build time by the Windows tool itself, under Wine in the build's own prefix.
export WINEPREFIX="$PWD/build/mingw/wineprefix" WINEDEBUG=-all
mkdir -p "$WINEPREFIX"
# A server already running for this prefix is someone else's: use it and leave it running.
if wineserver -p 2>/dev/null; then trap 'wineserver -k 2>/dev/null || true' EXIT; fi
wine cmd /c exit </dev/null >/dev/null 2>&1 || true
cmake --build --preset mingw --target iru-vr -j "$(nproc)"
(cd build/mingw && cpack -G ZIP >/dev/null)
ls -1 "$PWD"/build/mingw/IRU-VR-*-win64.zip
