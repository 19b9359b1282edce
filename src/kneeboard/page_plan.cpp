// SPDX-License-Identifier: MIT
#include "kneeboard/page_plan.h"

#include <map>

#include "detect/game_locator.h"
#include "keymap/binds_reader.h"
#include "kneeboard/page_names.h"
#include "platform/os.h"
#include "platform/paths.h"
#include "presets/manifest.h"
#include "qtext/qtext.h"

namespace iruvr::kneeboard {
namespace {

constexpr const char* kKeyboardMouseId = "keyboard-mouse";

// Ours as the game loads it: installed in ControlSchemes, else the shipped copy, which is what would be installed.
std::wstring OursFile(const BindsPreset& preset, const std::wstring& gameDir) {
  if (const std::wstring schemes = ControlSchemesDir(gameDir); !schemes.empty()) {
    const std::wstring installed = PathJoin(schemes, Wide(preset.file));
    if (os::Attributes(installed) == os::Attr::file) return installed;
  }
  return ShippedFile(preset);
}

const BindsPreset* KeyboardMouse() {
  for (const BindsPreset& p : BindsPresets())
    if (p.id == kKeyboardMouseId) return &p;
  return BindsPresets().empty() ? nullptr : &BindsPresets().front();
}

}  // namespace

QString PartTitle(Slot part) {
  static constexpr const char* kTitles[kSlotCount] = {"通用", "飞船", "SRV", "步行"};
  return U8(kTitles[static_cast<std::size_t>(part)]);
}

PartFile FileOfPart(const SlotUse& part, const std::wstring& gameDir) {
  switch (part.kind) {
    case PresetKind::player:
      return {part.path, QStringLiteral("玩家自定义：") + part.name};
    case PresetKind::game:
      return {part.path, QStringLiteral("游戏预设：") + part.name};
    case PresetKind::ours:
      if (const BindsPreset* preset = PresetByName(ToU8(part.name)))
        return {OursFile(*preset, gameDir), QStringLiteral("IRU-VR 预设：") + part.name};
      break;
    case PresetKind::missing:
      break;
  }
  return {};
}

PartFile StandInFile(const GameUse& use, const QString& why) {
  const BindsPreset* preset = nullptr;
  for (const SlotUse& s : use.parts)
    if (s.kind == PresetKind::ours && (preset = PresetByName(ToU8(s.name)))) break;
  if (!preset) preset = KeyboardMouse();
  if (!preset) return {{}, QStringLiteral("未找到绑定文件（") + why + QStringLiteral("）")};
  // As shipped: an installed copy may be the very file that could not be read.
  return {ShippedFile(*preset),
          QStringLiteral("IRU-VR 预设：") + U8(preset->presetName) + QStringLiteral("（") + why + QStringLiteral("）")};
}

PartSheets ReadPartSheets(const GameUse& use, const std::wstring& gameDir) {
  // The four parts often name one file, and every stand-in is the same preset.
  std::map<std::wstring, keymap::BindsFile> read;
  const auto binds = [&read](const std::wstring& path) -> const keymap::BindsFile& {
    auto it = read.find(path);
    if (it == read.end()) it = read.emplace(path, keymap::ReadBinds(FromWide(path))).first;
    return it->second;
  };
  PartSheets out;
  for (std::size_t i = 0; i < kSlotCount; ++i) {
    const Slot part = static_cast<Slot>(i);
    const SlotUse& slot = use.parts[i];
    PartFile file = FileOfPart(slot, gameDir);
    if (file.path.empty() || !binds(file.path).error.isEmpty()) {
      const QString why =
          file.path.empty() ? QStringLiteral("未找到玩家的绑定") : slot.name + QStringLiteral(" 无法读取");
      file = StandInFile(use, why);
    }
    const keymap::BindsFile empty;
    out[i] = SheetOf(file.path.empty() ? empty : binds(file.path), part, PartTitle(part), file.source);
  }
  return out;
}

std::vector<PlannedPage> PlanPages(const PartSheets& parts, std::optional<Slot> current) {
  std::vector<PlannedPage> out;
  Sheet first = parts[static_cast<std::size_t>(current.value_or(Slot::ship))];
  if (current) {
    first.title = QStringLiteral("当前：") + PartTitle(*current);
    first.live = true;
  }
  out.push_back({kCurrentStem, std::move(first)});
  for (std::size_t i = 0; i < kSlotCount; ++i) out.push_back({kPageStems[i + 1], parts[i]});
  return out;
}

}  // namespace iruvr::kneeboard
