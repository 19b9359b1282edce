// SPDX-License-Identifier: MIT
#include "keymap/canvas.h"

#include <QPainterPath>

namespace iruvr::keymap {

QColor ContextColor(Context c) {
  switch (c) {
    case Context::ship:
      return palette::kAccent;
    case Context::srv:
      return palette::kInfo;
    case Context::foot:
      return palette::kOk;
    case Context::ui:
      return palette::kMuted;
    case Context::misc:
      return palette::kText;
  }
  return palette::kText;
}

QFont Font(int pixelSize, bool bold) {
  QFont f(QStringLiteral("Noto Sans CJK SC"));
  f.setPixelSize(pixelSize);
  f.setBold(bold);
  f.setHintingPreference(QFont::PreferNoHinting);
  return f;
}

std::vector<Line> CommandLines(const BindsFile& binds, const Input& input, const QString& prefix, QStringList& named) {
  std::vector<Line> out;
  for (const Binding& b : binds.bindings) {
    if (!(b.input == input) || !b.modifiers.empty()) continue;
    const auto info = FindCommand(b.command);
    const QString label = info ? info->label : b.command;
    Line line;
    if (!prefix.isEmpty()) line.push_back({prefix + QStringLiteral("  "), palette::kFaint});
    line.push_back({label, info ? ContextColor(info->context) : palette::kText});
    out.push_back(std::move(line));
    named << b.command;
  }
  return out;
}

void DrawLine(QPainter& p, const QPointF& baseline, const Line& line, const QFont& font) {
  p.setFont(font);
  const QFontMetricsF fm(font);
  qreal x = baseline.x();
  for (const Segment& s : line) {
    p.setPen(s.color);
    p.drawText(QPointF(x, baseline.y()), s.text);
    x += fm.horizontalAdvance(s.text);
  }
}

qreal CalloutHeight(std::size_t lines) {
  return 44 + 25.0 * static_cast<qreal>(std::max<std::size_t>(lines, 1));
}

void DrawCallout(QPainter& p, const QRectF& box, const QString& title, const std::vector<Line>& lines,
                 const QPointF& anchor) {
  const bool left = anchor.x() > box.center().x();
  const QPointF edge(left ? box.right() : box.left(), box.top() + 22);
  p.setPen(QPen(palette::kBorderLit, 2));
  const qreal bend = edge.x() + (left ? 24 : -24);
  QPainterPath leader(edge);
  leader.lineTo(bend, edge.y());
  leader.lineTo(anchor);
  p.setBrush(Qt::NoBrush);
  p.drawPath(leader);
  p.setBrush(palette::kAccent);
  p.setPen(Qt::NoPen);
  p.drawEllipse(anchor, 5, 5);

  p.setPen(QPen(palette::kBorder, 1.5));
  p.setBrush(palette::kCard);
  p.drawRoundedRect(box, 10, 10);
  p.setPen(palette::kText);
  p.setFont(Font(19, true));
  p.drawText(QPointF(box.left() + 14, box.top() + 30), title);
  const QFont body = Font(18);
  if (lines.empty()) {
    DrawLine(p, {box.left() + 14, box.top() + 60}, {{QStringLiteral("未绑定"), palette::kFaint}}, body);
    return;
  }
  qreal y = box.top() + 60;
  for (const Line& l : lines) {
    DrawLine(p, {box.left() + 14, y}, l, body);
    y += 25;
  }
}

QImage BlankPage(int width, int height) {
  QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
  image.fill(palette::kBackground);
  return image;
}

void PreparePainter(QPainter& p) {
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
}

void DrawHeader(QPainter& p, int width, const QString& title, const QString& subtitle) {
  p.setPen(palette::kAccent);
  p.setFont(Font(20, true));
  p.drawText(QPointF(60, 62), QStringLiteral("IRU-VR OFFICIAL KEYMAP"));
  p.setPen(palette::kText);
  p.setFont(Font(44, true));
  p.drawText(QPointF(60, 118), title);
  p.setPen(palette::kMuted);
  p.setFont(Font(22));
  p.drawText(QPointF(60, 156), subtitle);

  // Colour legend, right-aligned.
  const std::pair<QString, QColor> legend[] = {{QStringLiteral("飞船"), palette::kAccent},
                                               {QStringLiteral("SRV"), palette::kInfo},
                                               {QStringLiteral("步行"), palette::kOk},
                                               {QStringLiteral("界面"), palette::kMuted},
                                               {QStringLiteral("其他"), palette::kText}};
  qreal x = width - 60;
  const QFont f = Font(20);
  const QFontMetricsF fm(f);
  for (auto it = std::rbegin(legend); it != std::rend(legend); ++it) {
    x -= fm.horizontalAdvance(it->first);
    p.setPen(palette::kMuted);
    p.setFont(f);
    p.drawText(QPointF(x, 118), it->first);
    x -= 26;
    p.setPen(Qt::NoPen);
    p.setBrush(it->second);
    p.drawRoundedRect(QRectF(x, 102, 16, 16), 4, 4);
    x -= 28;
  }
  p.setPen(QPen(palette::kBorder, 2));
  p.drawLine(QPointF(60, 186), QPointF(width - 60, 186));
}

}  // namespace iruvr::keymap
