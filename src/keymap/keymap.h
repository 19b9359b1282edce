// SPDX-License-Identifier: MIT
// Keymap pictures: the device drawn in the program's palette, every bound control labelled with its commands in
// Chinese. The presets' pictures at build time, the player's own file at run time.
#pragma once

#include <QImage>
#include <QRect>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "keymap/binds_reader.h"
#include "keymap/canvas.h"

namespace iruvr::keymap {

enum class Kind { keyboardMouse, gamepad, x56 };
inline constexpr Kind kKinds[] = {Kind::keyboardMouse, Kind::gamepad, Kind::x56};
std::optional<Kind> KindFromName(const QString& name);  // "keyboard-mouse", "gamepad", "x56"

// One device as a file names it: its name or id, and the index the file gives it.
struct DeviceRef {
  QString device;
  int deviceIndex = -1;
  bool operator==(const DeviceRef&) const = default;
};

// A page of a picture: one device's drawing, or a sheet.
struct Page {
  QRect rect;
  std::vector<DeviceRef> drawn;  // the devices drawn on it; none for a sheet
};

struct Keymap {
  QImage image;
  std::vector<Label> labels;
  std::vector<Page> pages;  // top to bottom
};

// The pads the gamepad picture draws, and the halves of the X56.
enum class PadFamily { none, xbox, playStation };
PadFamily PadFamilyOf(const QString& device);
bool IsX56Stick(const QString& device);
bool IsX56Throttle(const QString& device);

// Whether the picture of `kind` shows this input's device.
bool IsDrawn(Kind kind, const Input& input);

// A preset's picture, under the official heading.
Keymap DrawKeymap(Kind kind, const BindsFile& binds, const QString& title, const QString& subtitle);

// A player's own file: the pictures of the devices it binds, then a sheet of every binding no picture has a
// place for (other devices, keys the keyboard has not, more than a key cap holds).
Keymap DrawPlayerKeymap(const BindsFile& binds, const QString& title, const QString& subtitle);
// `bindings` as lines "keys  command", a box for each device, in the order of the part of the game.
inline constexpr int kSheetWidth = 2400;
Keymap DrawBindingSheet(const BindsFile& binds, const std::vector<const Binding*>& bindings, const Heading& heading,
                        int width = kSheetWidth);

// The devices, each on a page of its own. The keyboard page draws the keyboard and the mouse where the file binds
// them (both for a file that binds neither); the X56 page the stick and the throttle the same way.
Keymap DrawKeyboardMouse(const BindsFile& binds, const Heading& heading);
Keymap DrawGamepad(const BindsFile& binds, const DeviceRef& pad, const Heading& heading);
Keymap DrawX56(const BindsFile& binds, const Heading& heading);

// The name printed on the key or button, as the pictures print it.
QString KeyboardKeyName(const Input& input);
QString GamepadButtonName(const Input& input);
QString MouseButtonName(const Input& input);
QString X56ControlName(const Input& input);  // "H", "SW1", "H3 ↑", "扳机"
// Any device's control: "按钮 5", "X 轴", "POV1 ↑"; keyboard, mouse and pads as their pictures name them.
QString ControlName(const Input& input);
// A device as a sheet's box names it: "键盘", "X56 摇杆", "vJoy 设备 1", "044FB10A #2" beside a second one.
QString DeviceTitle(const BindsFile& binds, const DeviceRef& device);

// The bindings with modifiers whose key is on a device `on` takes, as a panel of "modifier + key  command"
// entries in `columns` columns under a picture.
std::vector<const Binding*> Combos(const BindsFile& binds, const std::function<bool(const Input&)>& on);
qreal CombosHeight(const std::vector<const Binding*>& combos, qreal width, int columns);
void DrawCombos(QPainter& p, const std::vector<const Binding*>& combos, const QRectF& area, int columns,
                std::vector<Label>& labels);

}  // namespace iruvr::keymap
