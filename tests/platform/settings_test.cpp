// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "platform/event_log.h"
#include "platform/os.h"
#include "platform/paths.h"
#include "platform/settings.h"
#include "sandbox.h"

namespace iruvr {
namespace {}  // namespace

void PrintTo(const AppSettings& s, std::ostream* os) {
  *os << "{" << s.winX << ", " << s.winY << ", " << s.winW << ", " << s.winH << ", " << s.maximized << ", " << s.page
      << ", \"" << s.iruHomeOverride << "\", \"" << s.gameDirOverride << "\", \"" << s.kneeboardDir << "\", "
      << s.kneeboardX << ", " << s.kneeboardY << ", " << s.kneeboardW << ", " << s.kneeboardH << "}";
}

namespace {

const std::filesystem::path SettingsFile() {
  return os::FsPath(SettingsFilePath());
}
const AppSettings kDefaults;
const std::string kWarnPrefix = "读取设置失败，已使用默认值：";

AppSettings With(void (*edit)(AppSettings&)) {
  AppSettings s;
  edit(s);
  return s;
}

struct LoadCase {
  const char* name;
  std::string file;
  AppSettings want;
  const char* warning;  // nullptr: no warning; else a part of the library's description
};

TEST(LoadSettings, ReadsClampsAndRejects) {
  const LoadCase cases[] = {
      {"clamped size and page", R"({"winW": 800, "winH": 600, "page": 9})", With([](AppSettings& s) {
         s.winW = 1080;
         s.winH = 700;
       }),
       nullptr},
      {"negative page, negative x kept", R"({"page": -1, "winX": -50})", With([](AppSettings& s) { s.winX = -50; }),
       nullptr},
      {"float truncates, bool counts", R"({"winX": 12.9, "winY": true, "winW": -1500.7})", With([](AppSettings& s) {
         s.winX = 12;
         s.winY = 1;
         s.winW = 1080;
       }),
       nullptr},
      {"float beyond 32 bits", R"({"winX": 1e20, "winY": -3e9})", With([](AppSettings& s) {
         s.winX = INT32_MIN;
         s.winY = INT32_MIN;
       }),
       nullptr},
      {"integers keep their low 32 bits", R"({"winX": 4294967297, "winY": 18446744073709551615})",
       With([](AppSettings& s) {
         s.winX = 1;
         s.winY = -1;
       }),
       nullptr},
      {"all fields, BOM, extra keys, trailing text",
       "\xEF\xBB\xBF{\"winX\": 5, \"winY\": 6, \"winW\": 1600, \"winH\": 900, \"maximized\": true, \"page\": 3,"
       " \"iruHomeOverride\": \"D:\\\\IRU\", \"gameDirOverride\": \"游戏\", \"kneeboardDir\": \"D:\\\\VR\\\\键位卡\","
       " \"kneeboardX\": 40, \"kneeboardY\": -20, \"kneeboardW\": 640, \"kneeboardH\": 900, \"extra\": [1]} trailing {",
       With([](AppSettings& s) {
         s = {5, 6, 1600, 900, true, 3, "D:\\IRU", "游戏", "D:\\VR\\键位卡", 40, -20, 640, 900};
       }),
       nullptr},
      {"a file from before the kneeboard keeps its defaults", R"({"winX": 7, "page": 2, "gameDirOverride": "G"})",
       With([](AppSettings& s) {
         s.winX = 7;
         s.page = 2;
         s.gameDirOverride = "G";
       }),
       nullptr},
      {"a kneeboard folder that is no string", R"({"kneeboardDir": 5})", kDefaults,
       "type must be string, but is number"},
      {"empty file", "", kDefaults, "parse error"},
      {"only whitespace", " \n\t ", kDefaults, "parse error"},
      {"comment", "// hello\n{}", kDefaults, "parse error"},
      {"maximized as a number", R"({"maximized": 1})", kDefaults, "type must be boolean, but is number"},
      {"one bad field resets all", R"({"winX": 10, "winY": "5"})", kDefaults, "type must be number, but is string"},
      {"null string", R"({"winX": 10, "gameDirOverride": null})", kDefaults, "type must be string, but is null"},
      {"top-level array", "[1, 2]", kDefaults, "cannot use value() with array"},
      {"top-level number", "42", kDefaults, "cannot use value() with number"},
  };
  for (const auto& c : cases) {
    test::WriteFile(SettingsFile(), c.file);
    const std::size_t before = LogRecent(1000).size();
    EXPECT_EQ(LoadSettings(), c.want) << c.name;
    const auto lines = LogRecent(1000);
    if (!c.warning) {
      EXPECT_EQ(lines.size(), before) << c.name;
      continue;
    }
    ASSERT_EQ(lines.size(), before + 1) << c.name;
    EXPECT_EQ(lines.back().level, LogLevel::warning) << c.name;
    EXPECT_EQ(lines.back().text.rfind(kWarnPrefix, 0), 0u) << c.name;
    EXPECT_NE(lines.back().text.find(c.warning), std::string::npos) << c.name << ": " << lines.back().text;
  }
}

TEST(LoadSettings, MissingFileGivesDefaultsSilently) {
  EXPECT_EQ(LoadSettings(), kDefaults);
  EXPECT_TRUE(LogRecent(5).empty());
}

TEST(SaveSettings, WritesTheExactBytes) {
  SaveSettings(kDefaults);
  EXPECT_EQ(test::ReadFile(SettingsFile()),
            "{\n  \"gameDirOverride\": \"\",\n  \"iruHomeOverride\": \"\",\n  \"kneeboardDir\": \"\",\n"
            "  \"kneeboardH\": -1,\n  \"kneeboardW\": -1,\n  \"kneeboardX\": -1,\n  \"kneeboardY\": -1,\n"
            "  \"maximized\": false,\n  \"page\": 0,\n  \"winH\": 880,\n  \"winW\": 1400,\n  \"winX\": -1,\n"
            "  \"winY\": -1\n}");

  AppSettings s;
  s.gameDirOverride = "D:\\Games\\ED";
  s.iruHomeOverride = "语音\t\"x\"/\x01";
  s.kneeboardDir = "/home/机师/键位卡";
  s.kneeboardX = 2000;
  s.kneeboardH = 850;
  SaveSettings(s);
  const std::string first = test::ReadFile(SettingsFile());
  EXPECT_NE(first.find(R"("gameDirOverride": "D:\\Games\\ED",)"), std::string::npos) << first;
  EXPECT_NE(first.find("\"iruHomeOverride\": \"语音\\t\\\"x\\\"/\\u0001\","), std::string::npos) << first;
  EXPECT_EQ(LoadSettings(), s);
  SaveSettings(s);
  EXPECT_EQ(test::ReadFile(SettingsFile()), first);
  for (const auto& e : std::filesystem::directory_iterator(SettingsFile().parent_path()))
    EXPECT_EQ(e.path().filename(), SettingsFile().filename()) << "nothing but the settings stays";
}

TEST(SaveSettings, AFailedSaveLeavesTheOldFileWhole) {
  AppSettings old;
  old.page = 2;
  SaveSettings(old);
  const std::string before = test::ReadFile(SettingsFile());
  // No temporary file can be made: a folder stands in the place of every name this process would take.
  for (int n = 1; n <= 200; ++n)
    test::MakeDir(SettingsFile().parent_path() /
                  (".iru-vr-" + std::to_string(os::ProcessId()) + "-" + std::to_string(n) + ".tmp"));
  AppSettings changed;
  changed.page = 4;
  SaveSettings(changed);
  EXPECT_EQ(test::ReadFile(SettingsFile()), before);
  EXPECT_TRUE(LogRecent(5).empty());
}

TEST(SaveSettings, AFolderThatCannotBeMadeIsSilent) {
  test::WriteFile(os::FsPath(RoamingDataDir()), "a file where the folder should be");
  SaveSettings(kDefaults);
  EXPECT_TRUE(LogRecent(5).empty());
  EXPECT_EQ(LoadSettings(), kDefaults);
}

}  // namespace
}  // namespace iruvr
