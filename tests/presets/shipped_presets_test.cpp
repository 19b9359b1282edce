// SPDX-License-Identifier: MIT
// The list the program loads: the shipped manifest beside this test, and manifests of the tests' own beside a
// copy of presets_probe (the list is loaded once per process).
#include <gtest/gtest.h>

#include "fixture.h"
#include "game_folder.h"
#include "platform/event_log.h"
#include "platform/paths.h"
#include "presets/install.h"
#include "sandbox.h"

namespace iruvr {
namespace {

TEST(BindsPresets, ShipsTheFiveOfficialPresets) {
  const auto& list = BindsPresets();
  ASSERT_EQ(list.size(), 5u);
  EXPECT_EQ(&list, &BindsPresets());
  EXPECT_TRUE(LogRecent(10).empty()) << LogRecent(1).at(0).text;
  int vjoy = 0;
  for (const auto& p : list) {
    EXPECT_TRUE(FileExists(PathJoin(BindsSourceDir(), Wide(p.file)))) << p.file;
    EXPECT_TRUE(p.file.ends_with(".binds")) << p.file;
    EXPECT_FALSE(p.presetName.empty()) << p.file;
    EXPECT_FALSE(p.device.empty() || p.tag.empty() || p.desc.empty()) << p.file;
    vjoy += p.requiresVjoy;
  }
  EXPECT_EQ(vjoy, 1);
}

TEST(CountInstalledBinds, CountsTheShippedPresetsByTheirBytes) {
  const auto game = test::MakeGame(test::SandboxDir() / "game");
  EXPECT_EQ(CountInstalledBinds(L""), 0);
  EXPECT_EQ(CountInstalledBinds(game.dir()), 0);
  std::wstring message;
  for (const auto& p : BindsPresets()) {
    EXPECT_EQ(InstallBindsPreset(p, game.dir(), message), kInstalled) << Utf8(message);
    EXPECT_EQ(Utf8(message), p.name + " 已安装到游戏 ControlSchemes");
  }
  EXPECT_EQ(CountInstalledBinds(game.dir()), 5);
  test::WriteFile(game.schemes / BindsPresets()[2].file, "edited in the game");
  EXPECT_EQ(CountInstalledBinds(game.dir()), 4);
  for (const auto& p : BindsPresets()) InstallBindsPreset(p, game.dir(), message);
  EXPECT_EQ(CountInstalledBinds(game.dir()), 5);
  EXPECT_EQ(game.backupsOf(BindsPresets()[2].file).size(), 1u);
}

TEST(LoadManifest, WarnsOfAMissingManifestByItsPath) {
  const auto folder = test::SandboxDir() / "bare";
  test::MakeDir(folder / "resources" / "binds" / "binds.json");  // a folder is no manifest either
  const std::wstring manifest = PathJoin(PathJoin(PathJoin(test::W(folder), L"resources"), L"binds"), L"binds.json");
  EXPECT_EQ(test::RunPresetsProbe(folder, {"list"}), "1 未找到按键预设清单：" + Utf8(manifest) + "\n");
}

TEST(LoadManifest, LogsEachWarningAndKeepsWhatWasRead) {
  const auto folder = test::SandboxDir() / "partial";
  test::WriteFile(folder / "resources" / "binds" / "binds.json",
                  R"({"presets": [{"file": "a.binds", "name": "甲"}, {"file": "../x.binds", "name": "越界"},
                      {"file": "b.binds", "name": "乙"}, {"file": "c.binds", "name": 3}, {"file": "d.binds", "name": "丁"}]})");
  EXPECT_EQ(test::RunPresetsProbe(folder, {"list"}),
            "a.binds | 甲\nb.binds | 乙\n"
            "1 按键预设清单条目路径不安全，已跳过：../x.binds\n"
            "1 按键预设清单解析失败：[json.exception.type_error.302] type must be string, but is number\n");
}

TEST(CountInstalledBinds, LoadsTheListOnceForTheWholeRun) {
  const auto folder = test::SandboxDir() / "once";
  const auto game = test::MakeGame(test::SandboxDir() / "game");
  test::WriteFile(folder / "resources" / "binds" / "binds.json",
                  R"({"presets": [{"file": "a.binds", "name": "甲"}, {"file": "a.binds", "name": "甲二"},
                                  {"file": "b.binds", "name": "乙"}]})");
  test::WriteFile(folder / "resources" / "binds" / "a.binds", "A");
  test::WriteFile(folder / "resources" / "binds" / "b.binds", "B");
  test::WriteFile(game.schemes / "a.binds", "A");
  test::WriteFile(game.schemes / "b.binds", "not B");
  // Counting first loads the list; emptying the manifest afterwards changes nothing in that run.
  EXPECT_EQ(test::RunPresetsProbe(folder, {"count", Utf8(game.dir())}), "2\n2 3\n");
}

}  // namespace
}  // namespace iruvr
