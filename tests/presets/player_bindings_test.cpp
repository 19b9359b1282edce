// SPDX-License-Identifier: MIT
#include "presets/player_bindings.h"

#include <gtest/gtest.h>

#include "platform/os.h"
#include "platform/paths.h"
#include "sandbox.h"

namespace iruvr {
namespace {

using test::W;

const std::filesystem::path kBindingsTail = std::filesystem::path("steamapps") / "compatdata" / "359320" / "pfx" /
                                            "drive_c" / "users" / "steamuser" / "AppData" / "Local" /
                                            "Frontier Developments" / "Elite Dangerous" / "Options" / "Bindings";

TEST(LocatePlayerBindings, TheGamesOwnSteamLibraryHoldsTheProtonPrefix) {
  const auto library = test::SandboxDir() / u8"游戏 库";
  const auto game = test::MakeDir(library / "steamapps" / "common" / "Elite Dangerous");
  EXPECT_EQ(SteamLibraryOf(W(game)), W(library));
  EXPECT_EQ(SteamLibraryOf(W(test::SandboxDir() / "Games" / "Elite Dangerous")), L"");

  EXPECT_EQ(LocatePlayerBindings(W(game)).dir, L"") << "no prefix yet: a normal state";
  const auto bindings = test::MakeDir(library / kBindingsTail);
  const PlayerBindingsFolder found = LocatePlayerBindings(W(game));
  EXPECT_EQ(found.dir, W(bindings));
  EXPECT_EQ(found.source, L"Proton 前缀");
}

TEST(LocatePlayerBindings, TheVariableNamesTheFolderOutright) {
  const auto named = test::MakeDir(test::SandboxDir() / u8"我的 绑定");
  os::SetEnvVar(L"IRU_VR_BINDINGS_DIR", W(named));
  EXPECT_EQ(LocatePlayerBindings(L"").dir, W(named));
  EXPECT_EQ(LocatePlayerBindings(L"").source, L"环境变量");
  test::WriteFile(test::SandboxDir() / "a file", "x");
  os::SetEnvVar(L"IRU_VR_BINDINGS_DIR", W(test::SandboxDir() / "a file"));
  EXPECT_EQ(LocatePlayerBindings(L"").dir, L"") << "a file is no folder";
  os::SetEnvVar(L"IRU_VR_BINDINGS_DIR", std::nullopt);
}

TEST(ParseStartPresets, ReadsWhatTheGameWritesAndNamesWhatItDoesNot) {
  struct Case {
    const char* name;
    std::string bytes;
    bool four;
    std::array<std::string, kSlotCount> names;
    std::string problem;
  };
  const Case cases[] = {
      {"CRLF", "A\r\nB\r\nC\r\nD\r\n", true, {"A", "B", "C", "D"}, ""},
      {"LF, no last line end", "A\nB\nC\nD", true, {"A", "B", "C", "D"}, ""},
      {"names with spaces and Chinese",
       "IRU-VR 键鼠\nKeyboardMouseOnly\nCustom\n我的\n",
       true,
       {"IRU-VR 键鼠", "KeyboardMouseOnly", "Custom", "我的"},
       ""},
      {"the older one-name file", "Custom\r\n", false, {"Custom", "Custom", "Custom", "Custom"}, ""},
      {"ten lines", "A\nB\nC\nD\nE\nF\nG\nH\nI\nJ\n", true, {"A", "B", "C", "D"}, "StartPreset 应有 4 行，实有 10 行"},
      {"a blank line", "A\n\nC\nD\n", true, {"A", "", "C", "D"}, "StartPreset 第 2 行为空"},
      {"binary bytes",
       std::string("A\nB\x01\xff\nC\nD\n"),
       true,
       {"A", "", "C", "D"},
       "StartPreset 第 2 行含无法识别的字节"},
      {"a path for a name", "../../x\nB\nC\nD\n", true, {"", "B", "C", "D"}, "StartPreset 第 1 行含无法识别的字节"},
      {"empty", "", true, {"", "", "", ""}, "StartPreset 应有 4 行，实有 0 行"},
  };
  for (const Case& c : cases) {
    const StartPresets got = ParseStartPresets(c.bytes, c.four);
    EXPECT_EQ(got.names, c.names) << c.name;
    EXPECT_EQ(got.problem, c.problem) << c.name;
  }
}

TEST(ReadStartPresets, PrefersTheFourLineFileAndNeverReadsAHugeOne) {
  const auto folder = test::MakeDir(test::SandboxDir() / "Bindings");
  EXPECT_EQ(ReadStartPresets(W(folder)).problem, "玩家绑定目录中没有 StartPreset");
  test::WriteFile(folder / "StartPreset.start", "Old\r\n");
  EXPECT_EQ(ReadStartPresets(W(folder)).names[2], "Old");
  test::WriteFile(folder / "StartPreset.4.start", "A\r\nB\r\nC\r\nD");
  EXPECT_EQ(ReadStartPresets(W(folder)).names[3], "D");
  EXPECT_EQ(ReadStartPresets(W(folder)).file, W(folder / "StartPreset.4.start"));
  test::WriteFile(folder / "StartPreset.4.start", std::string(kMaxStartPresetBytes + 1, 'A'));
  EXPECT_EQ(ReadStartPresets(W(folder)).problem, "StartPreset 文件过大，已忽略");
}

TEST(FindPlayerFile, TakesTheHighestVersionOfExactlyThatName) {
  const auto folder = test::MakeDir(test::SandboxDir() / "Bindings");
  for (const char* name :
       {"Custom.3.0.binds", "Custom.4.0.binds", "Custom.4.1.binds", "Custom.4.x.binds",
        "Custom.4.10.binds.iru-backup-20261219-083217", "MyCustom.4.9.binds", "Custom.binds", "My.Preset.4.2.binds"})
    test::WriteFile(folder / name, "<Root/>");
  EXPECT_EQ(FindPlayerFile(W(folder), "Custom"), W(folder / "Custom.4.1.binds"));
  EXPECT_EQ(FindPlayerFile(W(folder), "My.Preset"), W(folder / "My.Preset.4.2.binds"));
  EXPECT_EQ(FindPlayerFile(W(folder), "Missing"), L"");
  EXPECT_EQ(FindPlayerFile(W(folder), "*"), L"");
}

}  // namespace
}  // namespace iruvr
