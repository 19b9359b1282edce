// SPDX-License-Identifier: MIT
// A sheet's pages, read through their layout rather than pixels: every page 1200 × 1700, every row and every
// word of it on exactly one page, in order (a row taller than a page cut between lines); a cut group's heading again
// with "（续）"; no text below the body size; nothing outside its row, its column or the page's body.
#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <algorithm>
#include <map>
#include <set>
#include <utility>

#include "kneeboard/page_draw.h"
#include "kneeboard/page_layout.h"

namespace iruvr::kneeboard {
namespace {

// `groups` groups of `rows` rows; every third row has a second binding.
Sheet Long(int groups, int rows) {
  Sheet sheet{QStringLiteral("飞船"), QStringLiteral("玩家自定义：HOSAS"), false, {}};
  for (int g = 0; g < groups; ++g) {
    Group group{QStringLiteral("分组 %1").arg(g + 1), {}};
    for (int r = 0; r < rows; ++r) {
      Row row{QStringLiteral("命令 %1").arg(r + 1), {QStringLiteral("Thrustmaster T.16000M 按钮 %1").arg(r + 1)}};
      if (r % 3 == 0) row.bindings << QStringLiteral("左 Shift + F%1 键").arg(r % 12 + 1);
      group.rows.push_back(row);
    }
    sheet.groups.push_back(group);
  }
  return sheet;
}

// Text that wraps in both columns, and a row with more bindings than a page has room for.
Sheet Wrapping() {
  Sheet sheet{QStringLiteral("当前：飞船，标题很长很长很长很长很长很长很长很长很长很长很长很长很长很长也要换行"),
              QStringLiteral("玩家自定义：一个名字特别长的绑定文件，长到来源这一行在页面上放不下，只能换行"),
              true,
              {}};
  Row tall{QStringLiteral("一个"), {}};
  for (int i = 1; i <= 40; ++i) tall.bindings << QStringLiteral("VKB Gladiator NXT 按钮 %1").arg(i);
  sheet.groups.push_back(
      {QStringLiteral("飞行"),
       {{QStringLiteral("一个很长很长的命令名字会在标签栏里换行显示"),
         {QStringLiteral("Thrustmaster T.16000M #2 按钮 5 + Thrustmaster T.16000M #1 按钮 7 + 左 Shift + 右 Alt"),
          QStringLiteral("VeryLongDeviceNameWithoutAnySpacesThatCannotBreakAtAWordBoundaryAnywhere")}},
        tall,
        {QStringLiteral("Some Future Command"), {QStringLiteral("F9 键")}}}});
  return sheet;
}

struct Case {
  const char* name;
  Sheet sheet;
  bool severalPages;
};

std::vector<Case> Cases() {
  Sheet one{QStringLiteral("SRV"), QStringLiteral("IRU-VR 预设：IRU-VR 键鼠"), true, {}};
  one.groups.push_back({QStringLiteral("SRV"), {{QStringLiteral("转向"), {QStringLiteral("A 键")}}}});
  return {{"empty", Sheet{QStringLiteral("步行"), QStringLiteral("游戏预设：Keyboard"), false, {}}, false},
          {"one row, live", one, false},
          {"150 rows", Long(3, 50), true},
          {"wrapping", Wrapping(), true}};
}

// Without the spaces a line break may take.
QString Solid(const QStringList& parts) {
  return parts.join(QString()).remove(u' ');
}

TEST(DrawPages, GivesAPortraitPageOfTheFixedSizeForEveryPageLaidOut) {
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.name);
    const std::vector<QImage> pages = DrawPages(c.sheet);
    ASSERT_FALSE(pages.empty());
    EXPECT_EQ(pages.size(), LayOutPages(c.sheet).size());
    EXPECT_EQ(pages.size() > 1, c.severalPages) << pages.size();
    for (const QImage& page : pages) EXPECT_EQ(page.size(), QSize(kPageWidth, kPageHeight));
  }
}

TEST(LayOutPages, PlacesEveryRowAndAllOfItsTextOnceInOrder) {
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.name);
    std::vector<std::pair<std::size_t, std::size_t>> placed;
    std::map<std::pair<std::size_t, std::size_t>, std::pair<QStringList, QStringList>> text;  // label, bindings
    for (const PageLayout& page : LayOutPages(c.sheet)) {
      for (const RowBox& r : page.rows) {
        const std::pair at{r.group, r.row};
        EXPECT_EQ(r.first, placed.empty() || placed.back() != at);
        if (r.first) placed.push_back(at);
        const QString label = c.sheet.groups[r.group].rows[r.row].label;
        if (r.first)
          text[at].first << r.label.lines;
        else  // a piece after the first names its command again
          EXPECT_EQ(Solid(r.label.lines), Solid({label + QStringLiteral("（续）")}));
        for (const TextBox& b : r.bindings) text[at].second << b.lines;
      }
    }
    std::vector<std::pair<std::size_t, std::size_t>> rows;
    for (std::size_t g = 0; g < c.sheet.groups.size(); ++g)
      for (std::size_t r = 0; r < c.sheet.groups[g].rows.size(); ++r) {
        rows.emplace_back(g, r);
        const Row& row = c.sheet.groups[g].rows[r];
        EXPECT_EQ(Solid(text[{g, r}].first), Solid({row.label})) << g << "/" << r;
        EXPECT_EQ(Solid(text[{g, r}].second), Solid(row.bindings)) << g << "/" << r;
      }
    EXPECT_EQ(placed, rows);
  }
}

