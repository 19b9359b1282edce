// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <span>

#include "platform/os.h"
#include "platform/paths.h"
#include "sandbox.h"

namespace iruvr {
namespace {

using test::W;

using test::OnWindows;

// Tests path joining, conversion between UTF-8 and wide strings, file and folder queries, and the
// program's own folders. Joining is table-driven: a JoinCase holds two parts and the exact text
// wanted, and the running platform picks the table. The file tests build what they need inside the
// test sandbox. The folder tests mostly compare the functions with one another, because the real
// locations differ from machine to machine.
struct JoinCase {
  const char* name;
  const wchar_t* a;
  const wchar_t* b;
  const wchar_t* want;
};

TEST(PathJoin, FollowsThePlatformsAppendRule) {
  const JoinCase windows[] = {
      {"empty first part", L"", L"x", L"x"},
      {"empty second part adds no separator", L"C:\\a", L"", L"C:\\a"},
      {"trailing separator kept single", L"C:\\a\\", L"b", L"C:\\a\\b"},
      {"plain join", L"C:\\a", L"b", L"C:\\a\\b"},
      {"forward slash stays", L"a/b", L"c", L"a/b\\c"},
      {"absolute second part wins", L"C:\\a", L"D:\\b", L"D:\\b"},
      {"other drive, relative", L"C:\\a", L"D:x", L"D:x"},
      {"rooted second part keeps the drive", L"C:\\a", L"\\b", L"C:\\b"},
      {"bare drive gets no separator", L"C:", L"b", L"C:b"},
      {"network share", L"C:\\a", L"\\\\server\\share\\x", L"\\\\server\\share\\x"},
      {"dots are not resolved", L"C:\\a", L"..\\b", L"C:\\a\\..\\b"},
  };
  const JoinCase posix[] = {
      {"empty first part", L"", L"x", L"x"},
      {"empty second part adds no separator", L"/a", L"", L"/a"},
      {"trailing separator kept single", L"/a/", L"b", L"/a/b"},
      {"plain join", L"/a", L"b", L"/a/b"},
      {"absolute second part wins", L"/a", L"/b", L"/b"},
      {"backslash is an ordinary character", L"/a", L"b\\c", L"/a/b\\c"},
      {"dots are not resolved", L"/a", L"../b", L"/a/../b"},
  };
  // The two arrays differ in length (11 and 7) and so in type; turning both into spans gives the
  // conditional one type. Both tables compile on both platforms, but only one is walked.
  for (const auto& c : OnWindows() ? std::span<const JoinCase>(windows) : std::span<const JoinCase>(posix)) {
    EXPECT_EQ(PathJoin(c.a, c.b), c.want) << c.name;
  }
}

TEST(PathJoin, SubPathUsesThePlatformSeparator) {
  EXPECT_EQ(SubPath({L"Products", L"elite-dangerous-odyssey-64"}),
            std::wstring(L"Products") + os::Separator() + L"elite-dangerous-odyssey-64");
}

TEST(Conversion, RoundTripsAndReplacesMalformedInput) {
  // The last text holds a four-byte character, U+1F680, which takes two wide units on Windows and
  // one on Linux, so both encodings of it are covered.
  for (const char* text : {"", "plain", "界面字体：Noto Sans CJK SC", "emoji \xF0\x9F\x9A\x80 end"}) {
    EXPECT_EQ(Utf8(Wide(text)), std::string(text)) << text;
  }
  EXPECT_EQ(Wide("\xE7\x95\x8C"), L"\u754C");
  // A stray continuation byte and a truncated sequence each become U+FFFD.
  EXPECT_EQ(Wide("a\x80"
                 "b"),
            L"a\uFFFDb");
  // The two leftover bytes of a three-byte character collapse into one replacement character, not
  // one per byte; back in UTF-8 it is EF BF BD.
  EXPECT_EQ(Utf8(Wide("x\xE7\x95")), "x\xEF\xBF\xBD");
}

TEST(Conversion, UnpairedSurrogatesBecomeReplacementCharacters) {
  // wchar_t has 16 bits on Windows and 32 on Linux, so what counts as malformed differs and each
  // side needs its own input.
  if (OnWindows()) {
    const std::wstring lone = {L'a', static_cast<wchar_t>(0xD800), L'b'};
    EXPECT_EQ(Utf8(lone),
              "a\xEF\xBF\xBD"
              "b");
    // A proper pair must be combined, not replaced: 0x10000 + (0x3D << 10) + 0x280 = 0x1F680, the
    // four bytes F0 9F 9A 80.
    const std::wstring pair = {static_cast<wchar_t>(0xD83D), static_cast<wchar_t>(0xDE80)};
    EXPECT_EQ(Utf8(pair), "\xF0\x9F\x9A\x80");
  } else {
    // With 32-bit units a surrogate is never valid, and 0x110000 is one past the last code point,
    // 0x10FFFF. Both are replaced one for one, and the letter before them survives.
    const std::wstring bad = {L'a', static_cast<wchar_t>(0xDC00), static_cast<wchar_t>(0x110000)};
    EXPECT_EQ(Utf8(bad), "a\xEF\xBF\xBD\xEF\xBF\xBD");
  }
}

TEST(FileTests, TellFilesFromFolders) {
  const auto dir = test::MakeDir(test::SandboxDir() / "ft");
  test::WriteFile(dir / "file.txt", "x");
  EXPECT_TRUE(FileExists(W(dir / "file.txt")));
  EXPECT_FALSE(FileExists(W(dir)));
  EXPECT_TRUE(DirExists(W(dir)));
  EXPECT_FALSE(DirExists(W(dir / "file.txt")));
  // An empty path has to answer like a missing one: neither a file nor a folder.
  for (const std::wstring& missing : {W(dir / "nothing"), std::wstring()}) {
    EXPECT_FALSE(FileExists(missing));
    EXPECT_FALSE(DirExists(missing));
  }
}

TEST(FileTests, EnsureDirCreatesParentsAndRefusesFiles) {
  const auto dir = test::SandboxDir() / "ensure";
  EXPECT_TRUE(EnsureDir(W(dir / "a" / "b" / "c")));
  EXPECT_TRUE(DirExists(W(dir / "a" / "b" / "c")));
  EXPECT_TRUE(EnsureDir(W(dir / "a")));  // already there
  test::WriteFile(dir / "file", "x");
  EXPECT_FALSE(EnsureDir(W(dir / "file")));
  // A file in the middle of the path blocks the folders below it, so failure has to be reported
  // for a parent as well as for the last part.
  EXPECT_FALSE(EnsureDir(W(dir / "file" / "below")));
  EXPECT_FALSE(EnsureDir(L""));
}

TEST(Folders, ExeDirIsTheTestsOwnFolderAndIsCached) {
  const std::wstring dir = ExeDir();
  EXPECT_FALSE(dir.empty());
  EXPECT_TRUE(DirExists(dir));
  EXPECT_EQ(ResourceDir(), PathJoin(dir, L"resources"));
  EXPECT_EQ(ExePath(L"x.dll"), PathJoin(dir, L"x.dll"));
  EXPECT_EQ(ExeDir(), dir);
}

TEST(Folders, DataFilesLieUnderTheProgramsFolders) {
  EXPECT_EQ(LogFilePath(), PathJoin(PathJoin(LocalDataDir(), L"logs"), L"iru-vr.log"));
  EXPECT_EQ(SettingsFilePath(), PathJoin(RoamingDataDir(), L"settings.json"));
  // Seven characters are the separator plus the six of the folder name. A path shorter than that
  // would make the subtraction wrap, and substr would throw.
  const auto tail = [](const std::wstring& p) { return p.substr(p.size() - 7); };
  EXPECT_EQ(tail(LocalDataDir()), std::wstring(1, os::Separator()) + L"IRU-VR");
  EXPECT_EQ(tail(RoamingDataDir()), std::wstring(1, os::Separator()) + L"IRU-VR");
}

TEST(Folders, DataFoldersAreComputedOnce) {
  // This call must come before the variables change, since the test compares the later answer with
  // the value taken here.
  const std::wstring local = LocalDataDir();
  os::SetEnvVar(L"XDG_STATE_HOME", L"/elsewhere");
  os::SetEnvVar(L"USERPROFILE", L"C:\\elsewhere");
  EXPECT_EQ(LocalDataDir(), local);
}

}  // namespace
}  // namespace iruvr
