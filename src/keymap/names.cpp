// SPDX-License-Identifier: MIT
// What the pictures and sheets call a control or a device that no picture of its own names.
#include <QRegularExpression>
#include <algorithm>

#include "keymap/devices.h"
#include "keymap/keymap.h"

namespace iruvr::keymap {

QString ControlName(const Input& input) {
  if (input.device == u"Keyboard") return KeyboardKeyName(input);
  if (input.device == u"Mouse") return MouseButtonName(input);
  if (PadFamilyOf(input.device) != PadFamily::none) return GamepadButtonName(input);
  if (IsX56Stick(input.device) || IsX56Throttle(input.device)) {
    const QString named = X56ControlName(input);
    if (!named.isEmpty()) return named;
  }
  return KeyText(input);
}

QString DeviceTitle(const BindsFile& binds, const DeviceRef& d) {
  if (d.device == u"Keyboard") return QStringLiteral("键盘");
  if (d.device == u"Mouse") return QStringLiteral("鼠标");
  return DeviceLabel(binds, Input{d.device, d.deviceIndex, QString()});
}

}  // namespace iruvr::keymap
