#!/usr/bin/env bash
# The Windows build (mingw-w64 against our Qt for Windows) and every suite under Wine, in the build tree's
# throwaway prefix. scripts/test.sh runs it on an X display of its own; the tests that start the program as a
# player would (the real windows platform plugin) need one, the others use the offscreen platform.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)

cmake --preset mingw >/dev/null
prefix="$PWD/build/mingw/wineprefix"
export WINEPREFIX="$prefix" WINEDEBUG=-all
mkdir -p "$prefix"
# One persistent server for the whole run, or every test waits for a new one. Its service processes inherit the
# first caller's outputs: give them nothing to hold open.
# A server already running for this prefix is someone else's: use it and leave it running.
if wineserver -p 2>/dev/null; then trap 'WINEPREFIX="$prefix" wineserver -k 2>/dev/null || true' EXIT; fi
wine cmd /c exit </dev/null >/dev/null 2>&1 || true
cmake --build --preset mingw -j "$jobs"
# The Windows data folders are shared by the prefix: one test at a time. Under heavy load Wine has been seen to
# fail a program's start within milliseconds and without a word; such a test gets one more try.
ctest --preset mingw -j 1 --repeat until-pass:2
