// SPDX-License-Identifier: MIT
// A full-size ANSI keyboard and a five-button mouse.
#include <QPainterPath>

#include "keymap/keymap.h"
#include "qtext/qtext.h"

namespace iruvr::keymap {
namespace {

constexpr qreal kUnit = 104;
constexpr qreal kGap = 6;
constexpr qreal kLeft = 60;
constexpr qreal kTop = 230;
constexpr int kWidth = 2480;

struct Key {
  const char* name;  // the game's name without "Key_"
  const char* cap;   // printed on the key
  qreal x, y, w, h;  // in key units
};

// clang-format off
const Key kKeys[] = {
  {"Escape","Esc",0,0,1,1},{"F1","F1",2,0,1,1},{"F2","F2",3,0,1,1},{"F3","F3",4,0,1,1},{"F4","F4",5,0,1,1},
  {"F5","F5",6.5,0,1,1},{"F6","F6",7.5,0,1,1},{"F7","F7",8.5,0,1,1},{"F8","F8",9.5,0,1,1},
  {"F9","F9",11,0,1,1},{"F10","F10",12,0,1,1},{"F11","F11",13,0,1,1},{"F12","F12",14,0,1,1},
  {"Grave","`",0,1.25,1,1},{"1","1",1,1.25,1,1},{"2","2",2,1.25,1,1},{"3","3",3,1.25,1,1},{"4","4",4,1.25,1,1},
  {"5","5",5,1.25,1,1},{"6","6",6,1.25,1,1},{"7","7",7,1.25,1,1},{"8","8",8,1.25,1,1},{"9","9",9,1.25,1,1},
  {"0","0",10,1.25,1,1},{"Minus","-",11,1.25,1,1},{"Equals","=",12,1.25,1,1},{"Backspace","Backspace",13,1.25,2,1},
  {"Tab","Tab",0,2.25,1.5,1},{"Q","Q",1.5,2.25,1,1},{"W","W",2.5,2.25,1,1},{"E","E",3.5,2.25,1,1},{"R","R",4.5,2.25,1,1},
  {"T","T",5.5,2.25,1,1},{"Y","Y",6.5,2.25,1,1},{"U","U",7.5,2.25,1,1},{"I","I",8.5,2.25,1,1},{"O","O",9.5,2.25,1,1},
  {"P","P",10.5,2.25,1,1},{"LeftBracket","[",11.5,2.25,1,1},{"RightBracket","]",12.5,2.25,1,1},{"BackSlash","\\",13.5,2.25,1.5,1},
  {"CapsLock","Caps",0,3.25,1.75,1},{"A","A",1.75,3.25,1,1},{"S","S",2.75,3.25,1,1},{"D","D",3.75,3.25,1,1},
  {"F","F",4.75,3.25,1,1},{"G","G",5.75,3.25,1,1},{"H","H",6.75,3.25,1,1},{"J","J",7.75,3.25,1,1},{"K","K",8.75,3.25,1,1},
  {"L","L",9.75,3.25,1,1},{"SemiColon",";",10.75,3.25,1,1},{"Apostrophe","'",11.75,3.25,1,1},{"Enter","Enter",12.75,3.25,2.25,1},
  {"LeftShift","Shift",0,4.25,2.25,1},{"Z","Z",2.25,4.25,1,1},{"X","X",3.25,4.25,1,1},{"C","C",4.25,4.25,1,1},
  {"V","V",5.25,4.25,1,1},{"B","B",6.25,4.25,1,1},{"N","N",7.25,4.25,1,1},{"M","M",8.25,4.25,1,1},
  {"Comma",",",9.25,4.25,1,1},{"Period",".",10.25,4.25,1,1},{"Slash","/",11.25,4.25,1,1},{"RightShift","Shift",12.25,4.25,2.75,1},
  {"LeftControl","Ctrl",0,5.25,1.5,1},{"LeftWin","Win",1.5,5.25,1.25,1},{"LeftAlt","Alt",2.75,5.25,1.25,1},
  {"Space","Space",4,5.25,6,1},{"RightAlt","Alt",10,5.25,1.25,1},{"RightWin","Win",11.25,5.25,1.25,1},
  {"Apps","Menu",12.5,5.25,1,1},{"RightControl","Ctrl",13.5,5.25,1.5,1},
  {"Insert","Ins",15.25,1.25,1,1},{"Home","Home",16.25,1.25,1,1},{"PageUp","PgUp",17.25,1.25,1,1},
  {"Delete","Del",15.25,2.25,1,1},{"End","End",16.25,2.25,1,1},{"PageDown","PgDn",17.25,2.25,1,1},
  {"UpArrow","↑",16.25,4.25,1,1},{"LeftArrow","←",15.25,5.25,1,1},{"DownArrow","↓",16.25,5.25,1,1},{"RightArrow","→",17.25,5.25,1,1},
  {"NumLock","Num",18.5,1.25,1,1},{"Numpad_Divide","/",19.5,1.25,1,1},{"Numpad_Multiply","*",20.5,1.25,1,1},{"Numpad_Subtract","-",21.5,1.25,1,1},
  {"Numpad_7","7",18.5,2.25,1,1},{"Numpad_8","8",19.5,2.25,1,1},{"Numpad_9","9",20.5,2.25,1,1},{"Numpad_Add","+",21.5,2.25,1,2},
  {"Numpad_4","4",18.5,3.25,1,1},{"Numpad_5","5",19.5,3.25,1,1},{"Numpad_6","6",20.5,3.25,1,1},
  {"Numpad_1","1",18.5,4.25,1,1},{"Numpad_2","2",19.5,4.25,1,1},{"Numpad_3","3",20.5,4.25,1,1},{"Numpad_Enter","Ent",21.5,4.25,1,2},
  {"Numpad_0","0",18.5,5.25,2,1},{"Numpad_Decimal",".",20.5,5.25,1,1},
};
// clang-format on

struct MouseButton {
  const char* key;
  const char* title;
  QPointF anchor;  // relative to the mouse's top-left corner
};

const MouseButton kMouse[] = {
    {"Mouse_1", "左键", {70, 90}},
    {"Mouse_2", "右键", {190, 90}},
    {"Mouse_3", "中键（按下滚轮）", {130, 120}},
    {"Pos_Mouse_ZAxis", "滚轮上", {130, 78}},
    {"Neg_Mouse_ZAxis", "滚轮下", {130, 160}},
    {"Mouse_4", "侧键 4（后）", {8, 250}},
    {"Mouse_5", "侧键 5（前）", {8, 190}},
};

QString KeyName(const Input& in) {
  if (in.device == u"Mouse") {
    for (const auto& m : kMouse)
      if (in.key == QLatin1String(m.key)) return U8(m.title).section(u'（', 0, 0);
    return in.key;
  }
  const QString bare = in.key.mid(4);
  for (const Key& k : kKeys)
    if (bare == QLatin1String(k.name)) return U8(k.cap);
  return bare;
}

QRectF KeyRect(const Key& k) {
  return {kLeft + k.x * kUnit, kTop + k.y * kUnit, k.w * kUnit - kGap, k.h * kUnit - kGap};
}

void DrawKey(QPainter& p, const Key& k, const BindsFile& binds, std::vector<Label>& labels) {
  const Input input{QStringLiteral("Keyboard"), -1, QLatin1String("Key_") + QLatin1String(k.name)};
  QStringList named;
  const std::vector<Line> lines = CommandLines(binds, input, {}, named);
  const QRectF r = KeyRect(k);
  const bool bound = !lines.empty();
  p.setPen(QPen(bound ? palette::kBorderLit : palette::kBorder, bound ? 2 : 1.5));
  p.setBrush(bound ? palette::kCard : palette::kPanel);
  p.drawRoundedRect(r, 9, 9);
  p.setPen(bound ? palette::kText : palette::kFaint);
  p.setFont(Font(16, true));
  p.drawText(QPointF(r.left() + 9, r.top() + 22), U8(k.cap));
  const QFont f = Font(14);
  qreal y = r.top() + 42;
  for (const Line& l : lines) {
    DrawLine(p, {r.left() + 9, y}, l, f);
    y += 16.5;
  }
  if (bound) labels.push_back({r, {input}, named});
}

qreal DrawMouse(QPainter& p, const QPointF& at, const BindsFile& binds, const BindsFile::values_type& values,
                std::vector<Label>& labels);

}  // namespace

Keymap DrawKeyboardMouse(const BindsFile& binds, const QString& title, const QString& subtitle) {
  const auto combos = Combos(binds, Kind::keyboardMouse);
  const qreal keyboardBottom = kTop + 6.25 * kUnit;
  const qreal mouseTop = keyboardBottom + 70;
  const qreal combosHeight = CombosHeight(combos.size(), 3);
  const int height = static_cast<int>(mouseTop + std::max<qreal>(560, combosHeight) + 60);

  Keymap out;
  out.image = BlankPage(kWidth, height);
  QPainter p(&out.image);
  PreparePainter(p);
  DrawHeader(p, kWidth, title, subtitle);

  p.setPen(QPen(palette::kBorder, 2));
  p.setBrush(QColor(0x0B, 0x12, 0x22));
  p.drawRoundedRect(QRectF(kLeft - 24, kTop - 24, 22.5 * kUnit + 42, 6.5 * kUnit + 42), 22, 22);
  for (const Key& k : kKeys) DrawKey(p, k, binds, out.labels);

  DrawMouse(p, {kLeft + 40, mouseTop}, binds, binds.values, out.labels);
  DrawCombos(p, combos, &KeyName, QRectF(1000, mouseTop, kWidth - 1060, std::max<qreal>(combosHeight, 520)), 3,
             out.labels);
  return out;
}

namespace {

qreal DrawMouse(QPainter& p, const QPointF& at, const BindsFile& binds, const BindsFile::values_type& values,
                std::vector<Label>& labels) {
  // Body: a rounded shell split into two buttons, a wheel and two thumb buttons on the left side.
  QPainterPath body;
  body.addRoundedRect(QRectF(at.x(), at.y(), 260, 400), 120, 130);
  p.setPen(QPen(palette::kBorderLit, 2.5));
  p.setBrush(palette::kCard);
  p.drawPath(body);
  p.drawLine(QPointF(at.x() + 130, at.y()), QPointF(at.x() + 130, at.y() + 190));
  p.drawLine(QPointF(at.x() + 6, at.y() + 190), QPointF(at.x() + 254, at.y() + 190));
  p.setBrush(palette::kPanel);
  p.drawRoundedRect(QRectF(at.x() + 114, at.y() + 60, 32, 110), 14, 14);
  p.drawRoundedRect(QRectF(at.x() - 6, at.y() + 170, 16, 44), 6, 6);
  p.drawRoundedRect(QRectF(at.x() - 6, at.y() + 228, 16, 44), 6, 6);

  // Mouse movement is a setting, not a binding: shown under the mouse.
  QString moves;
  for (const auto& [name, value] : values) {
    if (name == u"MouseXMode" && value == u"Bindings_MouseRoll") moves += QStringLiteral("左右移动：滚转   ");
    if (name == u"MouseXMode" && value == u"Bindings_MouseYaw") moves += QStringLiteral("左右移动：偏航   ");
    if (name == u"MouseYMode" && value == u"Bindings_MousePitch") moves += QStringLiteral("前后移动：俯仰");
  }
  p.setPen(palette::kMuted);
  p.setFont(Font(20));
  p.drawText(QPointF(at.x() - 20, at.y() + 450), moves);

  qreal y = at.y() - 10;
  const qreal boxLeft = at.x() + 340;
  for (const MouseButton& m : kMouse) {
    const Input input{QStringLiteral("Mouse"), -1, QLatin1String(m.key)};
    QStringList named;
    const auto lines = CommandLines(binds, input, {}, named);
    if (lines.empty()) continue;
    const QRectF box(boxLeft, y, 500, CalloutHeight(lines.size()));
    DrawCallout(p, box, U8(m.title), lines, at + m.anchor);
    labels.push_back({box, {input}, named});
    y += box.height() + 14;
  }
  return y;
}

}  // namespace
QString KeyboardKeyName(const Input& input) {
  return KeyName(input);
}

}  // namespace iruvr::keymap
