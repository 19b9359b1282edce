// SPDX-License-Identifier: MIT
// Which pages are drawn from which files: each part from the file the game loads for it, the part in use once
// more as the first page.
#pragma once

#include <QString>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "game_use/game_use.h"
#include "kneeboard/sheet.h"
#include "presets/player_bindings.h"

namespace iruvr::kneeboard {

using PartSheets = std::array<Sheet, kSlotCount>;

// "通用", "飞船", "SRV", "步行".
QString PartTitle(Slot part);

// Where a part's page comes from: the file and the line under the page's title that names it.
struct PartFile {
  std::wstring path;  // empty when the part has none
  QString source;     // "玩家自定义：Custom", "IRU-VR 预设：IRU-VR 键鼠", "游戏预设：KeyboardMouseOnly"
};
// The file the game loads for the part: the player's or the game's as found, ours as installed beside the game,
// else as shipped.
PartFile FileOfPart(const SlotUse& part, const std::wstring& gameDir);
// The IRU-VR preset the game would use for a part without a readable file: the one another part uses, else the
// keyboard-and-mouse preset, as shipped. Its source line says why it stands in.
PartFile StandInFile(const GameUse& use, const QString& why);

// Reads the four parts' files (each file once) into the sheets their pages show.
PartSheets ReadPartSheets(const GameUse& use, const std::wstring& gameDir);

struct PlannedPage {
  std::wstring stem;  // "3-ship": the page's file name without its number and ".png"
  Sheet sheet;
};
// The five sets in kneeboard order. The first is the part in use, marked live and titled "当前：SRV"; without a
// live state it is the ship's, as its own set.
std::vector<PlannedPage> PlanPages(const PartSheets& parts, std::optional<Slot> current);

}  // namespace iruvr::kneeboard
