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

namespace iruvr::keymap {

namespace palette {
inline const QColor kBackground{0x07, 0x0B, 0x14};
inline const QColor kPanel{0x0A, 0x11, 0x20};
inline const QColor kCard{0x0F, 0x17, 0x29};
inline const QColor kBorder{0x1C, 0x29, 0x42};
inline const QColor kBorderLit{0x2C, 0x3F, 0x63};
inline const QColor kText{0xE9, 0xEF, 0xF9};
inline const QColor kMuted{0x93, 0xA5, 0xC0};
inline const QColor kFaint{0x5A, 0x6B, 0x86};
inline const QColor kAccent{0xFF, 0xB4, 0x54};
inline const QColor kOk{0x3D, 0xDC, 0x97};
inline const QColor kInfo{0x5A, 0xA9, 0xFF};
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
