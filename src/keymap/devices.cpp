// SPDX-License-Identifier: MIT
#include "keymap/devices.h"

#include <QRegularExpression>
#include <algorithm>
#include <set>

#include "keymap/device_table.h"
#include "keymap/key_names.h"
#include "qtext/qtext.h"

namespace iruvr::keymap {
namespace {

// Returns a pointer into the table, or null when no row has the whole key; letter case does not
// count.
const KnownDevice* Find(std::span<const KnownDevice> table, QStringView key) {
  const auto it = std::find_if(table.begin(), table.end(), [&](const KnownDevice& d) {
    return key.compare(QLatin1String(d.key), Qt::CaseInsensitive) == 0;
  });
  return it == table.end() ? nullptr : &*it;
}

bool IsHexId(const QString& device) {
  static const QRegularExpression kHex(QStringLiteral("^[0-9A-Fa-f]{8}$"));
  return kHex.match(device).hasMatch();
}

// Sony's pads, which the game names or writes by id, with their own button marks.
bool IsPlayStationPad(const QString& device) {
  for (const char* name : {"DualShock4", "DS4", "Playstation3Controller"})
    if (device.compare(QLatin1String(name), Qt::CaseInsensitive) == 0) return true;
  // The id check keeps out a device name that merely begins with 054C.
  return IsHexId(device) && device.startsWith(u"054C", Qt::CaseInsensitive);
}

bool SameDevice(const Input& a, const Input& b) {
  return a.device.compare(b.device, Qt::CaseInsensitive) == 0;
}

}  // namespace

DeviceInfo DescribeDevice(const QString& device) {
  if (const KnownDevice* named = Find(GameNamedDevices(), device)) return {U8(named->name), device, named->kind};
  // Past this line the string is eight hex digits, so the first four taken below are a whole
  // vendor id.
  if (!IsHexId(device)) return {device.isEmpty() ? QStringLiteral("未知设备") : device, device, DeviceKind::other};
  if (const KnownDevice* product = Find(Products(), device)) return {U8(product->name), device, product->kind};
  if (const KnownDevice* vendor = Find(Vendors(), QStringView(device).left(4)))
    return {U8(vendor->name) + u' ' + device, device, vendor->kind};
  return {QStringLiteral("未知设备 ") + device, device, DeviceKind::other};
}

QString DeviceLabel(const BindsFile& binds, const Input& input) {
  const DeviceInfo info = DescribeDevice(input.device);
  if (info.kind == DeviceKind::vjoy) return QStringLiteral("vJoy %1").arg(std::max(0, input.deviceIndex) + 1);
  // An absent DeviceIndex is the first device of that name.
  std::set<int> indices;
  for (const Binding& b : binds.bindings) {
    if (SameDevice(b.input, input)) indices.insert(std::max(0, b.input.deviceIndex));
    // A device used only for modifiers counts too, so it is still numbered apart from its twin.
    for (const Input& m : b.modifiers)
      if (SameDevice(m, input)) indices.insert(std::max(0, m.deviceIndex));
  }
  // The input's own index goes in even if no binding holds it, so the find below cannot miss.
  indices.insert(std::max(0, input.deviceIndex));
  if (indices.size() < 2) return info.name;
  // The number is the rank among the indices in use, not the index itself: with 0 and 3 bound,
  // index 3 reads "#2".
  const auto position = std::distance(indices.begin(), indices.find(std::max(0, input.deviceIndex)));
  return info.name + QStringLiteral(" #") + QString::number(position + 1);
}

QString KeyText(const Input& input) {
  QString key = input.key;
  // "Pos_"/"Neg_" name one half of an axis used as a button (the game writes "neg_" too).
  int half = 0;
  if (key.startsWith(u"Pos_", Qt::CaseInsensitive)) half = 1, key = key.mid(4);
  if (key.startsWith(u"Neg_", Qt::CaseInsensitive)) half = -1, key = key.mid(4);
  // Cuts the prefix off `key` only when it matches, so a failed try leaves the key whole for the
  // next one in the chain.
  const auto take = [&key](QStringView prefix) {
    if (!key.startsWith(prefix, Qt::CaseInsensitive)) return false;
    key = key.mid(prefix.size());
    return true;
  };
  const PadStyle style = IsPlayStationPad(input.device) ? PadStyle::playStation : PadStyle::xbox;
  KeyName name;
  if (take(u"Key_"))
    name = KeyboardName(key);
  else if (take(u"Mouse_"))
    name = MouseName(key, half);
  else if (take(u"GamePad_") || take(u"Pad_"))
    name = PadName(key, style);
  else if (take(u"OculusTouch_"))
    name = TouchName(key);
  else if (take(u"Joy_"))
    name = style == PadStyle::playStation ? PlayStationButtonName(key) : JoystickName(key);
  else
    return input.key;
  // Some names already tell which half is meant; the others get a sign, so the positive half of
  // the X axis reads "X 轴 +".
  if (half == 0 || name.saysHalf) return name.text;
  return name.text + (half > 0 ? QStringLiteral(" +") : QStringLiteral(" −"));
}

}  // namespace iruvr::keymap
