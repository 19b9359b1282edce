// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "keymap/commands.h"

namespace iruvr::keymap {
namespace {

TEST(Commands, KnownCommandsHaveTheirLabelAndPart) {
  const auto roll = FindCommand(QStringLiteral("RollLeftButton"));
  ASSERT_TRUE(roll.has_value());
  EXPECT_EQ(roll->label, QStringLiteral("左滚转"));
  EXPECT_EQ(roll->context, Context::ship);
  EXPECT_FALSE(FindCommand(QStringLiteral("NoSuchCommand")).has_value());
}

}  // namespace
}  // namespace iruvr::keymap
