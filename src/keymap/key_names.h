// SPDX-License-Identifier: MIT
// The names behind KeyText: one family of the game's key names each, given without its prefix ("Key_",
// "GamePad_", "Joy_"…) and without the "Pos_"/"Neg_" of an axis half.
#pragma once

#include <QString>

namespace iruvr::keymap {

enum class PadStyle { xbox, playStation };

struct KeyName {
  QString text;
  bool saysHalf = false;  // the text already tells which half of the axis ("滚轮上", a trigger's pull)
};

KeyName KeyboardName(const QString& bare);             // "A" → "A 键", "LeftAlt" → "左 Alt"
KeyName MouseName(const QString& bare, int half);      // "1" → "鼠标左键", "ZAxis" with half 1 → "滚轮上"
KeyName PadName(const QString& bare, PadStyle style);  // "FaceDown" → "A 键" or "×", "LThumb" → "左摇杆按下"
KeyName TouchName(const QString& bare);                // an Oculus Touch: "HandTriggerLeft" → "左握把键"
KeyName JoystickName(const QString& bare);           // "5" → "按钮 5", "UAxis" → "U 轴", "POV1Up" → "POV1 上"
KeyName PlayStationButtonName(const QString& bare);  // a Sony pad read as a joystick: "2" → "×", "ZAxis" → "右摇杆 X"

}  // namespace iruvr::keymap
