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
"$runner" ./logic_probe.exe exe-dir 'Z:\tmp\iruvr-long-path.out' 2>/dev/null || true
got=$(cat /tmp/iruvr-long-path.out)
rm -f /tmp/iruvr-long-path.out
want="Z:$(printf '%s' "$deep" | tr '/' '\\')"
if [ "$got" != "$want" ]; then
  echo "ExeDir read ${#got} characters: '$got', want '$want'"
  exit 1
fi
echo "ExeDir read all ${#got} characters"
