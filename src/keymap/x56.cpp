// SPDX-License-Identifier: MIT
// The X56 HOTAS: the stick on the left, the two-lever throttle on the right; a file that binds only one of them
// gets that half alone, in the middle. Button numbers as the game reads them: stick 1 trigger, 2 A, 3 B, 4 C,
// 5 D, 6 E, 7-10 H2, 11-14 H3, POV = H1; throttle 1 E, 2 F, 3 G, 4 I, 5 H, 6-11 SW1-SW6, 12-19 TGL1-TGL4,
// 20-23 H3, 24-27 H4, 28/29 K1, 30 thumb-stick press, 31 SLD; its U and V axes are the base's RTY3 and RTY4.
#include <QPainterPath>
#include <QRegularExpression>
#include <set>

#include "keymap/callouts.h"
#include "keymap/fit.h"

namespace iruvr::keymap {
namespace {

// Draws the stick, the throttle or both in fixed coordinates of a 2400-wide page, with a column of
// callouts on each side and the combinations below. DrawX56 finds the halves the file binds, adds
// a callout for keys the tables lack, shares the callouts between the columns and measures
// everything before it creates the image. The tables' anchors use the same coordinates as
// DrawStick and DrawThrottle, so a shape and its anchor must move together. X56ControlName reads
// its names from the same tables.
constexpr int kWidth = 2400;
constexpr qreal kTop = 230;
constexpr qreal kColumnWidth = 600;

// The word before a title's first space doubles as the control's short name in X56ControlName, so
// rewording a title also changes the names in combinations and sheets.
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

// The key names overlap with the stick's: Joy_1 is the trigger there and the E button here, so a
// key means nothing without its device.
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
    {"RTY3 / RTY4 旋钮", {{"Joy_UAxis", "RTY3"}, {"Joy_VAxis", "RTY4"}}, {1700, 1150}},
};

// The buttons, axes and hats a half has beyond the named ones, from the file: one more callout, "按钮 35" and so on.
Control Others(const BindsFile& binds, const DeviceRef& half, const std::vector<Control>& named, QPointF anchor) {
  // Held in lower case, as the lookups below are, so that a file's different spelling of a listed
  // key does not bring it up again.
  std::set<QString> known;
  for (const Control& c : named)
    for (const Part& part : c.parts)
      for (const QString& key : part.keys.split(u'|')) known.insert(key.toLower());
  static const QRegularExpression sign(QStringLiteral("^(Pos_|Neg_)"), QRegularExpression::CaseInsensitiveOption);
  std::vector<std::pair<QString, QString>> found;  // the bare key and how it is printed
  for (const Binding& b : binds.bindings) {
    // The index counts too: a second device of the same name adds nothing to this half's callout.
    if (!(b.input.device == half.device && b.input.deviceIndex == half.deviceIndex)) continue;
    QString bare = b.input.key;
    // Both directions of an axis become one part: Pos_Joy_UAxis and Neg_Joy_UAxis are each
    // Joy_UAxis.
    bare.remove(sign);
    if (!bare.startsWith(u"Joy_", Qt::CaseInsensitive) || known.count(bare.toLower())) continue;
    // A key bound to several commands is listed once.
    known.insert(bare.toLower());
    found.emplace_back(bare, ControlName({b.input.device, b.input.deviceIndex, bare}));
  }
  // Buttons by number, then the rest.
  const auto number = [](const QString& key) {
    // The text after "Joy_" decides: Joy_35 gives 35, while Joy_POV2Up is no number and gets 1000,
    // which puts it behind the buttons.
    bool ok = false;
    const int n = key.mid(4).toInt(&ok);
    return ok ? n : 1000;
  };
  std::sort(found.begin(), found.end(), [&](const auto& a, const auto& b) {
    // Comparing numbers first puts Joy_9 before Joy_10, which plain text order would not; equal
    // numbers fall back to the key's text.
    return std::pair(number(a.first), a.first) < std::pair(number(b.first), b.first);
  });
  // With nothing found the parts stay empty, and DrawX56 then leaves the callout out.
  Control others{"其他按钮与轴", {}, anchor};
  for (const auto& [key, shown] : found) others.parts.emplace_back(key, shown);
  return others;
}

void DrawStick(QPainter& p, const QString& name) {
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
  // Painted after the shaft: the grip reaches down to 840 and the shaft up to 820, so the grip's
  // fill goes over the joint.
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
  // The centres are the anchors of H1, H2, H3 and the thumb stick in kStick.
  for (const QPointF c : {QPointF(980, 470), QPointF(880, 470), QPointF(960, 580), QPointF(930, 530)})
    p.drawEllipse(c, 16, 16);
  p.setBrush(QColor(0xC0, 0x4A, 0x4A));
  p.drawEllipse(QPointF(930, 405), 14, 14);
  DrawCentred(p, QRectF(700, 1290, 400, 40), QStringLiteral("摇杆 ") + name, Font(22, true), palette::kMuted);
}

void DrawThrottle(QPainter& p, const QString& name) {
  p.setPen(QPen(palette::kBorderLit, 3));
  p.setBrush(palette::kPanel);
  p.drawRoundedRect(QRectF(1280, 1120, 460, 180), 30, 30);
  p.setBrush(palette::kCard);
  // Six switches, 66 apart and 44 wide, end at 1674, clear of the knob around 1700. Their one
  // callout points into the row at y 1190, and that of the levers below at 1250.
  for (const qreal x : {1300.0, 1366.0, 1432.0, 1498.0, 1564.0, 1630.0})
    p.drawRoundedRect(QRectF(x, 1172, 44, 30), 6, 6);
  for (const qreal x : {1320.0, 1420.0, 1520.0, 1620.0}) p.drawRoundedRect(QRectF(x, 1232, 60, 26), 6, 6);
  p.setBrush(palette::kPanel);
  p.drawEllipse(QPointF(1700, 1150), 14, 14);
  // Two levers on a common slot.
  p.drawRoundedRect(QRectF(1340, 860, 340, 40), 16, 16);
  p.setBrush(palette::kCard);
  // The lever arms come before the heads: the left arm starts at 740 and its head ends at 770, so
  // the head must be painted over it.
  p.drawRoundedRect(QRectF(1400, 740, 40, 240), 12, 12);
  p.drawRoundedRect(QRectF(1580, 760, 40, 220), 12, 12);
  QPainterPath left;
  left.addRoundedRect(QRectF(1330, 540, 180, 230), 60, 60);
  QPainterPath right;
  right.addRoundedRect(QRectF(1540, 560, 150, 220), 50, 50);
  p.drawPath(left);
  p.drawPath(right);
  p.setBrush(palette::kPanel);
  // These eight centres repeat anchors from kThrottle; a control moved in one place has to move in
  // the other.
  for (const QPointF c : {QPointF(1372, 640), QPointF(1450, 560), QPointF(1585, 585), QPointF(1410, 690),
                          QPointF(1450, 740), QPointF(1610, 680), QPointF(1360, 720), QPointF(1650, 760)})
    p.drawEllipse(c, 15, 15);
  DrawCentred(p, QRectF(1280, 1320, 460, 40), QStringLiteral("推力杆 ") + name, Font(22, true), palette::kMuted);
}

// The device name the file uses for a half, or the game's own name when it binds nothing there.
std::optional<DeviceRef> HalfOf(const BindsFile& binds, bool (*is)(const QString&)) {
  // The first match decides name and index. Only the key's device is looked at, so a half that
  // serves just for modifiers counts as unbound.
  for (const Binding& b : binds.bindings)
    if (is(b.input.device)) return DeviceRef{b.input.device, b.input.deviceIndex};
  return std::nullopt;
}

// `controls` is a copy of the half's table, so DrawX56 can add to it and Centre can shift it
// without touching the names' source.
struct Half {
  DeviceRef device;
  std::vector<Control> controls;
};

// One half alone: moved to the middle by `dx`, its callouts split between the two columns by where they point.
void Centre(Half& half, qreal dx, std::vector<Control>& left, std::vector<Control>& right) {
  for (Control& c : half.controls) c.anchor.rx() += dx;
  std::vector<Control> sorted = half.controls;
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const Control& a, const Control& b) { return a.anchor.x() < b.anchor.x(); });
  // An odd count gives the left column one more: the stick's 11 controls split 6 and 5. The stable
  // sort keeps controls with the same x in table order, such as the throttle's two rows at 1500.
  const auto middle = sorted.begin() + static_cast<std::ptrdiff_t>((sorted.size() + 1) / 2);
  left.assign(sorted.begin(), middle);
  right.assign(middle, sorted.end());
}

}  // namespace

