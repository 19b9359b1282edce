// SPDX-License-Identifier: MIT
#include "keymap/binds_compare.h"

#include <QStringList>
#include <algorithm>
#include <map>

#include "keymap/commands.h"
#include "keymap/devices.h"

namespace iruvr::keymap {
namespace {

bool OnKeyboardOrMouse(const Input& in) {
  const DeviceKind kind = DescribeDevice(in.device).kind;
  return kind == DeviceKind::keyboard || kind == DeviceKind::mouse;
}

bool SameDevice(const Input& a, const Input& b) {
  return a.device.compare(b.device, Qt::CaseInsensitive) == 0 &&
         std::max(0, a.deviceIndex) == std::max(0, b.deviceIndex);
}

// A file that binds nothing: every device goes by its plain name.
const BindsFile& NoFile() {
  static const BindsFile none;
  return none;
}

QStringList TextsOf(const BindsFile& binds, const QString& command) {
  QStringList out;
  for (const Binding& b : binds.bindings)
    if (b.command == command) out << BindingText(binds, b);
  out.sort();
  return out;
}

QString Joined(const QStringList& texts) {
  return texts.isEmpty() ? QStringLiteral("未绑定") : texts.join(QStringLiteral(" / "));
}

}  // namespace

QString InputText(const Input& input) {
  if (OnKeyboardOrMouse(input)) return KeyText(input);
  return DeviceLabel(NoFile(), input) + u' ' + KeyText(input);
}

QString BindingText(const Binding& binding) {
  return BindingText(NoFile(), binding);
}

QString BindingText(const BindsFile& binds, const Binding& binding) {
  QStringList parts;
  const Input* previous = nullptr;
  const auto add = [&](const Input& in) {
    QString key = KeyText(in);
    // Inside a combination "A" reads plainer than "A 键".
    if (!binding.modifiers.empty() && key.endsWith(QStringLiteral(" 键"))) key.chop(2);
    const bool named = !OnKeyboardOrMouse(in) && !(previous && SameDevice(*previous, in));
    parts << (named ? DeviceLabel(binds, in) + u' ' + key : key);
    previous = &in;
  };
  for (const Input& m : binding.modifiers) add(m);
  add(binding.input);
  QString text = parts.join(QStringLiteral(" + "));
  if (binding.axis && binding.inverted) text += QStringLiteral("（反向）");
  return text;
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
    out.push_back({command, CommandLabel(command), Joined(ours), Joined(theirs)});
  }
  return out;
}

}  // namespace iruvr::keymap
