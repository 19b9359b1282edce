// SPDX-License-Identifier: MIT
// Drawing helpers shared by the three device pictures: the palette, fonts, label boxes and their contents.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QString>
#include <vector>

#include "keymap/binds_reader.h"
#include "keymap/commands.h"
#include "theme/palette.h"

namespace iruvr::keymap {

namespace palette {
inline constexpr QColor kBackground = iruvr::palette::ToQColor(theme::colour::kRoot);
inline constexpr QColor kPanel = iruvr::palette::ToQColor(theme::colour::kPanel);
inline constexpr QColor kCard = iruvr::palette::ToQColor(theme::colour::kCard);
inline constexpr QColor kBorder = iruvr::palette::ToQColor(theme::colour::kBorder);
inline constexpr QColor kBorderLit = iruvr::palette::ToQColor(theme::colour::kKeymapLit);
inline constexpr QColor kText = iruvr::palette::ToQColor(theme::colour::kText);
inline constexpr QColor kMuted = iruvr::palette::ToQColor(theme::colour::kTextMuted);
inline constexpr QColor kFaint = iruvr::palette::ToQColor(theme::colour::kKeymapFaint);
inline constexpr QColor kAccent = iruvr::palette::ToQColor(theme::colour::kAccent);
inline constexpr QColor kOk = iruvr::palette::ToQColor(theme::colour::kOk);
inline constexpr QColor kInfo = iruvr::palette::ToQColor(theme::colour::kInfo);
}  // namespace palette

QColor ContextColor(Context c);
QFont Font(int pixelSize, bool bold = false);

// One line of a label: coloured pieces side by side.
struct Segment {
  QString text;
  QColor color;
};
using Line = std::vector<Segment>;

// What a label shows and which inputs it stands for; the tests compare it with the .binds file.
struct Label {
  QRectF rect;
  std::vector<Input> inputs;  // the bound input first, then its modifiers (a combination is one label)
  QStringList commands;       // the commands named in the label
};

// The commands bound to exactly `input` without modifiers, one line each: prefix + label in its context colour.
std::vector<Line> CommandLines(const BindsFile& binds, const Input& input, const QString& prefix, QStringList& named);

void DrawLine(QPainter& p, const QPointF& baseline, const Line& line, const QFont& font);
// A callout box: title, then lines, with a leader from `anchor` to the box's nearer side.
void DrawCallout(QPainter& p, const QRectF& box, const QString& title, const std::vector<Line>& lines,
                 const QPointF& anchor);
qreal CalloutHeight(std::size_t lines);
void DrawHeader(QPainter& p, int width, const QString& title, const QString& subtitle);
// A blank page in the background colour; the painter that draws on it starts with smoothing on.
QImage BlankPage(int width, int height);
void PreparePainter(QPainter& p);

}  // namespace iruvr::keymap
