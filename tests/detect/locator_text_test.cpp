// SPDX-License-Identifier: MIT
// The slash rules and the three text steps over the launchers' files, without any folder on disk.
#include <gtest/gtest.h>

#include <span>

#include "detect/game_locator.h"
#include "game_folder.h"
#include "platform/os.h"
#include "platform/paths.h"
#include "sandbox.h"

namespace iruvr {
namespace {

using test::OnWindows;

// Feeds literal text to NormalizeSlashes and to the three functions that pull paths out of
// launcher files, with no file system behind them. NormalizeSlashes is checked against plain
// literals, one table per platform. The library and Epic tests then build nearly all of their
// expected paths with it, so a single table serves both platforms. The install folder name is the
// exception: it is compared as written, because that step leaves slashes alone. A value that
// cannot be read gives an empty string or no list entry.
struct SlashCase {
  const char* name;
  const wchar_t* in;
  const wchar_t* want;
};

TEST(NormalizeSlashes, TurnsSeparatorsAndTrimsAllButTheRoot) {
  // Trimming stops at three characters, the length of a drive root. Four backslashes therefore
  // lose just one, while D:\SteamLibrary\\/ loses all three of its trailing separators.
  const SlashCase windows[] = {
      {"forward slashes and a trailing one", L"C:/Games/ED/", L"C:\\Games\\ED"},
      {"drive root written with a slash", L"C:/", L"C:\\"},
      {"drive root stays", L"C:\\", L"C:\\"},
      {"several trailing separators", L"D:\\SteamLibrary\\\\/", L"D:\\SteamLibrary"},
      {"four backslashes become three", L"\\\\\\\\", L"\\\\\\"},
      {"a share keeps its inner doubles", L"//server/share/", L"\\\\server\\share"},
      {"empty", L"", L""},
  };
  // Here the root is a single character, so four mixed separators shrink to one slash. Backslashes
  // are turned as well, since a launcher file may carry Windows paths.
  const SlashCase posix[] = {
      {"backslashes and a trailing one", L"/home/u\\Steam\\", L"/home/u/Steam"},
      {"root stays", L"/", L"/"},
      {"only separators become the root", L"//\\/", L"/"},
      {"Windows path from a Windows file", L"D:\\SteamLibrary", L"D:/SteamLibrary"},
      {"relative", L"a/b/", L"a/b"},
      {"empty", L"", L""},
  };
  // The tables have seven and six entries and so are different array types; the conversion to span
  // gives both branches of the choice one type.
  for (const auto& c : OnWindows() ? std::span<const SlashCase>(windows) : std::span<const SlashCase>(posix))
    EXPECT_EQ(NormalizeSlashes(c.in), c.want) << c.name;
}

TEST(LibraryList, ReadsEveryPathEntryOfARealFileInOrder) {
  const std::string vdf =
      test::LibraryFoldersVdf({"C:\\Program Files (x86)\\Steam", "D:\\SteamLibrary", "E:/Games/Steam Library/"});
  // Comparing vectors also checks the order. The third path is expected without its trailing
  // slash, so entries must come back normalized.
  const std::vector<std::wstring> want = {NormalizeSlashes(L"C:\\Program Files (x86)\\Steam"),
                                          NormalizeSlashes(L"D:\\SteamLibrary"),
                                          NormalizeSlashes(L"E:/Games/Steam Library/")};
  EXPECT_EQ(LibraryPathsFromVdf(vdf), want);
}

TEST(LibraryList, EntryForms) {
  struct Case {
    const char* name;
    std::string vdf;
    std::vector<std::wstring> want;
  };
  // A pair of backslashes collapses into one and an unpaired one stays: G:\\\x holds one pair and
  // one single, which gives G:\\x. An entry that does not match, such as an empty value or a
  // missing closing quote, is dropped without ending the search, so the /y after an empty value is
  // still found.
  const Case cases[] = {
      {"a single backslash stays single", "\"path\"\t\t\"F:\\Steam\"", {NormalizeSlashes(L"F:\\Steam")}},
      {"three backslashes become two", "\"path\" \"G:\\\\\\x\"", {NormalizeSlashes(L"G:\\\\x")}},
      {"Linux path as Steam writes it there",
       "\"path\"\t\t\"/home/u/.local/share/Steam\"",
       {NormalizeSlashes(L"/home/u/.local/share/Steam")}},
      {"whitespace of any kind between key and value", "\"path\"\n \t\"/x\"", {NormalizeSlashes(L"/x")}},
      {"no whitespace is no entry", "\"path\"\"/x\"", {}},
      {"empty value is no entry", "\"path\"\t\t\"\"\n\"path\"\t\t\"/y\"", {NormalizeSlashes(L"/y")}},
      {"old format without path keys",
       "\"LibraryFolders\"\n{\n\t\"TimeNextStatsReport\"\t\t\"1\"\n"
       "\t\"1\"\t\t\"D:\\\\SteamLibrary\"\n}\n",
       {}},
      {"key in another case", "\"Path\"\t\t\"/x\"", {}},
      {"value without its closing quote", "\"path\"\t\t\"/x", {}},
      {"UTF-8 folder names", "\"path\"\t\t\"D:\\\\游戏\\\\Steam\"", {NormalizeSlashes(L"D:\\游戏\\Steam")}},
  };
  for (const Case& c : cases) EXPECT_EQ(LibraryPathsFromVdf(c.vdf), c.want) << c.name;
  // Elsewhere the root is one slash, so the separator after C: would be trimmed and the check
  // below could not hold.
  if (!OnWindows()) return;
  // Only a Windows root survives trimming as a three-character path.
  EXPECT_EQ(LibraryPathsFromVdf("\"path\"\t\t\"C:\\\\\""), std::vector<std::wstring>{L"C:\\"});
}

TEST(LibraryList, AHugeEntryIsPassedOverAndTheRestStillRead) {
  // The matcher would recurse once per character of this value.
  const std::string vdf = "\"path\"\t\t\"" + std::string(300'000, 'x') + "\"\n\"path\"\t\t\"/after\"\n" +
                          "\"path\"\t\t" + std::string(300'000, ' ') + "\"/spaces\"";
  // The good entry stands between a value of 300,000 characters and a gap of 300,000 spaces, so
  // skipping the first must not end the reading, and the last must give nothing.
  EXPECT_EQ(LibraryPathsFromVdf(vdf), std::vector<std::wstring>{NormalizeSlashes(L"/after")});
  // A long but real path is still read.
  const std::string deep = "/" + std::string(1500, 'd');
  // This path has 1,501 characters; a length limit that guards against huge entries has to let it
  // through.
  EXPECT_EQ(LibraryPathsFromVdf("\"path\"\t\t\"" + deep + "\""),
            std::vector<std::wstring>{NormalizeSlashes(Wide(deep))});
}

TEST(AppManifest, GivesTheInstallFolderNameAsWritten) {
  struct Case {
    const char* name;
    std::string acf;
    std::wstring want;
  };
  // The value is returned raw, so a doubled backslash stays doubled, unlike in the library list. A
  // missing key, an empty value and an empty file all give the same empty string, which leaves a
  // caller unable to tell them apart.
  const Case cases[] = {
      {"real manifest", test::AppManifest("Elite Dangerous"), L"Elite Dangerous"},
      {"backslashes are not collapsed here", "\"installdir\"\t\t\"a\\\\b\"", L"a\\\\b"},
      {"the first of two", "\"installdir\" \"One\"\n\"installdir\" \"Two\"", L"One"},
      {"no installdir", "\"AppState\"\n{\n\t\"appid\"\t\t\"359320\"\n}\n", L""},
      {"empty value", "\"installdir\"\t\t\"\"", L""},
      {"empty file", "", L""},
  };
  for (const Case& c : cases) EXPECT_EQ(InstalldirFromAcf(c.acf), c.want) << c.name;
}

TEST(EpicManifest, ReadsTheInstallLocationOnlyFromTheGamesManifest) {
  struct Case {
    const char* name;
    std::string item;
    std::wstring want;
  };
  // The location counts only if the text also holds a marker, Elite or 359320, in that exact case.
  // Some items here are not valid JSON and still give a path, so the value has to be found by
  // matching text, not by parsing the document. Escaped backslashes are collapsed: D:\\ED in the
  // file becomes D:\ED.
  const Case cases[] = {
      {"real manifest, escaped backslashes", test::EpicItem("C:\\Games\\EliteDangerous\\"),
       NormalizeSlashes(L"C:\\Games\\EliteDangerous")},
      {"another game's manifest is not searched", test::EpicItem("C:\\Games\\Fortnite", false), L""},
      {"marker 359320 alone", "{\"AppName\":\"359320\",\"InstallLocation\":\"D:/ED\"}", NormalizeSlashes(L"D:/ED")},
      {"marker is case-sensitive", "{\"AppName\":\"elite\",\"InstallLocation\":\"D:/ED\"}", L""},
      {"spaces around the colon", "Elite \"InstallLocation\"  :\n \"D:\\\\ED\"", NormalizeSlashes(L"D:\\ED")},
      {"marker but no location", "{\"DisplayName\": \"Elite Dangerous\"}", L""},
      {"location not a string", "Elite \"InstallLocation\": 5", L""},
  };
  for (const Case& c : cases) EXPECT_EQ(InstallLocationFromItem(c.item), c.want) << c.name;
}

}  // namespace
}  // namespace iruvr