QString X56ControlName(const Input& input) {
  QString key = input.key, sign;
  // The tables hold axes without a direction, so it is taken off for the lookup and put back as a
  // sign: the stick's Pos_Joy_XAxis becomes "摇杆轴 左右 +".
  if (key.startsWith(u"Pos_", Qt::CaseInsensitive)) key.remove(0, 4), sign = QStringLiteral(" +");
  if (key.startsWith(u"Neg_", Qt::CaseInsensitive)) key.remove(0, 4), sign = QStringLiteral(" −");
  // Whatever is not the stick is looked up as the throttle, so callers check the device first, as
  // ControlName does.
  for (const Control& c : IsX56Stick(input.device) ? kStick : kThrottle) {
    for (const Part& part : c.parts) {
      if (!part.keys.split(u'|').contains(key, Qt::CaseInsensitive)) continue;
      // A part's own letters name it ("SW1", "F"); an arrow or a word needs the control's name before it.
      const QString head = c.title.section(u' ', 0, 0);
      // One ASCII letter or digit is enough: "SW1" and "旋钮 F" stand alone, while "↑" has none and
      // becomes "H1 ↑".
      const bool own = std::any_of(part.prefix.begin(), part.prefix.end(),
                                   [](QChar ch) { return ch.isLetterOrNumber() && ch.unicode() < 0x80; });
      return (part.prefix.isEmpty() ? head : own ? part.prefix : head + u' ' + part.prefix) + sign;
    }
  }
  // Empty tells ControlName to fall back to KeyText.
  return {};
}

