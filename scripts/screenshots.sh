#!/usr/bin/env bash
# Regenerates the README's screenshots (docs/screenshots/) from the program's own screenshot run, against a demo
# game folder with the official presets installed, in a throwaway home so no one's own state shows.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/linux-program.sh
source scripts/lib/pages.sh
# The kneeboard page is drawn by the developer tool beside the program.
cmake --build --preset linux --target iruvr_kneeboard_pages >/dev/null

# The pictures show the game folder's and the data files' paths. They lie in a private box, reached through a
# link of a fixed name, so the paths shown stay the same from run to run; only the link has that name. One run at
# a time holds it: a link no run holds is one a killed run left.
box=$(mktemp -d "${TMPDIR:-/tmp}/iru-vr-screenshots.XXXXXX")
on_exit rm -rf "$box"
shown=/tmp/iru-vr-screenshots
exec 9>>"$shown.lock"
flock -n 9 || { echo "screenshots: waiting for another run to release $shown"; flock 9; }
if [ -L "$shown" ]; then rm -f "$shown"; fi
ln -sT "$box" "$shown" || { echo "screenshots: $shown is not ours to use: move it away and run again" >&2; exit 1; }
on_exit rm -f "$shown"

export HOME="$shown/home" XDG_CONFIG_HOME="$shown/home/.config" XDG_STATE_HOME="$shown/home/.local/state"
export XDG_DATA_HOME="$shown/home/.local/share" IRU_VR_IRU_HOME="$shown/no-iru" QT_QPA_PLATFORM=offscreen
export IRU_VR_GAME_DIR="$shown/SteamLibrary/steamapps/common/Elite Dangerous"
mkdir -p "$HOME" "$IRU_VR_GAME_DIR/Products/elite-dangerous-odyssey-64/ControlSchemes"
./build/linux/iru-vr --install-binds >/dev/null 2>&1
# The player's side: a pilot's own edit of the keyboard preset in use for ship and SRV, and a backup of the
# gamepad preset left by an install over an edited file.
export IRU_VR_BINDINGS_DIR="$shown/home/Bindings"
mkdir -p "$IRU_VR_BINDINGS_DIR"
/usr/bin/python3 - resources/binds/iru-vr-keyboard-mouse.binds "$IRU_VR_BINDINGS_DIR/Custom.4.0.binds" <<'PY'
import sys
text = open(sys.argv[1], encoding="utf-8", newline="").read().replace('PresetName="IRU-VR 键鼠"', 'PresetName="Custom"')
for command, old, new in (("<YawLeftButton>", 'Key="Key_A"', 'Key="Key_Q"'), ("<UseBoostJuice>", 'Key="Key_Tab"', 'Key="Key_LeftAlt"')):
    at = text.index(old, text.index(command))
    text = text[:at] + new + text[at + len(old):]
open(sys.argv[2], "w", encoding="utf-8", newline="").write(text)
PY
printf 'IRU-VR 手柄\r\nCustom\r\nCustom\r\nIRU-VR 键鼠\r\n' >"$IRU_VR_BINDINGS_DIR/StartPreset.4.start"
schemes="$IRU_VR_GAME_DIR/Products/elite-dangerous-odyssey-64/ControlSchemes"
echo "<!-- the pilot's own edit -->" >"$schemes/iru-vr-gamepad.binds"
./build/linux/iru-vr --install-binds >/dev/null 2>&1

out=docs/screenshots
mkdir -p "$out"
for name in "${iruvr_pages[@]}"; do
  ./build/linux/iru-vr --shot "$out/$name.png" --page "$name"
  echo "screenshots: $out/$name.png"
done
# The whole bindings page, down to the player's presets and the backups.
./build/linux/iru-vr --shot "$out/bindings-full.png" --page bindings --height 2250
echo "screenshots: $out/bindings-full.png"
# One kneeboard page: the demo pilot's ship part, as the program draws it for the headset.
cp "$IRU_VR_BINDINGS_DIR/Custom.4.0.binds" "$shown/Custom.binds"
./build/linux/iruvr_kneeboard_pages "$shown/Custom.binds" "$shown/kneeboard" build/linux/resources/fonts >/dev/null
cp "$shown/kneeboard/ship-1.png" "$out/kneeboard-ship.png"
echo "screenshots: $out/kneeboard-ship.png"
