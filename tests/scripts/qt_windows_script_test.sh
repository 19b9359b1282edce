#!/usr/bin/env bash
# scripts/qt-windows.sh without a network: a failure names its stage and leaves no install taken as whole; a
# half-finished install is never reused; a complete one is reused at once. The cache path has spaces.
# Usage: qt_windows_script_test.sh SOURCE_DIR
set -uo pipefail
script="$1/scripts/qt-windows.sh"
box=$(mktemp -d)
trap 'rm -rf "$box"' EXIT
export XDG_CACHE_HOME="$box/cache with spaces"
export IRU_VR_DEBIAN_MIRROR=http://127.0.0.1:9/debian  # nothing listens there
fail() { echo "FAIL: $*"; exit 1; }

prefix=$(bash "$script" --prefix)
case "$prefix" in "$XDG_CACHE_HOME"/iru-vr/qt-6.4.2-mingw-w64-*) ;; *) fail "prefix $prefix outside the cache";; esac

# A half-finished install from an earlier run: files, but no mark.
mkdir -p "$prefix/bin"
echo stale >"$prefix/bin/Qt6Core.dll"
out=$(bash "$script" 2>&1); code=$?
[ "$code" -ne 0 ] || fail "a failed download exited 0"
grep -q "FAILED at stage 'download'" <<<"$out" || fail "no stage named: $out"
grep -q "ready in" <<<"$out" && fail "a failed build said ready: $out"
[ ! -e "$prefix/bin/Qt6Core.dll" ] || fail "the half-finished install was kept"
[ ! -e "$prefix/.iru-vr-complete" ] || fail "a failed build left the complete mark"

# A complete install is reused at once: no download is tried.
mkdir -p "$prefix"
echo "qt6-base test" >"$prefix/.iru-vr-complete"
out=$(bash "$script" 2>&1) || fail "a complete install was not reused: $out"
[ "$out" = "qt-windows: ready in $prefix" ] || fail "unexpected output for a complete install: $out"
echo "qt-windows.sh: failures name their stage, half installs are rebuilt, complete ones reused"
