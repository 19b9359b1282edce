// SPDX-License-Identifier: MIT
// An XInput controller (Xbox layout) seen from the front, with its shoulder buttons above.
#include <QPainterPath>

#include "keymap/callouts.h"
#include "qtext/qtext.h"

namespace iruvr::keymap {
namespace {

constexpr int kWidth = 2400;
constexpr qreal kTop = 230;
constexpr QPointF kCenter{1200, 640};  // middle of the controller body

QPointF At(qreal dx, qreal dy) {
  return kCenter + QPointF(dx, dy);
}

const char* ShortName(const QString& key) {
  static const std::pair<const char*, const char*> names[] = {
      {"GamePad_FaceDown", "A"},      {"GamePad_FaceRight", "B"},     {"GamePad_FaceLeft", "X"},
      {"GamePad_FaceUp", "Y"},        {"GamePad_LBumper", "LB"},      {"GamePad_RBumper", "RB"},
      {"GamePad_LTrigger", "LT"},     {"GamePad_RTrigger", "RT"},     {"GamePad_Back", "View"},
      {"GamePad_Start", "Menu"},      {"GamePad_LThumb", "L3"},       {"GamePad_RThumb", "R3"},
      {"GamePad_DPadUp", "十字↑"},    {"GamePad_DPadDown", "十字↓"},  {"GamePad_DPadLeft", "十字←"},
      {"GamePad_DPadRight", "十字→"}, {"Pos_GamePad_LTrigger", "LT"}, {"Pos_GamePad_RTrigger", "RT"},
  };
  for (const auto& [k, n] : names)
    if (key == QLatin1String(k)) return n;
  return nullptr;
}

QString Name(const Input& in) {
  const char* n = ShortName(in.key);
  return n ? U8(n) : in.key;
}

const std::vector<Control> kLeftColumn = {
    {"LT 左扳机", {{"GamePad_LTrigger", ""}, {"Pos_GamePad_LTrigger", ""}}, At(-300, -330)},
    {"LB 左肩键", {{"GamePad_LBumper", ""}}, At(-300, -262)},
    {"左摇杆", {{"GamePad_LStickX", "左右"}, {"GamePad_LStickY", "前后"}, {"GamePad_LThumb", "按下"}}, At(-250, -70)},
    {"十字键",
     {{"GamePad_DPadUp", "↑"}, {"GamePad_DPadDown", "↓"}, {"GamePad_DPadLeft", "←"}, {"GamePad_DPadRight", "→"}},
     At(-130, 60)},
    {"View 视图键", {{"GamePad_Back", ""}}, At(-90, -90)},
};

const std::vector<Control> kRightColumn = {
    {"RT 右扳机", {{"GamePad_RTrigger", ""}, {"Pos_GamePad_RTrigger", ""}}, At(300, -330)},
    {"RB 右肩键", {{"GamePad_RBumper", ""}}, At(300, -262)},
    {"Y", {{"GamePad_FaceUp", ""}}, At(280, -145)},
    {"B", {{"GamePad_FaceRight", ""}}, At(350, -75)},
    {"A", {{"GamePad_FaceDown", ""}}, At(280, -5)},
    {"X", {{"GamePad_FaceLeft", ""}}, At(210, -75)},
    {"右摇杆", {{"GamePad_RStickX", "左右"}, {"GamePad_RStickY", "前后"}, {"GamePad_RThumb", "按下"}}, At(130, 60)},
    {"Menu 菜单键", {{"GamePad_Start", ""}}, At(90, -90)},
};

void DrawBody(QPainter& p) {
  QPainterPath body;
  body.addRoundedRect(QRectF(At(-360, -230), At(360, 90)), 150, 150);
  QPainterPath grips;
  grips.addEllipse(At(-290, 150), 150, 210);
  grips.addEllipse(At(290, 150), 150, 210);
  body = body.united(grips);
  p.setPen(QPen(palette::kBorderLit, 3));
  p.setBrush(palette::kCard);
  p.drawPath(body);

  // Shoulders: bumpers as bars, triggers behind them.
  p.setBrush(palette::kPanel);
  for (const qreal side : {-1.0, 1.0}) {
    p.drawRoundedRect(QRectF(At(side * 300 - 90, -360), QSizeF(180, 60)), 20, 20);
    p.drawRoundedRect(QRectF(At(side * 300 - 110, -285), QSizeF(220, 46)), 20, 20);
  }
  // Sticks, d-pad, face buttons, centre buttons.
  for (const QPointF c : {At(-250, -70), At(130, 60)}) {
    p.setBrush(palette::kPanel);
    p.drawEllipse(c, 62, 62);
    p.setBrush(palette::kCard);
    p.drawEllipse(c, 40, 40);
  }
  QPainterPath cross;
  cross.addRoundedRect(QRectF(At(-152, 10), QSizeF(44, 100)), 8, 8);
  cross.addRoundedRect(QRectF(At(-180, 38), QSizeF(100, 44)), 8, 8);
  p.setBrush(palette::kPanel);
  p.drawPath(cross.simplified());
  const std::pair<QPointF, const char*> faces[] = {
      {At(250, -145), "Y"}, {At(320, -75), "B"}, {At(250, -5), "A"}, {At(180, -75), "X"}};
  p.setFont(Font(24, true));
  for (const auto& [c, letter] : faces) {
    p.setPen(QPen(palette::kBorderLit, 3));
    p.setBrush(palette::kPanel);
    p.drawEllipse(c, 30, 30);
    p.setPen(palette::kText);
    p.drawText(QRectF(c - QPointF(30, 30), QSizeF(60, 60)), Qt::AlignCenter, QString::fromLatin1(letter));
  }
  p.setPen(QPen(palette::kBorderLit, 3));
  p.setBrush(palette::kPanel);
  p.drawEllipse(At(-90, -90), 20, 20);
  p.drawEllipse(At(90, -90), 20, 20);
  p.setBrush(palette::kAccent);
  p.setPen(Qt::NoPen);
  p.drawEllipse(At(0, -160), 28, 28);
}

}  // namespace

Keymap DrawGamepad(const BindsFile& binds, const QString& title, const QString& subtitle) {
  const QString device = QStringLiteral("GamePad");
  const auto combos = Combos(binds, Kind::gamepad);
  const qreal columns =
      std::max(ColumnHeight(binds, device, -1, kLeftColumn), ColumnHeight(binds, device, -1, kRightColumn));
  const qreal combosTop = kTop + std::max<qreal>(columns, 900) + 30;
  const int height = static_cast<int>(combosTop + CombosHeight(combos.size(), 4) + 60);

  Keymap out;
  out.image = BlankPage(kWidth, height);
  QPainter p(&out.image);
  PreparePainter(p);
  DrawHeader(p, kWidth, title, subtitle);
  DrawBody(p);
  DrawColumn(p, binds, device, -1, kLeftColumn, 60, kTop, 560, out.labels);
  DrawColumn(p, binds, device, -1, kRightColumn, kWidth - 620, kTop, 560, out.labels);
  DrawCombos(p, combos, &Name, QRectF(60, combosTop, kWidth - 120, CombosHeight(combos.size(), 4)), 4, out.labels);
  return out;
}

QString GamepadButtonName(const Input& input) {
  return Name(input);
}

}  // namespace iruvr::keymap
