// SPDX-License-Identifier: MIT
// Drawing helpers shared by the device pictures: the palette, fonts, headings, label lines and callout boxes.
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
  QRectF rect;                // the key cap, callout box or sheet cell its text stays inside
  std::vector<Input> inputs;  // the bound input first, then its modifiers (a combination is one label)
  QStringList commands;       // the commands named in the label
};

// The text above a page: a kicker naming what kind of picture it is, the title and a line under it.
struct Heading {
  QString kicker;
  QString title;
  QString subtitle;
};
Heading OfficialHeading(const QString& title, const QString& subtitle);  // a preset's picture
Heading PlayerHeading(const QString& title, const QString& subtitle);    // the player's own file

// The command's Chinese label, or its game name where the table has none.
QString CommandText(const QString& command);
// prefix, then the command's label in its part's colour, marked when the axis is inverted.
Line CommandLine(const Binding& binding, const QString& prefix);

// Whether `input` is `key` on the device: the game's key names are matched in either case. The keyboard and the
// mouse are one device whatever index a file gives them: kAnyIndex.
inline constexpr int kAnyIndex = -2;
bool IsKey(const Input& input, const QString& device, int deviceIndex, const QString& key);
// The bindings of `key` on the device without modifiers, each command once.
std::vector<const Binding*> BindingsOf(const BindsFile& binds, const QString& device, int deviceIndex,
                                       const QString& key);

void DrawLine(QPainter& p, const QPointF& baseline, const Line& line, const QFont& font);
void DrawHeader(QPainter& p, int width, const Heading& heading);
// A blank page in the background colour; the painter that draws on it starts with smoothing on.
QImage BlankPage(int width, int height);
void PreparePainter(QPainter& p);
// The band below a page's header where its drawings start.
inline constexpr qreal kHeaderBottom = 190;

}  // namespace iruvr::keymap
