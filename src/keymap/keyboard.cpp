// SPDX-License-Identifier: MIT
// A full-size keyboard in the file's layout, and below it the mouse beside the combinations.
#include <QPainterPath>
#include <optional>

#include "keymap/fit.h"
#include "keymap/keyboard_layout.h"
#include "keymap/keymap.h"
#include "keymap/mouse.h"

namespace iruvr::keymap {
namespace {

// Paints one page for a bindings file and records, for what it paints, which rectangle shows which
// input and command. DrawKeyboardMouse measures the sections first, because the image needs its
// height before a painter can open on it, then draws header, keyboard, mouse and combinations in
// turn. For each key of the board, DrawKey collects the bindings, draws the cap, folds repeated
// commands, fits the text and appends to the shared list of labels. Positions come from key units
// scaled to pixels by the constants below. KeyboardKeyName stands apart and turns an input into a
// short key name without drawing.
constexpr qreal kUnit = 104;
// Taken off the right and bottom of each key, so neighbours in touching units stay apart: a key
// one unit wide is 98 pixels.
constexpr qreal kGap = 6;
constexpr qreal kLeft = 60;
constexpr qreal kTop = 230;
constexpr int kWidth = 2480;
// Comes to 924. The lowest keys end at 6.25 units, which is pixel 874, so the plate reaches 50
// pixels below them.
constexpr qreal kPlateBottom = kTop + 6.5 * kUnit + 18;
// FitLines, SideBySide and the font used for painting share this rule, so text is painted with the
// weight it was measured in.
constexpr FitRule kKeyRule{14, 11, 2, 1.18};

// The A key at units (1.75, 3.25) lands at pixel (242, 568). DrawKey also stores this rectangle in
// the labels and compares it exactly, so one key has to give the same result each time.
QRectF KeyRect(const BoardKey& k) {
  return {kLeft + k.units.x() * kUnit, kTop + k.units.y() * kUnit, k.units.width() * kUnit - kGap,
          k.units.height() * kUnit - kGap};
}

QPainterPath KeyShape(const BoardKey& k) {
  QPainterPath shape;
  shape.addRoundedRect(KeyRect(k), 9, 9);
  // The tall Enter is L-shaped: its units cover the lower part, 13.75 to 15, and this adds the
  // wider upper row, 13.5 to 15. Uniting the two leaves one outline without a seam. Labels are
  // laid out in KeyRect, so they keep clear of the overhang.
  if (k.isoEnter) {
    QPainterPath upper;
    upper.addRoundedRect(QRectF(kLeft + 13.5 * kUnit, kTop + 2.25 * kUnit, 1.5 * kUnit - kGap, kUnit - kGap), 9, 9);
    shape = shape.united(upper);
  }
  return shape;
}

const QString kKeyboard = QStringLiteral("Keyboard");

// Follows the order of the key's names: on the Russian board the A key lists bindings of "Key_ф"
// before those of "Key_A".
std::vector<const Binding*> BoundTo(const BindsFile& binds, const BoardKey& k) {
  std::vector<const Binding*> out;
  for (const QString& name : k.names)
    for (const Binding* b : BindingsOf(binds, kKeyboard, kAnyIndex, QStringLiteral("Key_") + name)) out.push_back(b);
  return out;
}

void DrawCap(QPainter& p, const BoardKey& k, const QRectF& r, bool bound) {
  const QFont altFont = Font(13);
  // Width set aside for the small character, with 6 pixels of air. The cap's text gets what is
  // left, so the two do not run into each other.
  const qreal altWidth = k.alt.isEmpty() ? 0 : QFontMetricsF(altFont).horizontalAdvance(k.alt) + 6;
  if (!k.alt.isEmpty()) {
    p.setPen(palette::kFaint);
    p.setFont(altFont);
    p.drawText(QRectF(r.left() + 9, r.top() + 6, r.width() - 18, 20), Qt::AlignRight | Qt::AlignBottom, k.alt);
  }
  const QFont capFont = Font(16, true);
  const auto cap = WrapLine({{k.cap, bound ? palette::kText : palette::kFaint}}, capFont, r.width() - 18 - altWidth, 1);
  if (!cap.empty()) DrawLine(p, {r.left() + 9, r.top() + 22}, cap.front(), capFont);
}

// A wide key (the space bar) puts its labels side by side, column after column, before it makes them smaller:
// where each label goes, when they all fit at the starting size.
std::optional<std::vector<QPointF>> SideBySide(const std::vector<Line>& lines, const QRectF& room, Fitted& fitted) {
  constexpr qreal kColumn = 150, kColumnGap = 12;
  // n columns of at least 150 with 12 between them need 162n - 12 pixels, hence (width + 12) /
  // 162. The space bar has 602 pixels of room and may have 3 columns; a one-unit key has 82 and
  // gets 0, so the loop below does not run.
  const int most =
      std::min(static_cast<int>((room.width() + kColumnGap) / (kColumn + kColumnGap)), static_cast<int>(lines.size()));
  const QFont font = Font(kKeyRule.size, kKeyRule.bold);
  const qreal rowHeight = RowHeight(kKeyRule, kKeyRule.size);
  const auto perColumn = static_cast<std::size_t>(room.height() / rowHeight);
  // Tries few columns first, since those are the widest.
  for (int columns = 2; columns <= most; ++columns) {
    const qreal width = (room.width() - kColumnGap * (columns - 1)) / columns;
    std::vector<std::vector<Line>> entries;
    std::size_t total = 0;
    // Labels wrap differently at each column width, so they are wrapped and counted anew. The even
    // height is the total divided by the columns, rounded up: 5 rows in 2 columns give (5 + 1) / 2
    // = 3, capped by what the height holds.
    for (const Line& l : lines) total += (entries.emplace_back(WrapLine(l, font, width, 0))).size();
    // Columns of even height where the rows allow it.
    const auto even =
        std::min(perColumn, (total + static_cast<std::size_t>(columns) - 1) / static_cast<std::size_t>(columns));
    std::vector<QPointF> at;
    int column = 0;
    std::size_t used = 0;
    for (const auto& rows : entries) {
      if (rows.size() > static_cast<std::size_t>(kKeyRule.maxRows)) break;
      // A label is kept whole: if it would pass the even height it opens the next column. With
      // `used` at 0 it stays, even when taller than that height, as long as the column can hold
      // it.
      if (used > 0 && used + rows.size() > even) ++column, used = 0;
      if (column >= columns || rows.size() > perColumn) break;
      at.emplace_back(room.left() + column * (width + kColumnGap), room.top() + static_cast<qreal>(used) * rowHeight);
      used += rows.size();
    }
    // Any break above leaves fewer positions than labels, which marks this number of columns as
    // failed.
    if (at.size() < lines.size()) continue;
    // Written on success alone, so that after a failure the caller still holds the result of
    // FitLines.
    fitted = {kKeyRule.size, rowHeight, std::move(entries), lines.size()};
    return at;
  }
  return std::nullopt;
}

void DrawKey(QPainter& p, const BoardKey& k, const BindsFile& binds, std::vector<Label>& labels) {
  const std::vector<const Binding*> bound = BoundTo(binds, k);
  const QRectF r = KeyRect(k);
  p.setPen(QPen(bound.empty() ? palette::kBorder : palette::kBorderLit, bound.empty() ? 1.5 : 2));
  p.setBrush(bound.empty() ? palette::kPanel : palette::kCard);
  p.drawPath(KeyShape(k));
  DrawCap(p, k, r, !bound.empty());
  if (bound.empty()) return;

  // A command bound to two names of one key (its Cyrillic and its Latin letter) is printed once.
  std::vector<Line> lines;
  // Runs parallel to `lines`: byLine[i] holds every binding that lines[i] prints. Both must grow
  // together.
  std::vector<std::vector<const Binding*>> byLine;
  for (const Binding* b : bound) {
    auto same = std::find_if(byLine.begin(), byLine.end(), [&](const auto& l) {
      return l.front()->command == b->command && l.front()->inverted == b->inverted;
    });
    if (same != byLine.end()) {
      same->push_back(b);
      continue;
    }
    lines.push_back(CommandLine(*b, {}));
    byLine.push_back({b});
  }
  const QRectF room(r.left() + 8, r.top() + 30, r.width() - 16, r.height() - 36);
  Fitted fitted = FitLines(lines, room.width(), kKeyRule, room.height());
  std::vector<QPointF> at;  // each label's top-left
  // Columns are worth trying when FitLines had to shrink the text or leave labels out. On success
  // SideBySide replaces `fitted` as well, so positions and entries match.
  if (fitted.size < kKeyRule.size || fitted.shown < lines.size()) {
    if (auto wide = SideBySide(lines, room, fitted)) at = std::move(*wide);
  }
  // Stacks the labels when there are no columns, each below the rows of the one before. After
  // SideBySide the positions are complete and the loop does nothing.
  for (std::size_t i = at.size(); i < fitted.entries.size(); ++i)
    at.emplace_back(room.left(), i == 0 ? room.top() : at.back().y() + fitted.entries[i - 1].size() * fitted.rowHeight);
  const QFont font = fitted.font(kKeyRule);
  // Turns a row's top into a text baseline: size 14 gives round(12.04) = 12. Set before the loop
  // so that the "+N" line has a place even if no label was printed; after the loop it points one
  // row below the last.
  qreal baseline = room.top() + std::round(fitted.size * 0.86);
  for (std::size_t i = 0; i < fitted.entries.size(); ++i) {
    baseline = at[i].y() + std::round(fitted.size * 0.86);
    for (const Line& row : fitted.entries[i]) {
      DrawLine(p, {at[i].x(), baseline}, row, font);
      baseline += fitted.rowHeight;
    }
  }
  // What the cap has no room for goes on the sheet.
  if (fitted.shown < lines.size())
    DrawLine(p, {room.left(), baseline},
             {{QStringLiteral("+%1 见下表").arg(lines.size() - fitted.shown), palette::kFaint}}, font);
  for (std::size_t i = 0; i < fitted.shown; ++i) {
    for (const Binding* b : byLine[i]) {
      // One label per input on this key, with further commands added to it. Searching from the
      // back finds this key's labels first. front() needs each label to have an input, which holds
      // for those pushed here, and DrawKeyboardMouse draws the keys before anything else fills the
      // list.
      auto same = std::find_if(labels.rbegin(), labels.rend(),
                               [&](const Label& l) { return l.rect == r && l.inputs.front() == b->input; });
      if (same == labels.rend())
        labels.push_back({r, {b->input}, {b->command}});
      else
        same->commands << b->command;
    }
  }
}

bool OnKeyboard(const Input& in) {
  return in.device == u"Keyboard";
}

}  // namespace

Keymap DrawKeyboardMouse(const BindsFile& binds, const Heading& heading) {
  const bool mouse = BindsMouse(binds);
  // With no mouse bindings the keyboard is drawn even if nothing is bound, so the page is not left
  // empty. It is skipped when the mouse is bound and no binding has a keyboard input.
  const bool keyboard = !mouse || std::any_of(binds.bindings.begin(), binds.bindings.end(),
                                              [](const Binding& b) { return OnKeyboard(b.input); });
  const auto combos = Combos(binds, [](const Input& in) { return OnKeyboard(in) || in.device == u"Mouse"; });
  const qreal sectionTop = keyboard ? kPlateBottom + 26 : kTop;
  const qreal mouseHeight = mouse ? MouseHeight(binds) : 0;
  // Beside the mouse the combinations start at 1000 and get 1420 pixels in 3 columns; alone they
  // start at 36, the left edge of the plate, with 2384 pixels in 4. Measuring and drawing must use
  // the same width and column count.
  const qreal combosLeft = mouse ? 1000 : kLeft - 24;
  const qreal combosWidth = kWidth - 60 - combosLeft;
  const int columns = mouse ? 3 : 4;
  const qreal combosHeight =
      combos.empty() ? 0 : std::max(CombosHeight(combos, combosWidth, columns), mouse ? mouseHeight - 40 : 0);
  const qreal section = std::max(mouseHeight, combosHeight);
  // Without a mouse and combinations there is no section, but then the keyboard is certain to be
  // drawn, so the page ends below its plate, at 984.
  const int height = static_cast<int>(section > 0 ? sectionTop + section + 60 : kPlateBottom + 60);

  Keymap out;
  out.image = BlankPage(kWidth, height);
  out.pages = {{out.image.rect(), {}}};
  if (keyboard) out.pages.front().drawn.push_back({kKeyboard, kAnyIndex});
  if (mouse) out.pages.front().drawn.push_back({QStringLiteral("Mouse"), kAnyIndex});
  QPainter p(&out.image);
  PreparePainter(p);
  DrawHeader(p, kWidth, heading);
  if (keyboard) {
    p.setPen(QPen(palette::kBorder, 2));
    p.setBrush(QColor(0x0B, 0x12, 0x22));
    p.drawRoundedRect(QRectF(kLeft - 24, kTop - 24, 22.5 * kUnit + 42, kPlateBottom - kTop + 24), 22, 22);
    // Looping over a member of the returned Board works because the reference bound to it keeps
    // the whole temporary alive for the loop.
    for (const BoardKey& k : BoardOf(binds.keyboardLayout).keys) DrawKey(p, k, binds, out.labels);
  }
  if (mouse) DrawMouse(p, {kLeft + 40, sectionTop}, binds, out.labels);
  DrawCombos(p, combos, QRectF(combosLeft, sectionTop, combosWidth, combosHeight), columns, out.labels);
  return out;
}

// Looks the name up on the US board whatever layout the file has: "Key_LeftShift" gives "Shift".
// "Key_Hash" is not on that board and gets "#" from KeyCharacter. The board is static, so it is
// built once and the pointer from FindKey stays valid.
QString KeyboardKeyName(const Input& input) {
  const QString bare = input.key.startsWith(u"Key_", Qt::CaseInsensitive) ? input.key.mid(4) : input.key;
  static const Board kUsBoard = BoardOf(QStringLiteral("en-US"));
  const BoardKey* k = FindKey(kUsBoard, bare);
  return k ? k->cap : KeyCharacter(bare);
}

}  // namespace iruvr::keymap
