#!/usr/bin/env bash
# Sets up, builds and starts IRU-VR on a demo game folder (or the game named by IRU_VR_GAME_DIR). Without a
# display it says so and saves a screenshot of each of the six pages instead. Extra arguments go to the program.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/linux-program.sh
source scripts/lib/pages.sh

if [ -z "${IRU_VR_GAME_DIR:-}" ]; then
  demo="$PWD/build/demo-game/Elite Dangerous"
  mkdir -p "$demo/Products/elite-dangerous-odyssey-64/ControlSchemes"
  export IRU_VR_GAME_DIR="$demo"
  echo "run: demo game folder $IRU_VR_GAME_DIR (set IRU_VR_GAME_DIR to use a real installation)"
fi

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  out="$PWD/build/screenshots"
  echo "run: no display here, so IRU-VR cannot open its window; saving a screenshot of each page to $out instead"
  mkdir -p "$out"
  for i in "${!iruvr_pages[@]}"; do
    file="$out/page-$i-${iruvr_pages[$i]}.png"
    QT_QPA_PLATFORM=offscreen ./build/linux/iru-vr --shot "$file" --page "${iruvr_pages[$i]}" "$@"
    echo "run: $file"
  done
  exit 0
fi
# Not exec: the private runtime folder is removed when the program ends.
./build/linux/iru-vr "$@"
