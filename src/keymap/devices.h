// SPDX-License-Identifier: MIT
// The devices a .binds file names, told by the short names players know them by, and each control written as a
// player reads it on the device.
#pragma once

#include <QString>

#include "keymap/binds_reader.h"

namespace iruvr::keymap {

enum class DeviceKind { keyboard, mouse, gamepad, stick, throttle, hotas, pedals, headTracker, vjoy, touch, other };

struct DeviceInfo {
  QString name;  // "VKB Gladiator NXT", "Xbox 手柄", "VKB 设备 231D0999", "未知设备 00010001"
  QString id;    // the game's own string, for small print
  DeviceKind kind = DeviceKind::other;
};

// The game's device name ("T16000M", "SaitekX56Joystick") or its 8 hex digits of vendor and product id, in
// either case.
DeviceInfo DescribeDevice(const QString& device);

// The device's name, numbered "#1", "#2" in DeviceIndex order when the file binds two devices of that name;
// vJoy by its own numbering, "vJoy 1" for DeviceIndex 0.
QString DeviceLabel(const BindsFile& binds, const Input& input);

// The control alone: "A 键", "左 Alt", "右扳机", "按钮 5", "X 轴 +", "POV1 上", "鼠标左键".
QString KeyText(const Input& input);

}  // namespace iruvr::keymap