Keymap DrawX56(const BindsFile& binds, const Heading& heading) {
  const auto stickRef = HalfOf(binds, &IsX56Stick);
  const auto throttleRef = HalfOf(binds, &IsX56Throttle);
  // Equal means both found or both missing.
  const bool both = stickRef.has_value() == throttleRef.has_value();  // a file with neither shows both
  Half stick{stickRef.value_or(DeviceRef{QStringLiteral("SaitekX56Joystick"), -1}), kStick};
  Half throttle{throttleRef.value_or(DeviceRef{QStringLiteral("SaitekX56Throttle"), -1}), kThrottle};
  const Control stickOthers = Others(binds, stick.device, kStick, {900, 1150});
  const Control throttleOthers = Others(binds, throttle.device, kThrottle, {1520, 1300});
  // Added before the split below, so that Centre shifts and sorts this callout with the rest.
  if (!stickOthers.parts.empty()) stick.controls.push_back(stickOthers);
  if (!throttleOthers.parts.empty()) throttle.controls.push_back(throttleOthers);

  std::vector<Control> left, right;
  DeviceRef leftDevice = stick.device, rightDevice = throttle.device;
  qreal dx = 0;
  if (both) {
    left = stick.controls;
    right = throttle.controls;
  } else if (stickRef) {
    // The stick's base runs from 700 to 1100, so its middle at 900 moves to 1200, half the page's
    // width.
    dx = 300;
    Centre(stick, dx, left, right);
    // Both columns now belong to the stick; left on the throttle, the right one would look its
    // keys up on the wrong device.
    rightDevice = stick.device;
  } else {
    // The throttle's base runs from 1280 to 1740, and its middle at 1510 moves to 1200.
    dx = -310;
    Centre(throttle, dx, left, right);
    leftDevice = throttle.device;
  }
  const auto combos = Combos(binds, [](const Input& in) { return IsX56Stick(in.device) || IsX56Throttle(in.device); });
  const qreal tallest = std::max(ColumnHeight(binds, leftDevice, left, kColumnWidth, false),
                                 ColumnHeight(binds, rightDevice, right, kColumnWidth, false));
  // At least 1160 is kept for the drawing even beside short columns: that ends at 1390, below the
  // lower caption's 1360, and the combinations then start at 1420.
  const qreal combosTop = kTop + std::max<qreal>(tallest, 1160) + 30;
  const qreal combosHeight = combos.empty() ? 0 : CombosHeight(combos, kWidth - 120, 4);
  const int height = static_cast<int>(combosTop + combosHeight + 60);

  Keymap out;
  out.image = BlankPage(kWidth, height);
  out.pages = {{out.image.rect(), {}}};
  // Lists just the halves painted below; with neither bound, both are listed under their default
  // names.
  if (both || stickRef) out.pages.front().drawn.push_back(stick.device);
  if (both || throttleRef) out.pages.front().drawn.push_back(throttle.device);
  QPainter p(&out.image);
  PreparePainter(p);
  DrawHeader(p, kWidth, heading);
  p.save();
  // Moves the shapes only. Centre has already moved the anchors by the same `dx`, so the painter
  // must be restored before the columns are drawn, or their anchors would shift twice.
  p.translate(dx, 0);
  if (both || stickRef) DrawStick(p, stick.device.device);
  if (both || throttleRef) DrawThrottle(p, throttle.device.device);
  p.restore();
  DrawColumn(p, binds, leftDevice, left, {60, kTop}, kColumnWidth, false, out.labels);
  DrawColumn(p, binds, rightDevice, right, {kWidth - 60 - kColumnWidth, kTop}, kColumnWidth, false, out.labels);
  // The width and the 4 columns repeat those given to CombosHeight, on which the image's height
  // rests.
  DrawCombos(p, combos, QRectF(60, combosTop, kWidth - 120, combosHeight), 4, out.labels);
  return out;
}

}  // namespace iruvr::keymap
