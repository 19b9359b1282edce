// SPDX-License-Identifier: MIT
// The X56 HOTAS: the stick on the left, the two-lever throttle on the right. Button numbers as the game reads
// them: stick 1 trigger, 2 A, 3 B, 4 C, 5 D, 6 E, 7-10 H2, 11-14 H3, POV = H1; throttle 1 E, 2 F, 3 G, 4 I,
// 5 H, 6-11 SW1-SW6, 12-19 TGL1-TGL4, 20-23 H3, 24-27 H4, 28/29 K1, 30 thumb-stick press, 31 SLD.
#include <QPainterPath>

#include "keymap/callouts.h"

namespace iruvr::keymap {
namespace {

constexpr int kWidth = 2400;
constexpr qreal kTop = 230;

const std::vector<Control> kStick = {
    {"摇杆轴", {{"Joy_XAxis", "左右"}, {"Joy_YAxis", "前后"}, {"Joy_RZAxis", "扭转"}}, {900, 1010}},
    {"扳机", {{"Joy_1", ""}}, {792, 540}},
    {"A 红色按钮", {{"Joy_2", ""}}, {930, 405}},
    {"B", {{"Joy_3", ""}}, {852, 420}},
    {"C 拇指摇杆按下", {{"Joy_4", ""}}, {905, 520}},
    {"D 小指扳机", {{"Joy_5", ""}}, {800, 700}},
    {"E 小指拨杆", {{"Joy_6", ""}}, {806, 770}},
    {"H1 帽子键",
     {{"Joy_POV1Up", "↑"}, {"Joy_POV1Right", "→"}, {"Joy_POV1Down", "↓"}, {"Joy_POV1Left", "←"}},
     {980, 470}},
    {"H2 帽子键", {{"Joy_7", "↑"}, {"Joy_8", "→"}, {"Joy_9", "↓"}, {"Joy_10", "←"}}, {880, 470}},
    {"H3 帽子键", {{"Joy_11", "↑"}, {"Joy_12", "→"}, {"Joy_13", "↓"}, {"Joy_14", "←"}}, {960, 580}},
    {"拇指摇杆", {{"Joy_RXAxis", "左右"}, {"Joy_RYAxis", "上下"}}, {930, 530}},
};

const std::vector<Control> kThrottle = {
    {"推力杆", {{"Joy_XAxis", "左杆"}, {"Joy_YAxis", "右杆"}}, {1530, 900}},
    {"E 拇指按钮", {{"Joy_1", ""}}, {1372, 640}},
    {"F / G 按钮", {{"Joy_2", "F"}, {"Joy_3", "G"}}, {1450, 560}},
    {"I / H 按钮", {{"Joy_4", "I"}, {"Joy_5", "H"}}, {1585, 585}},
    {"SW1–SW6 开关",
     {{"Joy_6", "SW1"}, {"Joy_7", "SW2"}, {"Joy_8", "SW3"}, {"Joy_9", "SW4"}, {"Joy_10", "SW5"}, {"Joy_11", "SW6"}},
     {1500, 1190}},
    {"TGL1–TGL4 拨杆",
     {{"Joy_12", "TGL1↑"},
      {"Joy_13", "TGL1↓"},
      {"Joy_14", "TGL2↑"},
      {"Joy_15", "TGL2↓"},
      {"Joy_16", "TGL3↑"},
      {"Joy_17", "TGL3↓"},
      {"Joy_18", "TGL4↑"},
      {"Joy_19", "TGL4↓"}},
     {1500, 1250}},
    {"H3 帽子键", {{"Joy_20", "↑"}, {"Joy_21", "→"}, {"Joy_22", "↓"}, {"Joy_23", "←"}}, {1410, 690}},
    {"H4 帽子键", {{"Joy_24", "↑"}, {"Joy_25", "→"}, {"Joy_26", "↓"}, {"Joy_27", "←"}}, {1450, 740}},
    {"K1 滚轮", {{"Joy_28", "↑"}, {"Joy_29", "↓"}}, {1610, 680}},
    {"拇指摇杆", {{"Joy_RXAxis", "左右"}, {"Joy_RYAxis", "上下"}, {"Joy_30", "按下"}}, {1360, 720}},
    {"SLD 滑块 / 旋钮", {{"Joy_31", "SLD"}, {"Joy_ZAxis", "旋钮 F"}, {"Joy_RZAxis", "旋钮 G"}}, {1650, 760}},
};

void DrawStick(QPainter& p) {
  p.setPen(QPen(palette::kBorderLit, 3));
  p.setBrush(palette::kPanel);
  p.drawRoundedRect(QRectF(700, 1150, 400, 120), 50, 50);
  p.setBrush(palette::kCard);
  QPainterPath shaft;
  shaft.moveTo(870, 1160);
  shaft.lineTo(930, 1160);
  shaft.lineTo(915, 820);
  shaft.lineTo(885, 820);
  shaft.closeSubpath();
  p.drawPath(shaft);
  QPainterPath grip;
  grip.moveTo(820, 840);
  grip.cubicTo(760, 700, 770, 480, 830, 400);
  grip.cubicTo(880, 360, 990, 370, 1010, 430);
  grip.cubicTo(1030, 520, 990, 640, 980, 840);
  grip.closeSubpath();
  p.drawPath(grip);
  // Trigger and pinky lever stick out at the front.
  p.setBrush(palette::kPanel);
  p.drawRoundedRect(QRectF(770, 510, 34, 70), 14, 14);
  p.drawRoundedRect(QRectF(778, 740, 30, 60), 12, 12);
  for (const QPointF c : {QPointF(980, 470), QPointF(880, 470), QPointF(960, 580), QPointF(930, 530)})
    p.drawEllipse(c, 16, 16);
  p.setBrush(QColor(0xC0, 0x4A, 0x4A));
  p.drawEllipse(QPointF(930, 405), 14, 14);
  p.setPen(palette::kMuted);
  p.setFont(Font(22, true));
  p.drawText(QRectF(700, 1290, 400, 40), Qt::AlignCenter, QStringLiteral("摇杆 SaitekX56Joystick"));
}

void DrawThrottle(QPainter& p) {
  p.setPen(QPen(palette::kBorderLit, 3));
  p.setBrush(palette::kPanel);
  p.drawRoundedRect(QRectF(1280, 1120, 460, 180), 30, 30);
  p.setBrush(palette::kCard);
  for (const qreal x : {1300.0, 1366.0, 1432.0, 1498.0, 1564.0, 1630.0})
    p.drawRoundedRect(QRectF(x, 1172, 44, 30), 6, 6);
  for (const qreal x : {1320.0, 1420.0, 1520.0, 1620.0}) p.drawRoundedRect(QRectF(x, 1232, 60, 26), 6, 6);
  // Two levers on a common slot.
  p.setBrush(palette::kPanel);
  p.drawRoundedRect(QRectF(1340, 860, 340, 40), 16, 16);
  p.setBrush(palette::kCard);
  p.drawRoundedRect(QRectF(1400, 740, 40, 240), 12, 12);
  p.drawRoundedRect(QRectF(1580, 760, 40, 220), 12, 12);
  QPainterPath left;
  left.addRoundedRect(QRectF(1330, 540, 180, 230), 60, 60);
  QPainterPath right;
  right.addRoundedRect(QRectF(1540, 560, 150, 220), 50, 50);
  p.drawPath(left);
  p.drawPath(right);
  p.setBrush(palette::kPanel);
  for (const QPointF c : {QPointF(1372, 640), QPointF(1450, 560), QPointF(1585, 585), QPointF(1410, 690),
                          QPointF(1450, 740), QPointF(1610, 680), QPointF(1360, 720), QPointF(1650, 760)})
    p.drawEllipse(c, 15, 15);
  p.setPen(palette::kMuted);
  p.setFont(Font(22, true));
  p.drawText(QRectF(1280, 1320, 460, 40), Qt::AlignCenter, QStringLiteral("推力杆 SaitekX56Throttle"));
}

}  // namespace

Keymap DrawX56(const BindsFile& binds, const QString& title, const QString& subtitle) {
  const QString stick = QStringLiteral("SaitekX56Joystick");
  const QString throttle = QStringLiteral("SaitekX56Throttle");
  const auto combos = Combos(binds, Kind::x56);
  const qreal columns = std::max(ColumnHeight(binds, stick, -1, kStick), ColumnHeight(binds, throttle, -1, kThrottle));
  const qreal combosTop = kTop + std::max<qreal>(columns, 1160) + 30;
  const int height = static_cast<int>(combosTop + CombosHeight(combos.size(), 4) + 60);

  Keymap out;
  out.image = BlankPage(kWidth, height);
  QPainter p(&out.image);
  PreparePainter(p);
  DrawHeader(p, kWidth, title, subtitle);
  DrawStick(p);
  DrawThrottle(p);
  DrawColumn(p, binds, stick, -1, kStick, 60, kTop, 600, out.labels);
  DrawColumn(p, binds, throttle, -1, kThrottle, kWidth - 660, kTop, 600, out.labels);
  const auto name = [](const Input& in) { return in.key; };
  DrawCombos(p, combos, name, QRectF(60, combosTop, kWidth - 120, CombosHeight(combos.size(), 4)), 4, out.labels);
  return out;
}

}  // namespace iruvr::keymap
