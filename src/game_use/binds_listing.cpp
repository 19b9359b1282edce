// SPDX-License-Identifier: MIT
#include "game_use/binds_listing.h"

#include <algorithm>
#include <vector>

#include "detect/game_locator.h"
#include "game_use/command_part.h"
#include "keymap/binds_compare.h"
#include "keymap/commands.h"
#include "keymap/devices.h"
#include "platform/os.h"
#include "platform/paths.h"
#include "presets/manifest.h"
#include "qtext/qtext.h"

namespace iruvr {
namespace {

using keymap::Binding;
using keymap::BindsFile;
using keymap::Input;

// Commands in the order of their groups, unknown ones last.
int GroupOrder(const QString& command) {
  const auto info = keymap::FindCommand(command);
  return info ? static_cast<int>(info->group) : 1 << 16;
}
QString GroupText(const QString& command) {
  const auto info = keymap::FindCommand(command);
  return info ? keymap::GroupName(info->group) : keymap::GroupName(keymap::Group::misc);
}
QString Label(const QString& command) {
  return keymap::CommandLabel(command);
}
QString DeviceText(const BindsFile& file, const Input& input) {
  return keymap::DeviceLabel(file, input);
}
QString ControlText(const Input& input) {
  return keymap::KeyText(input);
}

constexpr const char* kPartWords[kSlotCount] = {"通用", "飞船", "SRV", "步行"};

// The file the game loads for a part: the player's own or the game's as found, ours as installed.
std::wstring FileOf(const SlotUse& part, const std::wstring& gameDir) {
  if (part.kind != PresetKind::ours) return part.path;
  const BindsPreset* preset = PresetByName(ToU8(part.name));
  if (!preset) return {};
  if (const std::wstring schemes = ControlSchemesDir(gameDir); !schemes.empty()) {
    const std::wstring installed = PathJoin(schemes, Wide(preset->file));
    if (os::Attributes(installed) == os::Attr::file) return installed;
  }
  return ShippedFile(*preset);
}

// A field never holds the separators of the lines.
QString Field(QString text) {
  for (const QChar c : {u'\t', u'\r', u'\n'}) text.replace(c, u' ');
  return text;
}

// "左 Alt + A", a modifier on another device named before its control; "（反向）" after an inverted axis.
QString KeysText(const BindsFile& file, const Binding& b) {
  QStringList keys;
  for (const Input& m : b.modifiers)
    keys << (m.device == b.input.device && m.deviceIndex == b.input.deviceIndex
                 ? ControlText(m)
                 : DeviceText(file, m) + u' ' + ControlText(m));
  keys << ControlText(b.input);
  return keys.join(QStringLiteral(" + ")) + (b.inverted ? QStringLiteral("（反向）") : QString());
}

QString Line(Slot part, const BindsFile& file, const Binding& b) {
  const QStringList fields = {U8(kPartWords[static_cast<std::size_t>(part)]), GroupText(b.command), Label(b.command),
                              DeviceText(file, b.input), KeysText(file, b)};
  QStringList clean;
  for (const QString& f : fields) clean << Field(f);
  return clean.join(u'\t');
}

}  // namespace

BindsListing ListBindings(const GameUse& use, const std::wstring& gameDir) {
  BindsListing out;
  for (std::size_t i = 0; i < kSlotCount; ++i) {
    const Slot part = static_cast<Slot>(i);
    const SlotUse& slot = use.parts[i];
    const QString word = U8(kPartWords[i]);
    const std::wstring path = FileOf(slot, gameDir);
    if (slot.name.isEmpty() || path.empty()) {
      out.notes.push_back({word + QStringLiteral(" 未找到绑定文件") +
                           (slot.name.isEmpty() ? QString() : QStringLiteral("：") + slot.name)});
      continue;
    }
    const BindsFile file = keymap::ReadBinds(FromWide(path));
    if (!file.error.isEmpty()) {
      out.notes.push_back({word + QStringLiteral(" 的绑定文件无法读取：") + FromWide(path) + QStringLiteral("（") +
                               file.error + (file.detail.isEmpty() ? QString() : u' ' + file.detail) +
                               QStringLiteral("）"),
                           true});
      continue;
    }
    out.notes.push_back(
        {word + QStringLiteral(" 使用 ") + slot.name + QStringLiteral("：") + FromWide(path) +
         (file.unreadable > 0 ? QStringLiteral("（%1 项绑定无法识别）").arg(file.unreadable) : QString())});
    std::vector<const Binding*> mine;
    for (const Binding& b : file.bindings)
      if (CommandPart(b.command) == part) mine.push_back(&b);
    std::stable_sort(mine.begin(), mine.end(), [](const Binding* a, const Binding* b) {
      return GroupOrder(a->command) < GroupOrder(b->command);
    });
    for (const Binding* b : mine) out.lines << Line(part, file, *b);
  }
  return out;
}

}  // namespace iruvr
