// SPDX-License-Identifier: MIT
#include "keymap/binds_slot.h"

#include <QRegularExpression>

namespace iruvr::keymap {
namespace {

// The devices whose spelling the rules below depend on.
const char* const kDevices[] = {"Keyboard", "Mouse", "GamePad", "{NoDevice}"};

// The game's keyboard keys with more than one character after "Key_"; single letters and digits are built.
// clang-format off
const char* const kNamedKeys[] = {
    "Escape", "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12", "F13", "F14", "F15",
    "Grave", "Minus", "Equals", "Backspace", "Tab", "LeftBracket", "RightBracket", "BackSlash", "CapsLock",
    "SemiColon", "Apostrophe", "Hash", "Enter", "LeftShift", "RightShift", "LessThan", "Comma", "Period", "Slash",
    "LeftControl", "RightControl", "LeftWin", "RightWin", "LeftAlt", "RightAlt", "Space", "Apps",
    "Insert", "Home", "PageUp", "Delete", "End", "PageDown", "UpArrow", "DownArrow", "LeftArrow", "RightArrow",
    "NumLock", "Numpad_Divide", "Numpad_Multiply", "Numpad_Subtract", "Numpad_Add", "Numpad_Enter",
    "Numpad_Decimal", "Numpad_Equals", "Numpad_0", "Numpad_1", "Numpad_2", "Numpad_3", "Numpad_4", "Numpad_5",
    "Numpad_6", "Numpad_7", "Numpad_8", "Numpad_9", "PrintScreen", "ScrollLock", "Pause",
};
// clang-format on

QString KnownDevice(const QString& device) {
  for (const char* known : kDevices)
    if (device.compare(QLatin1String(known), Qt::CaseInsensitive) == 0) return QLatin1String(known);
  // A device the game does not know by name is its vendor and product id, written in upper case.
  static const QRegularExpression kHexId(QStringLiteral("^[0-9A-Fa-f]{8}$"));
  return kHexId.match(device).hasMatch() ? device.toUpper() : device;
}

// "y" → "Key_Y", "space" → "Key_Space", "ä" → "Key_ä" (the game writes other layouts' letters as they are).
QString KeyboardKey(const QString& bare) {
  if (bare.size() == 1) {
    const QChar c = bare.front();
    if (c.isDigit() || (c.isLetter() && c.unicode() < 0x80)) return QStringLiteral("Key_") + c.toUpper();
    if (c.isLetter()) return QStringLiteral("Key_") + c;
    return {};
  }
  for (const char* name : kNamedKeys)
    if (bare.compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
      return QStringLiteral("Key_") + QLatin1String(name);
  return {};
}

// What is left of a key once its axis half is taken off: "Neg_" alone names no control.
QString WithoutHalf(const QString& key) {
  for (const char* half : {"Pos_", "Neg_"})
    if (key.startsWith(QLatin1String(half))) return key.mid(4);
  return key;
}

}  // namespace

SlotMeaning NormaliseSlot(Input& input) {
  input.device = KnownDevice(input.device.trimmed());
  input.key = input.key.trimmed();
  if (input.device == u"{NoDevice}" || input.key.isEmpty()) return SlotMeaning::unbound;
  if (input.device.isEmpty()) return SlotMeaning::unusable;
  const QString control = WithoutHalf(input.key);
  if (control.isEmpty()) return SlotMeaning::unusable;
  if (input.device != u"Keyboard") return SlotMeaning::bound;
  // A keyboard key is "Key_" and its name; a name the game does not know is kept only behind the prefix.
  const bool prefixed = control.startsWith(QLatin1String("Key_"), Qt::CaseInsensitive);
  const QString bare = prefixed ? control.mid(4) : control;
  if (bare.isEmpty()) return SlotMeaning::unusable;
  QString key = KeyboardKey(bare);
  if (key.isEmpty() && !prefixed) return SlotMeaning::unusable;
  if (key.isEmpty()) key = QStringLiteral("Key_") + bare;
  input.key = input.key.left(input.key.size() - control.size()) + key;
  return SlotMeaning::bound;
}

}  // namespace iruvr::keymap
