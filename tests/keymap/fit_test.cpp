// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "keymap/fit.h"

namespace iruvr::keymap {
namespace {

TEST(Fitting, WrapsThenShrinksThenCutsAndNeverLeavesTheWidth) {
  const FitRule rule{18, 13, 2};
  const qreal width = 200;
  struct Case {
    const char* name;
    QString text;
    std::size_t rows;
    bool smaller;  // shrunk below the starting size
    bool cut;      // ends in "…"
  };
  const Case cases[] = {
      {"short", "主武器", 1, false, false},
      {"two rows", "切换到下一个火力组并且再多几个字", 2, false, false},
      {"shrunk", "切换到下一个火力组并且再多几个字还要再多几个字", 2, true, false},
      {"cut at the floor", QString(40, QChar(0x957F)), 2, true, true},
      {"one Latin word", "TargetNextRouteSystemAndThenSomeMoreWordsToMakeThisVeryLongIndeed", 2, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Fitted f = FitLines({{{c.text, palette::kText}}}, width, rule);
    ASSERT_EQ(f.entries.size(), 1u);
    EXPECT_EQ(f.entries[0].size(), c.rows);
    EXPECT_EQ(f.size < rule.size, c.smaller);
    EXPECT_GE(f.size, rule.floor);
    QString shown;
    for (const Line& row : f.entries[0]) {
      EXPECT_LE(LineWidth(row, f.font(rule)), width);
      for (const Segment& s : row) shown += s.text;
    }
    EXPECT_EQ(shown.endsWith(QStringLiteral("…")), c.cut);
  }
  // A sheet's rule wraps on as many rows as the text needs, and keeps all of it.
  const QString long_text = QString(60, QChar(0x957F));
  const Fitted sheet = FitLines({{{long_text, palette::kText}}}, width, FitRule{19, 19, 0});
  QString kept;
  for (const Line& row : sheet.entries[0])
    for (const Segment& s : row) kept += s.text;
  EXPECT_GT(sheet.entries[0].size(), 2u);
  EXPECT_EQ(kept, long_text);
  // Too many labels for the height: the first ones are kept, with a row left to count the others.
  const Fitted crowded =
      FitLines(std::vector<Line>(8, Line{{"主武器", palette::kText}}), 80, FitRule{14, 11, 2, 1.18}, 60);
  EXPECT_LT(crowded.shown, 8u);
  EXPECT_LE((crowded.rows() + 1) * crowded.rowHeight, 60);
}

}  // namespace
}  // namespace iruvr::keymap
