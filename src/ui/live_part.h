// SPDX-License-Identifier: MIT
// The game's live state in the window's words: which of the four binding parts is in use, and the game chip's
// text.
#pragma once

#include <QString>
#include <optional>

#include "live/status_watcher.h"
#include "presets/player_bindings.h"

namespace iruvr::ui {

// The part whose bindings the game uses now: a fighter flies with the ship's; none in the menu or without a state.
std::optional<Slot> SlotInUse(const LiveView& view);

// "游戏运行中 · SRV"; the part only when the game tells one.
QString GameChipText(bool running, const LiveView& view);

}  // namespace iruvr::ui
