// SPDX-License-Identifier: MIT
// Sizes are for a 1200 px page seen in a headset: nothing smaller than kBodyPixels, rows tall enough to find
// with a glance, a label column and a bindings column.
#include "kneeboard/page_layout.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>

#include "keymap/canvas.h"
#include "keymap/fit.h"
#include "kneeboard/page_draw.h"
#include "theme/palette.h"

namespace iruvr::kneeboard {
namespace {

namespace colours = keymap::palette;

constexpr qreal kMargin = 60;
constexpr qreal kRight = kPageWidth - kMargin;
constexpr qreal kContentWidth = kRight - kMargin;

constexpr int kTitlePixels = 60, kSourcePixels = 32, kMarkPixels = kBodyPixels, kBadgePixels = 32;
constexpr int kHeadingPixels = 40, kLabelPixels = 34, kBindingPixels = 34, kNotePixels = 40;
constexpr int kFooterPixels = kBodyPixels;
constexpr qreal kSpacing = 1.35;  // line height per pixel of font size

constexpr qreal kHeaderTop = 44;
constexpr qreal kBodyBottom = kPageHeight - 110;
constexpr qreal kFooterTop = kPageHeight - 86;

constexpr qreal kRowPad = 14, kRowInset = 24, kRowGap = 8, kBindingGap = 14;
constexpr qreal kLabelWidth = 330, kColumnGap = 30;
constexpr qreal kLabelLeft = kMargin + kRowInset, kBindingLeft = kLabelLeft + kLabelWidth + kColumnGap;
constexpr qreal kGroupGap = 26, kHeadingGap = 10;
constexpr qreal kBadgePadX = 22, kBadgePadY = 6;

qreal LineHeight(int pixels) {
  return std::round(pixels * kSpacing);
}

// `text` wrapped at `width`, as many lines as it needs.
TextBox Box(const QString& text, int pixels, bool bold, const QColor& colour, const QPointF& topLeft, qreal width) {
  TextBox box;
  box.font = keymap::Font(pixels, bold);
  box.colour = colour;
  box.lineHeight = LineHeight(pixels);
  for (const keymap::Line& row : keymap::WrapLine({{text, colour}}, box.font, width, 0)) {
    QString line;
    for (const keymap::Segment& s : row) line += s.text;
    box.lines << line;
  }
  box.rect = QRectF(topLeft, QSizeF(width, static_cast<qreal>(box.lines.size()) * box.lineHeight));
  return box;
}

qreal Width(const QString& text, const QFont& font) {
  return QFontMetricsF(font).horizontalAdvance(text);
}

// The header every page of the sheet repeats; its rule's height tells where the body starts.
PageLayout Header(const Sheet& sheet) {
  PageLayout page;
  page.live = sheet.live;
  const QString markText = QStringLiteral("IRU-VR");
  const QString badgeText = QStringLiteral("游戏中");
  const QFont markFont = keymap::Font(kMarkPixels, true), badgeFont = keymap::Font(kBadgePixels, true);
  const qreal badgeWidth = Width(badgeText, badgeFont) + 2 * kBadgePadX;
  const qreal aside = std::max(Width(markText, markFont), badgeWidth);
  const qreal room = kContentWidth - aside - 40;

  page.title = Box(sheet.title, kTitlePixels, true, colours::kText, {kMargin, kHeaderTop}, room);
  page.source = Box(sheet.source, kSourcePixels, false, colours::kMuted, {kMargin, page.title.rect.bottom() + 4}, room);
  const qreal titleLine = LineHeight(kTitlePixels);
  page.mark = Box(markText, kMarkPixels, true, colours::kAccent,
                  {kRight - aside, kHeaderTop + (titleLine - LineHeight(kMarkPixels)) / 2}, aside);
  page.mark.align = Qt::AlignRight;
  qreal bottom = std::max(page.source.rect.bottom(), page.mark.rect.bottom());
  if (sheet.live) {
    const qreal top = page.title.rect.top() + titleLine + 4;
    page.badgeText = Box(badgeText, kBadgePixels, true, palette::ToQColor(theme::colour::kOnAccent),
                         {kRight - badgeWidth, top + kBadgePadY}, badgeWidth);
    page.badgeText.align = Qt::AlignHCenter;
    page.badge = page.badgeText.rect.adjusted(0, -kBadgePadY, 0, kBadgePadY);
    bottom = std::max(bottom, page.badge.bottom());
  }
  page.headerRuleY = bottom + 22;
  return page;
}

// The lines of `box` that lie wholly in [from, to), moved by `shift` to where their piece is on its page.
TextBox Slice(const TextBox& box, qreal from, qreal to, qreal shift) {
  TextBox out = box;
  out.lines.clear();
  qreal first = -1;
  for (qsizetype i = 0; i < box.lines.size(); ++i) {
    const qreal top = box.rect.top() + static_cast<qreal>(i) * box.lineHeight;
    if (top < from || top + box.lineHeight > to) continue;
    if (first < 0) first = top;
    out.lines << box.lines[i];
  }
  out.rect = QRectF(box.rect.left(), (first < 0 ? from : first) + shift, box.rect.width(),
                    static_cast<qreal>(out.lines.size()) * box.lineHeight);
  return out;
}

// A row's text laid out from 0 down, before the row is placed: the label and each binding in their columns.
struct RowText {
  QString label;
  TextBox labelBox;
  std::vector<TextBox> bindings;
  qreal height = 0;  // without the row's padding
};

RowText LayOutRow(const Row& row) {
  RowText out{row.label, Box(row.label, kLabelPixels, false, colours::kText, {kLabelLeft, 0}, kLabelWidth), {}, 0};
  qreal y = 0;
  for (const QString& b : row.bindings) {
    out.bindings.push_back(
        Box(b, kBindingPixels, false, colours::kAccent, {kBindingLeft, y}, kRight - kRowInset - kBindingLeft));
    y = out.bindings.back().rect.bottom() + kBindingGap;
  }
  out.height = std::max({out.labelBox.rect.bottom(), out.bindings.empty() ? 0 : out.bindings.back().rect.bottom(),
                         LineHeight(kLabelPixels)});
  return out;
}

// The lines of `text` from `from` down that fit in `room` (the padding included), as a row whose top is `top`.
// `next` is where the lines left over start; text.height when none are. A piece after the first names its
// command again, muted, so that a page starting with it still says what the bindings are for.
RowBox Cut(const RowText& text, qreal from, qreal room, qreal top, qreal* next) {
  const qreal to = from + std::max(room - 2 * kRowPad, LineHeight(kLabelPixels));
  const qreal shift = top + kRowPad - from;
  RowBox piece;
  piece.first = from <= 0;
  if (piece.first) {
    piece.label = Slice(text.labelBox, from, to, shift);
  } else {
    const TextBox again = Box(text.label + QStringLiteral("（续）"), kLabelPixels, false, colours::kMuted,
                              {kLabelLeft, from}, kLabelWidth);
    piece.label = Slice(again, from, to, shift);
  }
  qreal bottom = piece.label.rect.bottom() - shift;
  *next = text.height;
  std::vector<const TextBox*> boxes;
  if (piece.first) boxes.push_back(&text.labelBox);
  for (const TextBox& b : text.bindings) {
    boxes.push_back(&b);
    TextBox part = Slice(b, from, to, shift);
    if (!part.lines.isEmpty()) piece.bindings.push_back(std::move(part));
  }
  for (const TextBox* box : boxes) {
    for (qsizetype i = 0; i < box->lines.size(); ++i) {
      const qreal line = box->rect.top() + static_cast<qreal>(i) * box->lineHeight;
      if (line < from) continue;
      if (line + box->lineHeight <= to)
        bottom = std::max(bottom, line + box->lineHeight);
      else
        *next = std::min(*next, line);
    }
  }
  if (*next >= text.height) bottom = std::max(bottom, text.height);
  piece.rect = QRectF(kMargin, top, kContentWidth, bottom - from + 2 * kRowPad);
  return piece;
}

HeadingBox Heading(const Group& group, std::size_t index, bool continued, qreal top) {
  HeadingBox h;
  h.group = index;
  h.continued = continued;
  const QString text = continued ? group.name + QStringLiteral("（续）") : group.name;
  h.text = Box(text, kHeadingPixels, true, colours::kAccent, {kMargin, top}, kContentWidth);
  const qreal end = h.text.lines.isEmpty() ? kMargin : kMargin + Width(h.text.lines.back(), h.text.font) + 24;
  const qreal y = h.text.rect.bottom() - h.text.lineHeight / 2;
  if (end < kRight) h.rule = QLineF(end, y, kRight, y);
  return h;
}

}  // namespace

std::vector<PageLayout> LayOutPages(const Sheet& sheet) {
  const PageLayout header = Header(sheet);
  const qreal bodyTop = header.headerRuleY + 30;
  std::vector<PageLayout> pages{header};
  qreal y = bodyTop;

  for (std::size_t g = 0; g < sheet.groups.size(); ++g) {
    const Group& group = sheet.groups[g];
    const qreal headingHeight = Heading(group, g, true, 0).text.rect.height() + kHeadingGap;
    const qreal pageRoom = kBodyBottom - bodyTop - headingHeight;  // a fresh page's room for the group's rows
    bool headed = false, placed = false;
    const auto newPage = [&] {
      pages.push_back(header);
      y = bodyTop;
      headed = false;
    };
    for (std::size_t r = 0; r < group.rows.size(); ++r) {
      const RowText text = LayOutRow(group.rows[r]);
      for (qreal from = 0;;) {
        const qreal room = kBodyBottom - y - (headed ? 0 : (y > bodyTop ? kGroupGap : 0) + headingHeight);
        const qreal rest = text.height - from + 2 * kRowPad;
        // A row moves whole to the next page; only one taller than a page is cut, and fills this page first.
        const bool cut = rest > pageRoom && room >= 2 * (kRowPad + LineHeight(kLabelPixels));
        if (rest > room && !cut && y > bodyTop) {
          newPage();
          continue;
        }
        if (!headed) {
          if (y > bodyTop) y += kGroupGap;
          pages.back().headings.push_back(Heading(group, g, placed, y));
          y = pages.back().headings.back().text.rect.bottom() + kHeadingGap;
          headed = true;
        }
        qreal next = 0;
        RowBox piece = Cut(text, from, kBodyBottom - y, y, &next);
        piece.group = g;
        piece.row = r;
        y = piece.rect.bottom() + kRowGap;
        pages.back().rows.push_back(std::move(piece));
        placed = true;
        if (next >= text.height || next <= from) break;  // the whole row is placed; or a line taller than a page
        from = next;
        newPage();
      }
    }
  }

  if (pages.size() == 1 && pages.front().rows.empty()) {
    pages.front().note = Box(QStringLiteral("此部分没有绑定"), kNotePixels, false, colours::kMuted,
                             {kMargin, bodyTop + 240}, kContentWidth);
    pages.front().note.align = Qt::AlignHCenter;
  }
  if (pages.size() > 1) {
    for (std::size_t i = 0; i < pages.size(); ++i) {
      const QString text = QStringLiteral("第 %1/%2 页").arg(i + 1).arg(pages.size());
      pages[i].footer = Box(text, kFooterPixels, false, colours::kMuted, {kMargin, kFooterTop}, kContentWidth);
      pages[i].footer.align = Qt::AlignHCenter;
    }
  }
  return pages;
}

std::vector<const TextBox*> Texts(const PageLayout& page) {
  std::vector<const TextBox*> out = {&page.title, &page.source, &page.mark};
  if (page.live) out.push_back(&page.badgeText);
  for (const HeadingBox& h : page.headings) out.push_back(&h.text);
  for (const RowBox& r : page.rows) {
    out.push_back(&r.label);
    for (const TextBox& b : r.bindings) out.push_back(&b);
  }
  out.push_back(&page.note);
  out.push_back(&page.footer);
  out.erase(std::remove_if(out.begin(), out.end(), [](const TextBox* t) { return t->lines.isEmpty(); }), out.end());
  return out;
}

}  // namespace iruvr::kneeboard
