// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTextStream>
#include <algorithm>
#include <vector>

#include "keymap/command_table.h"
#include "keymap/commands.h"

namespace iruvr::keymap {
namespace {

// One command of the fixture together with the heading it stood under, so a failure can say where
// in the game's menu to look.
struct GameCommand {
  QString part;      // "General", "Ship", "SRV", "On foot"
  QString category;  // the control menu's heading
  QString name;
};

// The game's own command set: "# <part> · <category>" headings, then one element name a line.
std::vector<GameCommand> GameCommands() {
  QFile file(QStringLiteral(IRUVR_KEYMAP_FIXTURES "/game_commands.txt"));
  // A fixture that cannot be opened gives an empty list. The tests must check for that, since a
  // loop over no commands would pass without testing anything.
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
  std::vector<GameCommand> out;
  // These outlive a single line: each command takes the part and category of the last heading
  // read.
  QString part, category;
  QTextStream in(&file);
  while (!in.atEnd()) {
    const QString line = in.readLine().trimmed();
    if (line.isEmpty()) continue;
    if (line.startsWith(u'#')) {
      // The separator is a middle dot with a space on each side, so "# SRV · Driving" gives "SRV"
      // and "Driving". A line starting with # that does not split into exactly two pieces leaves
      // the current heading in force, so it can serve as a remark.
      const auto heading = line.mid(1).split(QStringLiteral(" · "));
      if (heading.size() == 2) {
        part = heading[0].trimmed();
        category = heading[1].trimmed();
      }
      continue;
    }
    out.push_back({part, category, line});
  }
  return out;
}

// Gives "name (part · category)" for the trace of a failing check.
std::string Where(const GameCommand& c) {
  return (c.name + QStringLiteral(" (") + c.part + QStringLiteral(" · ") + c.category + u')').toStdString();
}

// Names make a failed comparison readable. The switch has no default, so a compiler that warns
// about unhandled enumerators can point out a new one; until it gets a case here it would read as
// "misc".
const char* ContextName(Context c) {
  switch (c) {
    case Context::ship:
      return "ship";
    case Context::srv:
      return "srv";
    case Context::foot:
      return "foot";
    case Context::ui:
      return "ui";
    case Context::misc:
      break;
  }
  return "misc";
}

// One Han character is enough, so a label that mixes Chinese with an abbreviation such as SRV
// passes. The test goes by UTF-16 unit, so characters written as surrogate pairs are not counted.
bool HasChinese(const QString& text) {
  return std::any_of(text.begin(), text.end(), [](QChar c) { return c.script() == QChar::Script_Han; });
}

// Pins one known row in full and shows that an unknown name gives an empty optional, not a default
// entry.
TEST(Commands, KnownCommandsHaveTheirLabelAndPart) {
  const auto roll = FindCommand(QStringLiteral("RollLeftButton"));
  ASSERT_TRUE(roll.has_value());
  EXPECT_EQ(roll->label, QStringLiteral("左滚转"));
  EXPECT_EQ(roll->context, Context::ship);
  EXPECT_EQ(roll->group, Group::flight);
  EXPECT_FALSE(FindCommand(QStringLiteral("NoSuchCommand")).has_value());
}

// Goes from the game's list to our table: a command added to the fixture without a row fails here
// by name. TableRowsAreTheGamesCommandsEachOnce goes the other way, and together they keep the two
// sets equal.
TEST(Commands, EveryCommandOfTheGameHasAChineseLabelAndAGroup) {
  const auto commands = GameCommands();
  ASSERT_FALSE(commands.empty()) << "fixture missing: " IRUVR_KEYMAP_FIXTURES "/game_commands.txt";
  for (const GameCommand& c : commands) {
    SCOPED_TRACE(Where(c));
    const auto info = FindCommand(c.name);
    ASSERT_TRUE(info.has_value());
    EXPECT_NE(info->label.toStdString(), c.name.toStdString());
    EXPECT_TRUE(HasChinese(info->label)) << info->label.toStdString();
    // CommandLabel and FindCommand are separate ways to the same label. They must agree for known
    // commands, where the fallback to words does not apply.
    EXPECT_EQ(CommandLabel(c.name).toStdString(), info->label.toStdString());
    EXPECT_FALSE(GroupName(info->group).isEmpty());
  }
}

// The player's keymap sorts by part: an SRV or on-foot command elsewhere would land among the ship's or in "其他".
TEST(Commands, SrvAndOnFootCommandsBelongToTheirPart) {
  const struct {
    const char* part;
    Context context;
    Group group;
  } kParts[] = {{"SRV", Context::srv, Group::srv}, {"On foot", Context::foot, Group::onFoot}};
  const auto commands = GameCommands();
  for (const auto& p : kParts) {
    SCOPED_TRACE(p.part);
    // Records that the part occurred at all. If a heading in the fixture were renamed, the loop
    // would skip each command and the checks inside would pass unseen.
    bool seen = false;
    for (const GameCommand& c : commands) {
      if (c.part != QLatin1String(p.part)) continue;
      seen = true;
      SCOPED_TRACE(Where(c));
      const auto info = FindCommand(c.name);
      ASSERT_TRUE(info.has_value());
      EXPECT_STREQ(ContextName(info->context), ContextName(p.context));
      // Groups are compared by name so that a failure prints them. This is as strict as comparing
      // the values, since no two groups in the name test below share a name.
      EXPECT_EQ(GroupName(info->group).toStdString(), GroupName(p.group).toStdString());
    }
    EXPECT_TRUE(seen) << "no heading of this part in the fixture";
  }
}

TEST(Commands, TableRowsAreTheGamesCommandsEachOnce) {
  QSet<QString> game;
  for (const GameCommand& c : GameCommands()) game.insert(c.name);
  ASSERT_FALSE(game.isEmpty());
  // An XML element name as the game's commands use it: a letter first, then letters, digits or
  // underscores. A stray space or dash in the table would keep a row from ever matching.
  const QRegularExpression element(QStringLiteral("^[A-Za-z][A-Za-z0-9_]*$"));
  QSet<QString> seen;
  for (const CommandRow& r : CommandRows()) {
    const QString name = QLatin1String(r.name);
    SCOPED_TRACE(r.name);
    EXPECT_TRUE(element.match(name).hasMatch());
    // Looked up before the name is inserted at the end of the loop; the other way round, each row
    // would find itself.
    EXPECT_FALSE(seen.contains(name)) << "two rows";
    EXPECT_TRUE(game.contains(name)) << "not in the game's command set";
    EXPECT_NE(std::string(r.label), "");
    seen.insert(name);
  }
}

TEST(Commands, LabelOfAnUnknownCommandIsItsNameInWords) {
  // A name in the table gives its Chinese label; others are split where a capital follows a small
  // letter, around digits and at underscores. A run of capitals stays together up to the one that
  // starts the next word, so FSSMouseMode gives "FSS Mouse Mode". Leading, trailing and doubled
  // underscores leave no extra spaces.
  const struct {
    const char* row;
    const char* name;
    const char* label;
  } kCases[] = {
      {"known command", "CamTranslateForward", "地图前移"},
      {"camel case", "CamTranslateSideways", "Cam Translate Sideways"},
      {"underscore", "UI_Scroll", "UI Scroll"},
      {"acronym before a word", "FSSMouseMode", "FSS Mouse Mode"},
      {"acronym at the end", "ToggleHUD", "Toggle HUD"},
      {"digits", "SetSpeedMinus90", "Set Speed Minus 90"},
      {"digit between words", "Target4Next", "Target 4 Next"},
      {"several underscores", "_Galnet__Audio_", "Galnet Audio"},
      {"one word", "Undock", "Undock"},
      {"empty", "", ""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.row);
    EXPECT_EQ(CommandLabel(QLatin1String(c.name)).toStdString(), c.label);
  }
}

// The names are what the player reads as headings, so they are fixed here word for word. A new
// group needs its row added by hand.
TEST(Commands, GroupsHaveTheirChineseNames) {
  const struct {
    Group group;
    const char* name;
  } kNames[] = {
      {Group::flight, "飞行"},        {Group::landing, "降落"},    {Group::weapons, "武器"}, {Group::targeting, "目标"},
      {Group::systems, "系统"},       {Group::navigation, "导航"}, {Group::panels, "面板"},  {Group::maps, "地图"},
      {Group::camera, "相机"},        {Group::srv, "SRV"},         {Group::onFoot, "步行"},  {Group::fighter, "战机"},
      {Group::multicrew, "多人船员"}, {Group::scanners, "扫描器"}, {Group::misc, "其他"},
  };
  for (const auto& n : kNames) {
    SCOPED_TRACE(n.name);
    EXPECT_EQ(GroupName(n.group).toStdString(), n.name);
  }
}

}  // namespace
}  // namespace iruvr::keymap
