// SPDX-License-Identifier: MIT
#include "keymap/mouse.h"

#include <QPainterPath>

#include "keymap/callouts.h"

namespace iruvr::keymap {
namespace {

// Draws a mouse at a given corner with a column of callouts to its right, and names mouse buttons.
// One table, kControls, serves all of it: MouseHeight measures its column, DrawMouse paints it
// with the anchors moved to the corner, and MouseButtonName looks keys up in it. Measuring and
// drawing pass the same width and flag, so a caller can reserve the height before painting.
constexpr qreal kCalloutLeft = 340;  // from the mouse's left edge
constexpr qreal kCalloutWidth = 500;
constexpr qreal kBodyHeight = 560;  // the body, and the line about mouse movement under it

// Anchors relative to the mouse's top-left corner.
const std::vector<Control> kControls = {
    {"左键", {{"Mouse_1", ""}}, {70, 90}},
    {"右键", {{"Mouse_2", ""}}, {190, 90}},
    {"中键（按下滚轮）", {{"Mouse_3", ""}}, {130, 120}},
    {"滚轮上", {{"Pos_Mouse_ZAxis", ""}}, {130, 78}},
    {"滚轮下", {{"Neg_Mouse_ZAxis", ""}}, {130, 160}},
    {"侧键 4（后）", {{"Mouse_4", ""}}, {8, 250}},
    {"侧键 5（前）", {{"Mouse_5", ""}}, {8, 190}},
    {"更多按键", {{"Mouse_6", "6"}, {"Mouse_7", "7"}, {"Mouse_8", "8"}}, {14, 300}},
    {"移动", {{"Mouse_XAxis", "左右"}, {"Mouse_YAxis", "前后"}}, {130, 330}},
};

// Works on a copy, so the table stays relative: with `at` (100, 50) the left button's anchor (70,
// 90) becomes (170, 140).
std::vector<Control> ControlsAt(const QPointF& at) {
  std::vector<Control> out = kControls;
  for (Control& c : out) c.anchor += at;
  return out;
}

const DeviceRef kMouse{QStringLiteral("Mouse"), kAnyIndex};

}  // namespace

bool BindsMouse(const BindsFile& binds) {
  return std::any_of(binds.bindings.begin(), binds.bindings.end(),
                     [](const Binding& b) { return b.input.device == u"Mouse"; });
}

qreal MouseHeight(const BindsFile& binds) {
  // The column starts 10 above `at`, so that much of it takes no room below: a column of 700 needs
  // 690, one of 400 leaves the body's 560.
  return std::max(kBodyHeight, ColumnHeight(binds, kMouse, kControls, kCalloutWidth, true) - 10);
}

void DrawMouse(QPainter& p, const QPointF& at, const BindsFile& binds, std::vector<Label>& labels) {
  // Body: a rounded shell split into two buttons, a wheel and two thumb buttons on the left side.
  QPainterPath body;
  body.addRoundedRect(QRectF(at.x(), at.y(), 260, 400), 120, 130);
  p.setPen(QPen(palette::kBorderLit, 2.5));
  p.setBrush(palette::kCard);
  p.drawPath(body);
  p.drawLine(QPointF(at.x() + 130, at.y()), QPointF(at.x() + 130, at.y() + 190));
  p.drawLine(QPointF(at.x() + 6, at.y() + 190), QPointF(at.x() + 254, at.y() + 190));
  p.setBrush(palette::kPanel);
  // The wheel covers y 60 to 170, which holds the three wheel anchors at 78, 120 and 160; move
  // shape and anchors together.
  p.drawRoundedRect(QRectF(at.x() + 114, at.y() + 60, 32, 110), 14, 14);
  p.drawRoundedRect(QRectF(at.x() - 6, at.y() + 170, 16, 44), 6, 6);
  p.drawRoundedRect(QRectF(at.x() - 6, at.y() + 228, 16, 44), 6, 6);

  // Mouse movement is a setting, not a binding: shown under the mouse.
  QString moves;
  for (const auto& [name, value] : binds.values) {
    // Other modes add no text. The trailing spaces keep this part off a pitch text that follows
    // it.
    if (name == u"MouseXMode" && value == u"Bindings_MouseRoll") moves += QStringLiteral("左右移动：滚转   ");
    if (name == u"MouseXMode" && value == u"Bindings_MouseYaw") moves += QStringLiteral("左右移动：偏航   ");
    if (name == u"MouseYMode" && value == u"Bindings_MousePitch") moves += QStringLiteral("前后移动：俯仰");
  }
  p.setPen(palette::kMuted);
  p.setFont(Font(20));
  p.drawText(QPointF(at.x() - 20, at.y() + 450), moves);

  DrawColumn(p, binds, kMouse, ControlsAt(at), at + QPointF(kCalloutLeft, -10), kCalloutWidth, true, labels);
}

QString MouseButtonName(const Input& input) {
  for (const Control& c : kControls) {
    for (const Part& part : c.parts) {
      if (input.key.compare(part.keys, Qt::CaseInsensitive) != 0) continue;
      // The title up to its bracket: Mouse_4 gives "侧键 4". A control of several keys adds the
      // part's prefix, so Mouse_7 gives "更多按键 7".
      const QString title = c.title.section(u'（', 0, 0);
      return part.prefix.isEmpty() ? title : title + u' ' + part.prefix;
    }
  }
  // A key the table lacks keeps the file's own spelling.
  return input.key;
}

}  // namespace iruvr::keymap
