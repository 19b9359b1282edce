#!/usr/bin/env bash
# Regenerates the README's screenshots (docs/screenshots/) from the program's own screenshot run, against a demo
# game folder with the official presets installed, in a throwaway home so no one's own state shows.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset linux >/dev/null
cmake --build --preset linux --target iru-vr

# A fixed place, so the game path the pictures show stays the same from run to run.
box=/tmp/iru-vr-screenshots
rm -rf "$box"
trap 'rm -rf "$box"' EXIT
export HOME="$box/home" XDG_CONFIG_HOME="$box/home/.config" XDG_STATE_HOME="$box/home/.local/state"
export XDG_DATA_HOME="$box/home/.local/share" IRU_VR_IRU_HOME="$box/no-iru" QT_QPA_PLATFORM=offscreen
export IRU_VR_GAME_DIR="$box/SteamLibrary/steamapps/common/Elite Dangerous"
mkdir -p "$HOME" "$IRU_VR_GAME_DIR/Products/elite-dangerous-odyssey-64/ControlSchemes"
./build/linux/iru-vr --install-binds >/dev/null 2>&1

out=docs/screenshots
mkdir -p "$out"
names=(overview holo bindings vr voice help)
for i in "${!names[@]}"; do
  ./build/linux/iru-vr --shot "$out/${names[$i]}.png" --page "$i"
  echo "screenshots: $out/${names[$i]}.png"
done
