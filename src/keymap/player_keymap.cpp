// SPDX-License-Identifier: MIT
// The keymap of a player's own file: the device pictures for whichever of them it binds, then a plain sheet of
// every binding on any other device, grouped by the part of the game.
#include <QPainter>
#include <algorithm>
#include <array>

#include "keymap/binds_compare.h"
#include "keymap/keymap.h"
#include "qtext/qtext.h"

namespace iruvr::keymap {
namespace {

constexpr int kSheetWidth = 2400;
constexpr int kColumns = 3;
constexpr qreal kRowHeight = 34;
constexpr qreal kGroupHead = 70;

struct Group {
  Context context;
  const char* title;
};
constexpr std::array<Group, 5> kGroups = {{{Context::ship, "飞船"},
                                           {Context::srv, "SRV"},
                                           {Context::foot, "步行"},
                                           {Context::ui, "界面与面板"},
                                           {Context::misc, "其他"}}};

bool OnAPicture(const Binding& b) {
  return std::any_of(std::begin(kKinds), std::end(kKinds), [&](Kind k) { return IsDrawn(k, b.input); });
}

std::size_t RowsOf(std::size_t count) {
  return (count + kColumns - 1) / kColumns;
}

}  // namespace

Keymap DrawBindingSheet(const std::vector<const Binding*>& bindings, const QString& title, const QString& subtitle) {
  std::array<std::vector<const Binding*>, kGroups.size()> grouped;
  for (const Binding* b : bindings) {
    const auto info = FindCommand(b->command);
    const Context c = info ? info->context : Context::misc;
    for (std::size_t g = 0; g < kGroups.size(); ++g)
      if (kGroups[g].context == c) grouped[g].push_back(b);
  }
  qreal height = 230;
  for (const auto& group : grouped)
    if (!group.empty()) height += kGroupHead + kRowHeight * static_cast<qreal>(RowsOf(group.size())) + 30;

  Keymap out;
  out.image = BlankPage(kSheetWidth, static_cast<int>(height + 30));
  QPainter p(&out.image);
  PreparePainter(p);
  DrawHeader(p, kSheetWidth, title, subtitle);
  const qreal colWidth = (kSheetWidth - 168) / static_cast<qreal>(kColumns);
  qreal top = 230;
  for (std::size_t g = 0; g < kGroups.size(); ++g) {
    const auto& group = grouped[g];
    if (group.empty()) continue;
    const qreal boxHeight = kGroupHead + kRowHeight * static_cast<qreal>(RowsOf(group.size()));
    const QRectF box(60, top, kSheetWidth - 120, boxHeight);
    p.setPen(QPen(palette::kBorder, 1.5));
    p.setBrush(palette::kPanel);
    p.drawRoundedRect(box, 14, 14);
    p.setPen(ContextColor(kGroups[g].context));
    p.setFont(Font(22, true));
    p.drawText(QPointF(box.left() + 24, box.top() + 40), U8(kGroups[g].title));
    const QFont f = Font(19);
    const std::size_t rows = RowsOf(group.size());
    for (std::size_t i = 0; i < group.size(); ++i) {
      const Binding& b = *group[i];
      const qreal x = box.left() + 24 + colWidth * static_cast<qreal>(i / rows);
      const qreal y = box.top() + 80 + kRowHeight * static_cast<qreal>(i % rows);
      const auto info = FindCommand(b.command);
      DrawLine(
          p, {x, y},
          {{BindingText(b) + QStringLiteral("  "), palette::kMuted}, {info ? info->label : b.command, palette::kText}},
          f);
      Label label{QRectF(x, y - 22, colWidth - 12, 30), {b.input}, {b.command}};
      label.inputs.insert(label.inputs.end(), b.modifiers.begin(), b.modifiers.end());
      out.labels.push_back(std::move(label));
    }
    top += boxHeight + 30;
  }
  return out;
}

Keymap DrawPlayerKeymap(const BindsFile& binds, const QString& title, const QString& subtitle) {
  std::vector<Keymap> pages;
  for (Kind kind : kKinds) {
    if (std::none_of(binds.bindings.begin(), binds.bindings.end(),
                     [&](const Binding& b) { return IsDrawn(kind, b.input); }))
      continue;
    pages.push_back(DrawKeymap(kind, binds, pages.empty() ? title : QString(), pages.empty() ? subtitle : QString()));
  }
  std::vector<const Binding*> others;
  for (const Binding& b : binds.bindings)
    if (!OnAPicture(b)) others.push_back(&b);
  if (!others.empty() || pages.empty())
    pages.push_back(DrawBindingSheet(others, pages.empty() ? title : QStringLiteral("其他设备"),
                                     pages.empty() ? subtitle : QStringLiteral("画面之外的设备，按游戏部分分组")));
  int width = 0, height = 0;
  for (const Keymap& page : pages) width = std::max(width, page.image.width()), height += page.image.height();
  Keymap out;
  out.image = BlankPage(width, height);
  QPainter p(&out.image);
  int y = 0;
  for (const Keymap& page : pages) {
    p.drawImage(0, y, page.image);
    for (Label label : page.labels) {
      label.rect.translate(0, y);
      out.labels.push_back(std::move(label));
    }
    y += page.image.height();
  }
  return out;
}

}  // namespace iruvr::keymap
