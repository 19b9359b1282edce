// SPDX-License-Identifier: MIT
// What the pictures and sheets call a control or a device that no picture of its own names.
#include <QRegularExpression>
#include <algorithm>

#include "keymap/keymap.h"

namespace iruvr::keymap {
namespace {

// "Joy_5" → "按钮 5", "Joy_XAxis" → "X 轴", "Pos_Joy_ZAxis" → "Z 轴 +", "Joy_POV1Up" → "POV1 ↑".
QString JoystickKeyName(const QString& key) {
  QString bare = key, sign;
  if (bare.startsWith(u"Pos_")) bare.remove(0, 4), sign = QStringLiteral(" +");
  if (bare.startsWith(u"Neg_")) bare.remove(0, 4), sign = QStringLiteral(" −");
  if (!bare.startsWith(u"Joy_")) return key;
  bare.remove(0, 4);
  bool number = false;
  bare.toInt(&number);
  if (number) return QStringLiteral("按钮 ") + bare + sign;
  if (bare.endsWith(u"Axis")) return bare.chopped(4) + QStringLiteral(" 轴") + sign;
  static const QRegularExpression pov(QStringLiteral("^(POV\\d+)(Up|Down|Left|Right)$"));
  const auto m = pov.match(bare);
  if (m.hasMatch()) {
    const QString way = m.captured(2);
    const QString arrow = way == u"Up"     ? QStringLiteral("↑")
                          : way == u"Down" ? QStringLiteral("↓")
                          : way == u"Left" ? QStringLiteral("←")
                                           : QStringLiteral("→");
    return m.captured(1) + u' ' + arrow;
  }
  return bare + sign;
}

}  // namespace

QString ControlName(const Input& input) {
  if (input.device == u"Keyboard") return KeyboardKeyName(input);
  if (input.device == u"Mouse") return MouseButtonName(input);
  if (PadFamilyOf(input.device) != PadFamily::none) return GamepadButtonName(input);
  if (IsX56Stick(input.device) || IsX56Throttle(input.device)) {
    const QString named = X56ControlName(input);
    if (!named.isEmpty()) return named;
  }
  return JoystickKeyName(input.key);
}

QString DeviceTitle(const BindsFile& binds, const DeviceRef& d) {
  const QString& name = d.device;
  if (name == u"Keyboard") return QStringLiteral("键盘");
  if (name == u"Mouse") return QStringLiteral("鼠标");
  if (name == u"vJoy") return QStringLiteral("vJoy 设备 %1").arg(std::max(0, d.deviceIndex) + 1);
  QString title = name == u"GamePad"                     ? QStringLiteral("手柄")
                  : name == u"DualShock4"                ? QStringLiteral("DualShock 4 手柄")
                  : IsX56Stick(name)                     ? QStringLiteral("X56 摇杆")
                  : IsX56Throttle(name)                  ? QStringLiteral("X56 推力杆")
                  : PadFamilyOf(name) != PadFamily::none ? QStringLiteral("PlayStation 手柄 ") + name
                                                         : name;
  // Two devices of one kind tell themselves apart by their index.
  const auto other = [&](const Input& in) { return in.device == name && in.deviceIndex != d.deviceIndex; };
  const bool twin = std::any_of(binds.bindings.begin(), binds.bindings.end(), [&](const Binding& b) {
    return other(b.input) || std::any_of(b.modifiers.begin(), b.modifiers.end(), other);
  });
  if (twin) title += QStringLiteral(" #%1").arg(std::max(0, d.deviceIndex) + 1);
  return title;
}

}  // namespace iruvr::keymap
