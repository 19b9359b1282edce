// SPDX-License-Identifier: MIT
// Where everything of a sheet goes on its pages, before anything is drawn: the drawing follows it, and the tests
// read it instead of pixels.
#pragma once

#include <QColor>
#include <QFont>
#include <QLineF>
#include <QRectF>
#include <QStringList>
#include <cstddef>
#include <vector>

#include "kneeboard/sheet.h"

namespace iruvr::kneeboard {

// Lines already wrapped to the box's width, one under the other, each lineHeight tall.
struct TextBox {
  QRectF rect;
  QStringList lines;
  QFont font;
  QColor colour;
  qreal lineHeight = 0;
  Qt::Alignment align = Qt::AlignLeft;
};

// A row of the sheet, or a piece of one too tall for a page (`first` false for the pieces after the first).
struct RowBox {
  std::size_t group = 0, row = 0;  // indices into the sheet
  bool first = true;
  QRectF rect;
  TextBox label;
  std::vector<TextBox> bindings;
};

// A group's heading; again on each later page its rows continue on, with "（续）".
struct HeadingBox {
  std::size_t group = 0;
  bool continued = false;
  TextBox text;
  QLineF rule;  // from the end of the text to the right margin; null when the text reaches it
};

struct PageLayout {
  bool live = false;
  TextBox title, source, mark;
  QRectF badge;  // empty when the sheet is not live
  TextBox badgeText;
  qreal headerRuleY = 0;
  std::vector<HeadingBox> headings;
  std::vector<RowBox> rows;
  TextBox note;    // the empty sheet's sentence; no lines otherwise
  TextBox footer;  // the page number; no lines on a single page
};

std::vector<PageLayout> LayOutPages(const Sheet& sheet);

// Every text of the page, header to footer.
std::vector<const TextBox*> Texts(const PageLayout& page);

}  // namespace iruvr::kneeboard
