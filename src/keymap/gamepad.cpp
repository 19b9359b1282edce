// SPDX-License-Identifier: MIT
// A controller seen from the front, with its shoulder buttons above: an Xbox pad as XInput names its controls
// (and the game's older Pad_ names), or a PlayStation pad as the game reads it, by button number.
#include <QPainterPath>

#include "keymap/callouts.h"
#include "qtext/qtext.h"

namespace iruvr::keymap {
namespace {

constexpr int kWidth = 2400;
// The top of both label columns; DrawGamepad also counts the place of the combos from it.
constexpr qreal kTop = 230;
constexpr QPointF kCenter{1200, 640};  // middle of the controller body

// Offsets from the body's middle, x to the right and y down: At(-250, -70) is (950, 570) on the
// page. Changing kCenter moves what is placed through here, but not the columns, which are set
// from the page's edges.
QPointF At(qreal dx, qreal dy) {
  return kCenter + QPointF(dx, dy);
}

// Where the body's controls are.
const QPointF kLeftStick = At(-250, -70), kRightStick = At(130, 60), kDPad = At(-130, 60);
const QPointF kFaceUp = At(280, -145), kFaceRight = At(350, -75), kFaceDown = At(280, -5), kFaceLeft = At(210, -75);
// The logo and the touch pad share one spot because DrawBody paints only one of them, depending on
// the family.
const QPointF kBack = At(-90, -90), kStart = At(90, -90), kLogo = At(0, -160), kPadCentre = At(0, -160);

struct Columns {
  std::vector<Control> left, right;
};

// Built in the order of definition, so the points it uses must stay defined above it. Names joined
// by "|" are alternatives for one control: the left trigger can come as GamePad_LTrigger, as the
// older Pad_LTrigger, or as either with "Pos_" in front. A control with several movements, such as
// a stick, has an entry with its own short caption for each.
const Columns kXbox = {
    {
        {"LT 左扳机", {{"GamePad_LTrigger|Pos_GamePad_LTrigger|Pad_LTrigger|Pos_Pad_LTrigger", ""}}, At(-300, -330)},
        {"LB 左肩键", {{"GamePad_LBumper|Pad_LBumper", ""}}, At(-300, -262)},
        {"左摇杆",
         {{"GamePad_LStickX|Pad_LStickX", "左右"},
          {"GamePad_LStickY|Pad_LStickY", "前后"},
          {"GamePad_LThumb|GamePad_LClick|Pad_LThumb", "按下"}},
         kLeftStick},
        {"十字键",
         {{"GamePad_DPadUp|Pad_DPadUp", "↑"},
          {"GamePad_DPadDown|Pad_DPadDown", "↓"},
          {"GamePad_DPadLeft|Pad_DPadLeft", "←"},
          {"GamePad_DPadRight|Pad_DPadRight", "→"}},
         kDPad},
        {"View 视图键", {{"GamePad_Back|Pad_Back", ""}}, kBack},
    },
    {
        {"RT 右扳机", {{"GamePad_RTrigger|Pos_GamePad_RTrigger|Pad_RTrigger|Pos_Pad_RTrigger", ""}}, At(300, -330)},
        {"RB 右肩键", {{"GamePad_RBumper|Pad_RBumper", ""}}, At(300, -262)},
        {"Y", {{"GamePad_FaceUp|Pad_Y", ""}}, kFaceUp},
        {"B", {{"GamePad_FaceRight|Pad_B", ""}}, kFaceRight},
        {"A", {{"GamePad_FaceDown|Pad_A", ""}}, kFaceDown},
        {"X", {{"GamePad_FaceLeft|Pad_X", ""}}, kFaceLeft},
        {"右摇杆",
         {{"GamePad_RStickX|Pad_RStickX", "左右"},
          {"GamePad_RStickY|Pad_RStickY", "前后"},
          {"GamePad_RThumb|GamePad_RClick|Pad_RThumb", "按下"}},
         kRightStick},
        {"Menu 菜单键", {{"GamePad_Start|Pad_Start", ""}}, kStart},
    },
};

// DirectInput's numbering of Sony's pads: 1 □, 2 ×, 3 ○, 4 △, 5 L1, 6 R1, 7 L2, 8 R2, 9 Share, 10 Options,
// 11 L3, 12 R3, 13 PS, 14 the touch pad; X/Y the left stick, Z/RZ the right one, RX/RY the triggers' travel.
const Columns kPlayStation = {
    {
        {"L2 左扳机", {{"Joy_7", ""}, {"Joy_RXAxis", "行程"}}, At(-300, -330)},
        {"L1 左肩键", {{"Joy_5", ""}}, At(-300, -262)},
        {"左摇杆", {{"Joy_XAxis", "左右"}, {"Joy_YAxis", "前后"}, {"Joy_11", "按下"}}, kLeftStick},
        {"十字键", {{"Joy_POV1Up", "↑"}, {"Joy_POV1Down", "↓"}, {"Joy_POV1Left", "←"}, {"Joy_POV1Right", "→"}}, kDPad},
        {"Share 分享键", {{"Joy_9", ""}}, kBack},
        {"PS 键", {{"Joy_13", ""}}, At(0, -60)},
    },
    {
        {"R2 右扳机", {{"Joy_8", ""}, {"Joy_RYAxis", "行程"}}, At(300, -330)},
        {"R1 右肩键", {{"Joy_6", ""}}, At(300, -262)},
        {"△ 三角", {{"Joy_4", ""}}, kFaceUp},
        {"○ 圆圈", {{"Joy_3", ""}}, kFaceRight},
        {"× 叉", {{"Joy_2", ""}}, kFaceDown},
        {"□ 方块", {{"Joy_1", ""}}, kFaceLeft},
        {"右摇杆", {{"Joy_ZAxis", "左右"}, {"Joy_RZAxis", "前后"}, {"Joy_12", "按下"}}, kRightStick},
        {"Options 选项键", {{"Joy_10", ""}}, kStart},
        {"触控板", {{"Joy_14", ""}}, kPadCentre},
    },
};

// Returns a reference to a table that lives as long as the program; a family other than
// playStation gets the Xbox one.
const Columns& ColumnsOf(PadFamily family) {
  return family == PadFamily::playStation ? kPlayStation : kXbox;
}

void DrawBody(QPainter& p, PadFamily family) {
  QPainterPath body;
  body.addRoundedRect(QRectF(At(-360, -230), At(360, 90)), 150, 150);
  QPainterPath grips;
  grips.addEllipse(At(-290, 150), 150, 210);
  grips.addEllipse(At(290, 150), 150, 210);
  // Joined before drawing, so the outline runs once around body and grips with no lines where they
  // overlap.
  body = body.united(grips);
  p.setPen(QPen(palette::kBorderLit, 3));
  p.setBrush(palette::kCard);
  p.drawPath(body);

  // Shoulders: bumpers as bars, triggers behind them.
  p.setBrush(palette::kPanel);
  // The sign of `side` mirrors the pair. The rectangles are centred on the points the tables give
  // for these controls: -360 with height 60 has its middle at -330 for the triggers, -285 with
  // height 46 at -262 for the bumpers. Change both together.
  for (const qreal side : {-1.0, 1.0}) {
    p.drawRoundedRect(QRectF(At(side * 300 - 90, -360), QSizeF(180, 60)), 20, 20);
    p.drawRoundedRect(QRectF(At(side * 300 - 110, -285), QSizeF(220, 46)), 20, 20);
  }
  // Sticks, d-pad, face buttons, centre buttons.
  for (const QPointF c : {kLeftStick, kRightStick}) {
    p.setBrush(palette::kPanel);
    p.drawEllipse(c, 62, 62);
    p.setBrush(palette::kCard);
    p.drawEllipse(c, 40, 40);
  }
  // Two bars crossing at kDPad: -152 + 22 and -180 + 50 both give -130, and 10 + 50 and 38 + 22
  // both give 60. The numbers are written out, so moving kDPad alone does not move the drawing.
  QPainterPath cross;
  cross.addRoundedRect(QRectF(At(-152, 10), QSizeF(44, 100)), 8, 8);
  cross.addRoundedRect(QRectF(At(-180, 38), QSizeF(100, 44)), 8, 8);
  p.setBrush(palette::kPanel);
  p.drawPath(cross.simplified());
  const bool sony = family == PadFamily::playStation;
  const std::pair<QPointF, QString> faces[] = {{At(250, -145), sony ? QStringLiteral("△") : QStringLiteral("Y")},
                                               {At(320, -75), sony ? QStringLiteral("○") : QStringLiteral("B")},
                                               {At(250, -5), sony ? QStringLiteral("×") : QStringLiteral("A")},
                                               {At(180, -75), sony ? QStringLiteral("□") : QStringLiteral("X")}};
  p.setFont(Font(24, true));
  // Pen and brush are set anew each round, or the edge of the next circle would take the colour of
  // the letter before it.
  for (const auto& [c, letter] : faces) {
    p.setPen(QPen(palette::kBorderLit, 3));
    p.setBrush(palette::kPanel);
    p.drawEllipse(c, 30, 30);
    p.setPen(palette::kText);
    p.drawText(QRectF(c - QPointF(30, 30), QSizeF(60, 60)), Qt::AlignCenter, letter);
  }
  // The last letter left the pen in the text colour.
  p.setPen(QPen(palette::kBorderLit, 3));
  p.setBrush(palette::kPanel);
  p.drawEllipse(kBack, 20, 20);
  p.drawEllipse(kStart, 20, 20);
  if (sony) {
    p.drawRoundedRect(QRectF(kPadCentre - QPointF(80, 45), QSizeF(160, 90)), 16, 16);
    p.drawEllipse(At(0, -60), 16, 16);
    return;
  }
  p.setBrush(palette::kAccent);
  p.setPen(Qt::NoPen);
  p.drawEllipse(kLogo, 28, 28);
}

using Names = std::pair<const char*, const char*>;

// clang-format off
const Names kXboxNames[] = {
    {"GamePad_FaceDown", "A"}, {"GamePad_FaceRight", "B"}, {"GamePad_FaceLeft", "X"}, {"GamePad_FaceUp", "Y"},
    {"GamePad_LBumper", "LB"}, {"GamePad_RBumper", "RB"}, {"GamePad_LTrigger", "LT"}, {"GamePad_RTrigger", "RT"},
    {"Pos_GamePad_LTrigger", "LT"}, {"Pos_GamePad_RTrigger", "RT"}, {"GamePad_Back", "View"}, {"GamePad_Start", "Menu"},
    {"GamePad_LThumb", "L3"}, {"GamePad_RThumb", "R3"}, {"GamePad_LClick", "L3"}, {"GamePad_RClick", "R3"},
    {"GamePad_DPadUp", "十字↑"}, {"GamePad_DPadDown", "十字↓"}, {"GamePad_DPadLeft", "十字←"},
    {"GamePad_DPadRight", "十字→"}, {"GamePad_LStickX", "左摇杆左右"}, {"GamePad_LStickY", "左摇杆前后"},
    {"GamePad_RStickX", "右摇杆左右"}, {"GamePad_RStickY", "右摇杆前后"},
    {"Pad_A", "A"}, {"Pad_B", "B"}, {"Pad_X", "X"}, {"Pad_Y", "Y"}, {"Pad_LBumper", "LB"}, {"Pad_RBumper", "RB"},
    {"Pad_LTrigger", "LT"}, {"Pad_RTrigger", "RT"}, {"Pad_Back", "View"}, {"Pad_Start", "Menu"},
    {"Pad_LThumb", "L3"}, {"Pad_RThumb", "R3"}, {"Pad_DPadUp", "十字↑"}, {"Pad_DPadDown", "十字↓"},
    {"Pad_DPadLeft", "十字←"}, {"Pad_DPadRight", "十字→"}, {"Pad_LStickX", "左摇杆左右"},
    {"Pad_LStickY", "左摇杆前后"}, {"Pad_RStickX", "右摇杆左右"}, {"Pad_RStickY", "右摇杆前后"},
};
// Short forms of the controls in kPlayStation, keyed by the same button numbers; a number changed
// in one table must change in the other.
const Names kSonyNames[] = {
    {"Joy_1", "□"}, {"Joy_2", "×"}, {"Joy_3", "○"}, {"Joy_4", "△"}, {"Joy_5", "L1"}, {"Joy_6", "R1"},
    {"Joy_7", "L2"}, {"Joy_8", "R2"}, {"Joy_9", "Share"}, {"Joy_10", "Options"}, {"Joy_11", "L3"}, {"Joy_12", "R3"},
    {"Joy_13", "PS"}, {"Joy_14", "触控板"}, {"Joy_POV1Up", "十字↑"}, {"Joy_POV1Down", "十字↓"},
    {"Joy_POV1Left", "十字←"}, {"Joy_POV1Right", "十字→"}, {"Joy_RXAxis", "L2 行程"}, {"Joy_RYAxis", "R2 行程"},
    {"Joy_XAxis", "左摇杆左右"}, {"Joy_YAxis", "左摇杆前后"}, {"Joy_ZAxis", "右摇杆左右"},
    {"Joy_RZAxis", "右摇杆前后"},
};
// clang-format on

template <std::size_t N>
const char* ShortName(const Names (&names)[N], const QString& key) {
  // Compares whole names only. Null tells GamepadButtonName to try the key without its prefix, or
  // to give up.
  for (const auto& [k, n] : names)
    if (key.compare(QLatin1String(k), Qt::CaseInsensitive) == 0) return n;
  return nullptr;
}

}  // namespace

// Measures first and paints afterwards, since the image needs its height before a painter can open
// on it. The width, the flag and the 4 handed to ColumnHeight and CombosHeight must match those
// handed to DrawColumn and DrawCombos, or the page is sized for another layout.
Keymap DrawGamepad(const BindsFile& binds, const DeviceRef& pad, const Heading& heading) {
  const PadFamily family = PadFamilyOf(pad.device);
  const Columns& columns = ColumnsOf(family);
  const auto combos =
      Combos(binds, [&](const Input& in) { return in.device == pad.device && in.deviceIndex == pad.deviceIndex; });
  const qreal width = 560;
  const qreal tallest = std::max(ColumnHeight(binds, pad, columns.left, width, false),
                                 ColumnHeight(binds, pad, columns.right, width, false));
  // The columns count as at least 900 tall so that the combos start under the pad: the grips end
  // at 640 + 150 + 210 = 1000, and short columns put the combos at 230 + 900 + 30 = 1160.
  const qreal combosTop = kTop + std::max<qreal>(tallest, 900) + 30;
  const qreal combosWidth = kWidth - 120;
  const qreal combosHeight = combos.empty() ? 0 : CombosHeight(combos, combosWidth, 4);
  // Without combos their height is 0, so short columns give a page of 1160 + 60 = 1220.
  const int height = static_cast<int>(combosTop + combosHeight + 60);

  Keymap out;
  out.image = BlankPage(kWidth, height);
  out.pages = {{out.image.rect(), {pad}}};
  QPainter p(&out.image);
  PreparePainter(p);
  DrawHeader(p, kWidth, heading);
  // Painted before the columns, so whatever they draw across the pad stays on top.
  DrawBody(p, family);
  DrawColumn(p, binds, pad, columns.left, {60, kTop}, width, false, out.labels);
  // Starts at 2400 - 60 - 560 = 1780, which leaves the same margin of 60 on the right as the other
  // column has on the left.
  DrawColumn(p, binds, pad, columns.right, {kWidth - 60 - width, kTop}, width, false, out.labels);
  DrawCombos(p, combos, QRectF(60, combosTop, combosWidth, combosHeight), 4, out.labels);
  return out;
}

QString GamepadButtonName(const Input& input) {
  const auto shortName = [&](const QString& key) {
    return PadFamilyOf(input.device) == PadFamily::playStation ? ShortName(kSonyNames, key)
                                                               : ShortName(kXboxNames, key);
  };
  // The whole key is tried first: Pos_GamePad_LTrigger has a row of its own and reads "LT", where
  // cutting the prefix would give "LT +".
  if (const char* n = shortName(input.key)) return U8(n);
  // A stick or a trigger's travel pushed as a button, one way or the other.
  for (const auto& [sign, shown] : {std::pair("Pos_", " +"), std::pair("Neg_", " −")}) {
    if (!input.key.startsWith(QLatin1String(sign), Qt::CaseInsensitive)) continue;
    // Both prefixes are 4 characters long. Neg_GamePad_LStickX is looked up as GamePad_LStickX and
    // reads "左摇杆左右 −".
    if (const char* n = shortName(input.key.mid(4))) return U8(n) + U8(shown);
  }
  // No row matches, so the game's own name is shown, prefix included.
  return input.key;
}

}  // namespace iruvr::keymap
