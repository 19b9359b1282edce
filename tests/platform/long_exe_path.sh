#!/bin/sh
# Wine cannot start a program whose Windows path passes 260 characters from inside Wine, but it can from the
# host: so the long-path read of the executable's own path is checked from here.
# Usage: long_exe_path.sh PROBE.exe WINE_RUNNER
set -eu
probe=$1 runner=$2
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
deep=$root
while [ ${#deep} -lt 300 ]; do deep=$deep/dddddddddddddddddddddddddddddddddddddddd; done
mkdir -p "$deep"
cp "$probe" "$deep/"
cd "$deep"
# The answer goes into the test's own folder: a fixed name in /tmp would be shared with any other run.
"$runner" "./$(basename "$probe")" exe-dir "Z:$(printf '%s' "$root/out" | tr '/' '\\')" 2>/dev/null || true
got=$(cat "$root/out")
want="Z:$(printf '%s' "$deep" | tr '/' '\\')"
if [ "$got" != "$want" ]; then
  echo "ExeDir read ${#got} characters: '$got', want '$want'"
  exit 1
fi
echo "ExeDir read all ${#got} characters"
