// SPDX-License-Identifier: MIT
#include "keymap/key_names.h"

#include <span>
#include <utility>

#include "qtext/qtext.h"

namespace iruvr::keymap {
namespace {

using Names = std::span<const std::pair<const char*, const char*>>;

// The game's names are matched in either case: its own presets hold "Key_backslash".
const char* Lookup(Names names, const QString& bare) {
  // The scan is linear and the first match wins. A result of nullptr means the table has no such
  // name, which callers take as the cue to try another table or to build a text from the name
  // itself. The pointer refers to a string literal in the table, so nobody has to free it.
  for (const auto& [game, text] : names)
    if (bare.compare(QLatin1String(game), Qt::CaseInsensitive) == 0) return text;
  return nullptr;
}

// Lets toUInt judge the whole text and looks at its success flag, not at the value: "12" passes,
// while "", "5a" and "4294967296" (one past 32 bits) fail. toUInt also accepts a leading plus
// sign, so "+5" is turned down separately.
bool IsNumber(const QString& text) {
  bool number = false;
  text.toUInt(&number);
  return number && !text.startsWith(u'+');
}

// clang-format off
constexpr std::pair<const char*, const char*> kKeys[] = {
  {"LeftShift", "左 Shift"}, {"RightShift", "右 Shift"}, {"LeftControl", "左 Ctrl"}, {"RightControl", "右 Ctrl"},
  {"LeftAlt", "左 Alt"}, {"RightAlt", "右 Alt"}, {"LeftWin", "左 Win"}, {"RightWin", "右 Win"}, {"Apps", "菜单键"},
  {"Escape", "Esc"}, {"Tab", "Tab"}, {"CapsLock", "Caps Lock"}, {"Space", "空格键"}, {"Enter", "Enter"},
  {"Backspace", "Backspace"}, {"Insert", "Insert"}, {"Delete", "Delete"}, {"Home", "Home"}, {"End", "End"},
  {"PageUp", "Page Up"}, {"PageDown", "Page Down"}, {"UpArrow", "方向键上"}, {"DownArrow", "方向键下"},
  {"LeftArrow", "方向键左"}, {"RightArrow", "方向键右"}, {"NumLock", "Num Lock"}, {"ScrollLock", "Scroll Lock"},
  {"Pause", "Pause"}, {"SYSRQ", "Print Screen"}, {"PrintScreen", "Print Screen"},
  {"Grave", "` 键"}, {"Minus", "- 键"}, {"Equals", "= 键"}, {"LeftBracket", "[ 键"}, {"RightBracket", "] 键"},
  {"BackSlash", "\\ 键"}, {"SemiColon", "; 键"}, {"Apostrophe", "' 键"}, {"Comma", ", 键"}, {"Period", ". 键"},
  {"Slash", "/ 键"}, {"Hash", "# 键"},
  {"Numpad_Add", "小键盘 +"}, {"Numpad_Subtract", "小键盘 -"}, {"Numpad_Multiply", "小键盘 *"},
  {"Numpad_Divide", "小键盘 /"}, {"Numpad_Decimal", "小键盘 ."}, {"Numpad_Enter", "小键盘 Enter"},
  {"Numpad_Equals", "小键盘 ="},
  {"MediaPlayPause", "播放/暂停"}, {"MediaStop", "停止播放"}, {"MediaNextTrack", "下一曲"},
  {"MediaPrevTrack", "上一曲"}, {"VolumeUp", "音量 +"}, {"VolumeDown", "音量 -"}, {"Mute", "静音"},
};

// "ZAxis" here is the wheel as a whole; MouseName gets to this entry when it was given no half.
constexpr std::pair<const char*, const char*> kMouse[] = {
  {"1", "鼠标左键"}, {"2", "鼠标右键"}, {"3", "鼠标中键"}, {"4", "鼠标侧键 4"}, {"5", "鼠标侧键 5"},
  {"XAxis", "鼠标 X 轴"}, {"YAxis", "鼠标 Y 轴"}, {"ZAxis", "鼠标滚轮"},
};

// Xbox marks, then the PlayStation ones where they differ. "Pad_A"… are older names of the face buttons, and
// "LClick"/"RClick" names a file of ours once used for the stick presses.
constexpr std::pair<const char*, const char*> kPad[] = {
  {"FaceDown", "A 键"}, {"FaceRight", "B 键"}, {"FaceLeft", "X 键"}, {"FaceUp", "Y 键"},
  {"A", "A 键"}, {"B", "B 键"}, {"X", "X 键"}, {"Y", "Y 键"},
  {"LBumper", "LB"}, {"RBumper", "RB"}, {"LTrigger", "左扳机"}, {"RTrigger", "右扳机"},
  {"LThumb", "左摇杆按下"}, {"RThumb", "右摇杆按下"}, {"LClick", "左摇杆按下"}, {"RClick", "右摇杆按下"},
  {"LStickX", "左摇杆 X"}, {"LStickY", "左摇杆 Y"}, {"RStickX", "右摇杆 X"}, {"RStickY", "右摇杆 Y"},
  {"DPadUp", "十字键上"}, {"DPadDown", "十字键下"}, {"DPadLeft", "十字键左"}, {"DPadRight", "十字键右"},
  {"Back", "View 键"}, {"Start", "Menu 键"},
};
// Sticks and D-pad are left out because PadName falls back to kPad for a name this table lacks:
// "LStickX" reads "左摇杆 X" in both styles.
constexpr std::pair<const char*, const char*> kPlayStationPad[] = {
  {"FaceDown", "×"}, {"FaceRight", "○"}, {"FaceLeft", "□"}, {"FaceUp", "△"},
  {"A", "×"}, {"B", "○"}, {"X", "□"}, {"Y", "△"},
  {"LBumper", "L1"}, {"RBumper", "R1"}, {"LTrigger", "L2"}, {"RTrigger", "R2"},
  {"LThumb", "L3"}, {"RThumb", "R3"}, {"LClick", "L3"}, {"RClick", "R3"},
  {"Back", "Share 键"}, {"Start", "Options 键"},
};

constexpr std::pair<const char*, const char*> kTouch[] = {
  {"A", "A 键"}, {"B", "B 键"}, {"X", "X 键"}, {"Y", "Y 键"},
  {"LThumb", "左摇杆按下"}, {"RThumb", "右摇杆按下"},
  {"LStickX", "左摇杆 X"}, {"LStickY", "左摇杆 Y"}, {"RStickX", "右摇杆 X"}, {"RStickY", "右摇杆 Y"},
  {"HandTriggerLeft", "左握把键"}, {"HandTriggerRight", "右握把键"},
  {"IndexTriggerLeft", "左扳机"}, {"IndexTriggerRight", "右扳机"},
};

// A Sony pad through DirectInput: its buttons by number, its sticks on X/Y and Z/RZ, its triggers on RX/RY.
constexpr std::pair<const char*, const char*> kPlayStationJoystick[] = {
  {"1", "□"}, {"2", "×"}, {"3", "○"}, {"4", "△"}, {"5", "L1"}, {"6", "R1"}, {"7", "L2"}, {"8", "R2"},
  {"9", "Share 键"}, {"10", "Options 键"}, {"11", "L3"}, {"12", "R3"}, {"13", "PS 键"}, {"14", "触摸板"},
  {"XAxis", "左摇杆 X"}, {"YAxis", "左摇杆 Y"}, {"ZAxis", "右摇杆 X"}, {"RZAxis", "右摇杆 Y"},
  {"RXAxis", "L2"}, {"RYAxis", "R2"},
  {"POV1Up", "十字键上"}, {"POV1Down", "十字键下"}, {"POV1Left", "十字键左"}, {"POV1Right", "十字键右"},
};
// clang-format on

constexpr std::pair<const char*, const char*> kPovDirections[] = {
    {"Up", "上"}, {"Down", "下"}, {"Left", "左"}, {"Right", "右"}};

// Two tests, because pads put the word last ("LTrigger") and Touch puts the hand last
// ("IndexTriggerLeft"). "HandTriggerLeft" passes neither, so the grip does not get saysHalf.
bool IsTrigger(const QString& bare) {
  return bare.endsWith(u"Trigger", Qt::CaseInsensitive) || bare.startsWith(u"IndexTrigger", Qt::CaseInsensitive);
}

}  // namespace

// Runs from fixed names to patterns to the bare name itself. A character outside the Basic
// Multilingual Plane takes two UTF-16 units, hence the surrogate test beside size 1. Uppercasing
// stops at ASCII: "a" becomes "A 键", but toUpper would turn "ß" into "SS".
KeyName KeyboardName(const QString& bare) {
  if (const char* text = Lookup(kKeys, bare)) return {U8(text)};
  // One character, whatever the layout: "A", "7", "ф", "ß".
  if (bare.size() == 1 || (bare.size() == 2 && bare.front().isHighSurrogate()))
    return {(bare.front().unicode() < 0x80 ? bare.toUpper() : bare) + QStringLiteral(" 键")};
  // Named numpad keys such as "Numpad_Add" were answered by the table above, so this serves the
  // rest: "Numpad_7" loses its 7-character prefix and becomes "小键盘 7".
  if (bare.startsWith(u"Numpad_", Qt::CaseInsensitive)) return {QStringLiteral("小键盘 ") + bare.mid(7)};
  // The size test keeps front() off an empty name, and IsNumber keeps out words that merely begin
  // with F. "f13" becomes "F13"; a lone "F" was already answered as a character.
  if (bare.size() > 1 && bare.front().toUpper() == u'F' && IsNumber(bare.mid(1))) return {bare.toUpper()};
  return {bare};
}

KeyName MouseName(const QString& bare, int half) {
  // Has to come before the table, whose "ZAxis" entry would hide the direction. The sign of `half`
  // picks up or down, and saysHalf is set because the text now tells it. The X and Y axes ignore
  // `half` and leave the flag false.
  if (half != 0 && bare.compare(u"ZAxis", Qt::CaseInsensitive) == 0)
    return {half > 0 ? QStringLiteral("滚轮上") : QStringLiteral("滚轮下"), true};
  if (const char* text = Lookup(kMouse, bare)) return {U8(text)};
  // Buttons 1 to 5 have table entries, so numbers from 6 up arrive here: "6" becomes "鼠标按键 6".
  if (IsNumber(bare)) return {QStringLiteral("鼠标按键 ") + bare};
  return {QStringLiteral("鼠标 ") + bare};
}

KeyName PadName(const QString& bare, PadStyle style) {
  const char* text = style == PadStyle::playStation ? Lookup(kPlayStationPad, bare) : nullptr;
  // Reached with no text both for the Xbox style and for a PlayStation name that has the same mark
  // on either pad.
  if (!text) text = Lookup(kPad, bare);
  // A trigger is pulled one way only: its positive half is the trigger itself.
  return text ? KeyName{U8(text), IsTrigger(bare)} : KeyName{bare};
}

KeyName TouchName(const QString& bare) {
  const char* text = Lookup(kTouch, bare);
  return text ? KeyName{U8(text), IsTrigger(bare)} : KeyName{bare};
}

KeyName JoystickName(const QString& bare) {
  if (IsNumber(bare)) return {QStringLiteral("按钮 ") + bare};
  // Drops the four letters of "Axis": "rzaxis" becomes "RZ 轴".
  if (bare.endsWith(u"Axis", Qt::CaseInsensitive)) return {bare.chopped(4).toUpper() + QStringLiteral(" 轴")};
  // Cuts the direction off the end and translates it: "pov1up" loses two characters and becomes
  // "POV1 上". A POV name with no known direction leaves the loop and is returned as it came.
  if (bare.startsWith(u"POV", Qt::CaseInsensitive))
    for (const auto& [suffix, word] : kPovDirections)
      if (bare.endsWith(QLatin1String(suffix), Qt::CaseInsensitive))
        return {bare.chopped(static_cast<qsizetype>(qstrlen(suffix))).toUpper() + u' ' + U8(word)};
  return {bare};
}

// Names outside the Sony table get the generic joystick text, so "15" becomes "按钮 15".
KeyName PlayStationButtonName(const QString& bare) {
  const char* text = Lookup(kPlayStationJoystick, bare);
  if (!text) return JoystickName(bare);
  // IsTrigger cannot recognise these two, since their names do not contain the word; they are
  // compared one by one. Buttons "7" and "8" share the texts L2 and R2 but are no axis, so their
  // flag stays false.
  const bool trigger =
      bare.compare(u"RXAxis", Qt::CaseInsensitive) == 0 || bare.compare(u"RYAxis", Qt::CaseInsensitive) == 0;
  return {U8(text), trigger};
}

}  // namespace iruvr::keymap