TEST(LayOutPages, HeadsEachPageAGroupReachesAndNumbersThePages) {
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.name);
    const std::vector<PageLayout> pages = LayOutPages(c.sheet);
    std::set<std::size_t> begun;  // groups with rows on an earlier page
    for (std::size_t i = 0; i < pages.size(); ++i) {
      SCOPED_TRACE(i);
      const PageLayout& page = pages[i];
      for (const RowBox& r : page.rows) {
        const auto heading = std::find_if(page.headings.begin(), page.headings.end(),
                                          [&](const HeadingBox& h) { return h.group == r.group; });
        ASSERT_NE(heading, page.headings.end()) << r.group;
        EXPECT_LE(heading->text.rect.bottom(), r.rect.top());
      }
      for (const HeadingBox& h : page.headings) {
        const QString name = c.sheet.groups[h.group].name;
        EXPECT_EQ(h.continued, begun.count(h.group) == 1);
        EXPECT_EQ(Solid(h.text.lines), Solid({h.continued ? name + QStringLiteral("（续）") : name}));
      }
      for (const RowBox& r : page.rows) begun.insert(r.group);
      const QStringList footer =
          pages.size() > 1 ? QStringList{QStringLiteral("第 %1/%2 页").arg(i + 1).arg(pages.size())} : QStringList{};
      EXPECT_EQ(page.footer.lines, footer);
    }
  }
}

TEST(LayOutPages, NeverDrawsTextSmallerThanTheBody) {
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.name);
    for (const PageLayout& page : LayOutPages(c.sheet))
      for (const TextBox* t : Texts(page))
        EXPECT_GE(t->font.pixelSize(), kBodyPixels) << t->lines.join(u' ').toStdString();
  }
}

TEST(LayOutPages, KeepsEveryTextInsideItsBoxAndEveryRowInsideTheBody) {
  const QRectF paper(0, 0, kPageWidth, kPageHeight);
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.name);
    for (const PageLayout& page : LayOutPages(c.sheet)) {
      for (const TextBox* t : Texts(page)) {
        EXPECT_TRUE(paper.contains(t->rect)) << t->lines.join(u' ').toStdString();
        EXPECT_EQ(t->rect.height(), t->lineHeight * static_cast<qreal>(t->lines.size()));
        for (const QString& line : t->lines)
          EXPECT_LE(QFontMetricsF(t->font).horizontalAdvance(line), t->rect.width() + 0.01) << line.toStdString();
      }
      const qreal bodyBottom = page.footer.lines.isEmpty() ? kPageHeight : page.footer.rect.top();
      qreal below = page.headerRuleY;  // everything so far ends above this
      for (const RowBox& r : page.rows) {
        EXPECT_GE(r.rect.top(), below);
        EXPECT_LE(r.rect.bottom(), bodyBottom);
        below = r.rect.bottom();
        if (!r.label.lines.isEmpty()) {
          EXPECT_TRUE(r.rect.contains(r.label.rect));
        }
        for (const TextBox& b : r.bindings) {
          EXPECT_TRUE(r.rect.contains(b.rect)) << b.lines.join(u' ').toStdString();
          EXPECT_GE(b.rect.left(), r.label.rect.right());  // the columns stay apart
        }
      }
      for (const HeadingBox& h : page.headings) EXPECT_GE(h.text.rect.top(), page.headerRuleY);
    }
  }
}

TEST(LayOutPages, MarksTheLivePartAndSaysWhenASheetIsEmpty) {
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.name);
    const std::vector<PageLayout> pages = LayOutPages(c.sheet);
    for (const PageLayout& page : pages) {
      EXPECT_EQ(page.live, c.sheet.live);
      EXPECT_EQ(page.badgeText.lines, c.sheet.live ? QStringList{QStringLiteral("游戏中")} : QStringList{});
      EXPECT_EQ(page.badge.isEmpty(), !c.sheet.live);
      if (c.sheet.live) {
        EXPECT_TRUE(page.badge.contains(page.badgeText.rect));
      }
    }
    EXPECT_EQ(pages.front().note.lines,
              c.sheet.groups.empty() ? QStringList{QStringLiteral("此部分没有绑定")} : QStringList{});
  }
}

}  // namespace
}  // namespace iruvr::kneeboard
