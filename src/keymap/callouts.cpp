// SPDX-License-Identifier: MIT
#include "keymap/callouts.h"

#include <QPainterPath>

#include "qtext/qtext.h"

namespace iruvr::keymap {

Part::Part(const char* keys, const char* prefix) : keys(U8(keys)), prefix(U8(prefix)) {}
Control::Control(const char* title, std::vector<Part> parts, QPointF anchor)
    : title(U8(title)), parts(std::move(parts)), anchor(anchor) {}

namespace {

constexpr qreal kSpacing = 14;
// Taken off both sides: a box 300 wide leaves 272 for text.
constexpr qreal kPadding = 14;

// Goes by the end of the name, so "LeftStickX" counts as an axis and "LeftStickButton" does not.
bool IsAxis(const QString& key) {
  return key.endsWith(QLatin1String("Axis"), Qt::CaseInsensitive) ||
         key.endsWith(QLatin1String("StickX"), Qt::CaseInsensitive) ||
         key.endsWith(QLatin1String("StickY"), Qt::CaseInsensitive);
}

// One input of a control that something is bound to, and what.
struct Bound {
  // The pointers lead into BindsFile::bindings, so a Bound must not outlive the file or a change
  // to that list.
  Input input;
  QString prefix;
  std::vector<const Binding*> bindings;
};

// Groups the bindings by input, in the order the control's parts name them. BindingsOf leaves out
// bindings with modifiers, so combinations do not appear in a callout.
std::vector<Bound> BoundOf(const BindsFile& binds, const DeviceRef& d, const Control& c) {
  std::vector<Bound> out;
  for (const Part& part : c.parts) {
    const QString& prefix = part.prefix;
    for (const QString& key : part.keys.split(u'|')) {
      std::vector<std::pair<QString, QString>> names = {{key, prefix}};
      if (IsAxis(key)) {
        // An axis used as two buttons, one for each way it moves.
        const QString gap = prefix.isEmpty() ? QString() : QStringLiteral(" ");
        // A prefix "X" becomes "X +" and "X −"; an empty one becomes the bare sign, without a
        // leading space.
        names.emplace_back(QStringLiteral("Pos_") + key, prefix + gap + QStringLiteral("+"));
        names.emplace_back(QStringLiteral("Neg_") + key, prefix + gap + QStringLiteral("−"));
      }
      for (const auto& [name, shown] : names) {
        for (const Binding* b : BindingsOf(binds, d.device, d.deviceIndex, name)) {
          // Compares the whole input, device index and key spelling included, so inputs that
          // BindingsOf matched alike but the file writes differently get groups of their own.
          auto same = std::find_if(out.begin(), out.end(), [&](const Bound& o) { return o.input == b->input; });
          // insert returns the new element's place, which stays right when the vector grows. The
          // group keeps the prefix it was first found under.
          if (same == out.end()) same = out.insert(out.end(), Bound{b->input, shown, {}});
          same->bindings.push_back(b);
        }
      }
    }
  }
  return out;
}

std::vector<Line> LinesOf(const std::vector<Bound>& bound) {
  std::vector<Line> lines;
  for (const Bound& g : bound)
    for (const Binding* b : g.bindings) lines.push_back(CommandLine(*b, g.prefix));
  return lines;
}

}  // namespace

Callout MakeCallout(const QString& title, const std::vector<Line>& lines, qreal width) {
  Callout c{title, FitLines(lines, width - 2 * kPadding, kCalloutRule), 0};
  // With no lines to fit, the row height comes from the rule's full size, for the "未绑定" row.
  if (lines.empty()) c.body.rowHeight = RowHeight(kCalloutRule, kCalloutRule.size);
  // 44 covers the title band and the bottom margin. Three rows of 20 give 104; an empty callout
  // still gets one row.
  c.height = 44 + c.body.rowHeight * static_cast<qreal>(std::max<std::size_t>(c.body.rows(), 1));
  return c;
}

void DrawCallout(QPainter& p, const QRectF& box, const Callout& callout, const QPointF& anchor) {
  // An anchor right of the box's centre means the box stands left of the device. For a box from
  // 100 to 300 and an anchor at 600, the leader leaves at 300 and bends at 324.
  const bool left = anchor.x() > box.center().x();
  const QPointF edge(left ? box.right() : box.left(), box.top() + 22);
  p.setPen(QPen(palette::kBorderLit, 2));
  const qreal bend = edge.x() + (left ? 24 : -24);
  QPainterPath leader(edge);
  leader.lineTo(bend, edge.y());
  leader.lineTo(anchor);
  // Without this the painter's current brush would fill the open leader path.
  p.setBrush(Qt::NoBrush);
  p.drawPath(leader);
  p.setBrush(palette::kAccent);
  p.setPen(Qt::NoPen);
  p.drawEllipse(anchor, 5, 5);

  // Drawn after the leader, so the card covers any part of it that crosses the box.
  p.setPen(QPen(palette::kBorder, 1.5));
  p.setBrush(palette::kCard);
  p.drawRoundedRect(box, 10, 10);
  const qreal width = box.width() - 2 * kPadding;
  const QFont titleFont = Font(19, true);
  const auto title = WrapLine({{callout.title, palette::kText}}, titleFont, width, 1);
  if (!title.empty()) DrawLine(p, {box.left() + kPadding, box.top() + 30}, title.front(), titleFont);
  const QFont body = callout.body.font(kCalloutRule);
  // The first baseline. The last of n rows falls at 35 + n rows, 9 above the bottom that
  // MakeCallout reckoned.
  qreal y = box.top() + 35 + callout.body.rowHeight;
  if (callout.body.entries.empty()) {
    DrawLine(p, {box.left() + kPadding, y}, {{QStringLiteral("未绑定"), palette::kFaint}}, body);
    return;
  }
  for (const auto& entry : callout.body.entries) {
    for (const Line& row : entry) {
      DrawLine(p, {box.left() + kPadding, y}, row, body);
      y += callout.body.rowHeight;
    }
  }
}

// Must skip, measure and space as DrawColumn does, or the measured height and the drawn one part
// ways. The gap after the last box counts: boxes of 104 and 64 give 196.
qreal ColumnHeight(const BindsFile& binds, const DeviceRef& device, const std::vector<Control>& controls, qreal width,
                   bool boundOnly) {
  qreal h = 0;
  for (const Control& c : controls) {
    const auto bound = BoundOf(binds, device, c);
    if (boundOnly && bound.empty()) continue;
    h += MakeCallout(c.title, LinesOf(bound), width).height + kSpacing;
  }
  return h;
}

qreal DrawColumn(QPainter& p, const BindsFile& binds, const DeviceRef& device, const std::vector<Control>& controls,
                 const QPointF& topLeft, qreal width, bool boundOnly, std::vector<Label>& labels) {
  qreal y = topLeft.y();
  for (const Control& c : controls) {
    const auto bound = BoundOf(binds, device, c);
    if (boundOnly && bound.empty()) continue;
    const Callout callout = MakeCallout(c.title, LinesOf(bound), width);
    const QRectF box(topLeft.x(), y, width, callout.height);
    DrawCallout(p, box, callout, c.anchor);
    // One label per input, all sharing the whole box as their rectangle. They are appended, so one
    // list can gather several columns.
    for (const Bound& g : bound) {
      Label label{box, {g.input}, {}};
      for (const Binding* b : g.bindings) label.commands << b->command;
      labels.push_back(std::move(label));
    }
    y += callout.height + kSpacing;
  }
  return y;
}

}  // namespace iruvr::keymap
