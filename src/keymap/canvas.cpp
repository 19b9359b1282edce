// SPDX-License-Identifier: MIT
#include "keymap/canvas.h"

#include <QFontMetricsF>
#include <tuple>

#include "keymap/fit.h"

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
  // Reached by a value outside the enumerators.
  return palette::kText;
}

QFont Font(int pixelSize, bool bold) {
  QFont f(QStringLiteral("Noto Sans CJK SC"));
  // Pixels, not points, so text keeps its size on the page whatever the image's resolution
  // setting.
  f.setPixelSize(pixelSize);
  f.setBold(bold);
  f.setHintingPreference(QFont::PreferNoHinting);
  return f;
}

Heading OfficialHeading(const QString& title, const QString& subtitle) {
  return {QStringLiteral("IRU-VR OFFICIAL KEYMAP"), title, subtitle};
}

Heading PlayerHeading(const QString& title, const QString& subtitle) {
  return {QStringLiteral("MY BINDINGS"), title, subtitle};
}

QString CommandText(const QString& command) {
  return CommandLabel(command);
}

Line CommandLine(const Binding& binding, const QString& prefix) {
  Line line;
  // The two spaces belong to the prefix's segment, so DrawLine's advance makes the gap.
  if (!prefix.isEmpty()) line.push_back({prefix + QStringLiteral("  "), palette::kFaint});
  const auto info = FindCommand(binding.command);
  // A command the table does not know is drawn in the plain text colour, the same as a misc one.
  line.push_back({CommandText(binding.command), info ? ContextColor(info->context) : palette::kText});
  if (binding.inverted) line.push_back({QStringLiteral("（反向）"), palette::kFaint});
  return line;
}

bool IsKey(const Input& input, const QString& device, int deviceIndex, const QString& key) {
  // kAnyIndex is -2 because -1 already stands for an input without an index: passing -1 matches
  // just those. The device is compared exactly, relying on the spelling NormaliseSlot gives the
  // known names.
  return (deviceIndex == kAnyIndex || input.deviceIndex == deviceIndex) && input.device == device &&
         input.key.compare(key, Qt::CaseInsensitive) == 0;
}

std::vector<const Binding*> BindingsOf(const BindsFile& binds, const QString& device, int deviceIndex,
                                       const QString& key) {
  // Points into binds.bindings, so the result holds only while that list is unchanged.
  std::vector<const Binding*> out;
  for (const Binding& b : binds.bindings) {
    if (!b.modifiers.empty() || !IsKey(b.input, device, deviceIndex, key)) continue;
    // A command with the same key as Primary and Secondary is listed once. It stays twice if the
    // inputs differ, as two device indexes do under kAnyIndex, or if one of them is inverted.
    const bool again = std::any_of(out.begin(), out.end(), [&](const Binding* o) {
      return o->command == b.command && o->input == b.input && o->inverted == b.inverted;
    });
    if (!again) out.push_back(&b);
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
    // Moves by the advance in the same font that draws, so the segments join without gaps or
    // overlap.
    x += fm.horizontalAdvance(s.text);
  }
}

QImage BlankPage(int width, int height) {
  QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
  // A new QImage holds uninitialised pixels, so the fill has to come before any drawing.
  image.fill(palette::kBackground);
  return image;
}

void PreparePainter(QPainter& p) {
  // The painter must already be active on its image when the hints are set.
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
}

void DrawHeader(QPainter& p, int width, const Heading& heading) {
  // Colour legend, right-aligned; the title and the line under it end before it.
  const std::pair<QString, QColor> legend[] = {{QStringLiteral("飞船"), palette::kAccent},
                                               {QStringLiteral("SRV"), palette::kInfo},
                                               {QStringLiteral("步行"), palette::kOk},
                                               {QStringLiteral("界面"), palette::kMuted},
                                               {QStringLiteral("其他"), palette::kText}};
  qreal x = width - 60;
  const QFont f = Font(20);
  const QFontMetricsF fm(f);
  // Placed from the right edge leftwards, so the entries are walked backwards to read in the
  // array's order.
  for (auto it = std::rbegin(legend); it != std::rend(legend); ++it) {
    x -= fm.horizontalAdvance(it->first);
    p.setPen(palette::kMuted);
    p.setFont(f);
    p.drawText(QPointF(x, 118), it->first);
    // The swatch is 16 wide, which leaves 10 between it and its text.
    x -= 26;
    p.setPen(Qt::NoPen);
    p.setBrush(it->second);
    p.drawRoundedRect(QRectF(x, 102, 16, 16), 4, 4);
    x -= 28;
  }
  // x now lies 28 left of the first swatch. The text starts at 60 and stops 40 short of x: with x
  // at 1500 the room is 1400, and the text ends by 1460.
  const qreal room = x - 40 - 60;
  const std::tuple<QString, QColor, QFont, qreal> lines[] = {
      {heading.kicker, palette::kAccent, Font(20, true), 62},
      {heading.title, palette::kText, Font(44, true), 118},
      {heading.subtitle, palette::kMuted, Font(22), 156},
  };
  for (const auto& [text, colour, font, baseline] : lines) {
    // One row at most, so a long title is held to the room beside the legend and does not run into
    // it.
    const auto row = WrapLine({{text, colour}}, font, room, 1);
    if (!row.empty()) DrawLine(p, {60, baseline}, row.front(), font);
  }
  // At 186 and 2 wide, the rule ends above kHeaderBottom, where the drawings start.
  p.setPen(QPen(palette::kBorder, 2));
  p.drawLine(QPointF(60, 186), QPointF(width - 60, 186));
}

}  // namespace iruvr::keymap
