// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QRegularExpression>

#include "core/theme.h"

namespace iruvr {
namespace {

TEST(StyleSheet, NamesTheFamilyOnceAndKeepsRuleOrder) {
  const QString sheet = theme::StyleSheet(QStringLiteral("Noto Sans CJK SC"));
  EXPECT_FALSE(sheet.contains(QStringLiteral("%FAMILY%")));
  EXPECT_EQ(sheet.count(QStringLiteral("Noto Sans CJK SC")), 1);
  EXPECT_TRUE(sheet.startsWith(QStringLiteral("* { font-family: \"Noto Sans CJK SC\"; outline: none; }")));
  // Equal-specificity rules that override each other must come in this order.
  const QStringList order = {"QPushButton#navBtn {", "QPushButton#navBtn:hover", "QPushButton#navBtn:checked",
                             "QLabel[tone=\"idle\"]", "QLabel[tone=\"tag\"]", "QPushButton { outline",
                             "QPushButton[variant=\"tab\"]:checked", "QLabel#toast {", "QLabel#toast[tone=\"error\"]",
                             "QToolTip"};
  qsizetype at = -1;
  for (const QString& rule : order) {
    const qsizetype next = sheet.indexOf(rule);
    EXPECT_GT(next, at) << rule.toStdString();
    at = next;
  }
  EXPECT_EQ(sheet.count(QRegularExpression(QStringLiteral("\\{"))), 71);
}

TEST(StyleSheet, ReplacementIsCaseSensitiveAndPure) {
  EXPECT_EQ(theme::StyleSheet("A"), theme::StyleSheet("A"));
  EXPECT_TRUE(theme::StyleSheet("%family%").contains("font-family: \"%family%\""));
  EXPECT_TRUE(theme::StyleSheet("Microsoft YaHei UI").contains("font-family: \"Microsoft YaHei UI\""));
}

}  // namespace
}  // namespace iruvr
