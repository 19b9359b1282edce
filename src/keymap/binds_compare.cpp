// SPDX-License-Identifier: MIT
#include "keymap/binds_compare.h"

#include <QStringList>
#include <algorithm>
#include <map>

#include "keymap/commands.h"
#include "keymap/keymap.h"
#include "qtext/qtext.h"

namespace iruvr::keymap {
namespace {

// "Joy_5" → "按钮 5", "Joy_XAxis" → "X 轴", "Joy_POV1Up" → "POV1 上"; anything else as the game spells it.
QString JoystickKeyText(const QString& key) {
  if (!key.startsWith(u"Joy_")) return key;
  const QString bare = key.mid(4);
  bool number = false;
  bare.toInt(&number);
  if (number) return QStringLiteral("按钮 ") + bare;
  if (bare.endsWith(u"Axis")) return bare.chopped(4) + QStringLiteral(" 轴");
  static const std::pair<const char*, const char*> kPov[] = {
      {"Up", "上"}, {"Down", "下"}, {"Left", "左"}, {"Right", "右"}};
  for (const auto& [suffix, word] : kPov)
    if (bare.startsWith(u"POV") && bare.endsWith(QLatin1String(suffix)))
      return bare.chopped(static_cast<qsizetype>(qstrlen(suffix))) + u' ' + U8(word);
  return bare;
}

QStringList TextsOf(const BindsFile& binds, const QString& command) {
  QStringList out;
  for (const Binding& b : binds.bindings)
    if (b.command == command) out << BindingText(b);
  out.sort();
  return out;
}

QString Joined(const QStringList& texts) {
  return texts.isEmpty() ? QStringLiteral("未绑定") : texts.join(QStringLiteral(" / "));
}

}  // namespace

QString InputText(const Input& input) {
  const QString& d = input.device;
  if (d == u"Keyboard") return KeyboardKeyName(input);
  if (d == u"Mouse") return QStringLiteral("鼠标 ") + KeyboardKeyName(input);
  if (d == u"GamePad") return QStringLiteral("手柄 ") + GamepadButtonName(input);
  if (d == u"SaitekX56Joystick") return QStringLiteral("X56 摇杆 ") + JoystickKeyText(input.key);
  if (d == u"SaitekX56Throttle") return QStringLiteral("X56 油门 ") + JoystickKeyText(input.key);
  if (d == u"vJoy")
    return QStringLiteral("vJoy %1 ").arg(std::max(0, input.deviceIndex) + 1) + JoystickKeyText(input.key);
  return d + u' ' + JoystickKeyText(input.key);
}

QString BindingText(const Binding& binding) {
  QStringList parts;
  for (const Input& m : binding.modifiers) parts << InputText(m);
  parts << InputText(binding.input);
  return parts.join(QStringLiteral(" + "));
}

std::vector<CommandDifference> CompareBinds(const BindsFile& preset, const BindsFile& player) {
  QStringList order;
  for (const BindsFile* file : {&preset, &player})
    for (const Binding& b : file->bindings)
      if (!order.contains(b.command)) order << b.command;
  std::vector<CommandDifference> out;
  for (const QString& command : order) {
    const QStringList ours = TextsOf(preset, command), theirs = TextsOf(player, command);
    if (ours == theirs) continue;
    const auto info = FindCommand(command);
    out.push_back({command, info ? info->label : command, Joined(ours), Joined(theirs)});
  }
  return out;
}

}  // namespace iruvr::keymap
