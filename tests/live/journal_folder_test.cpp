// SPDX-License-Identifier: MIT
// Where the journal folder is looked for: the variable, Windows' Saved Games, the Proton prefixes below the
// Steam libraries, and what is taken while none of them exists yet.
#include "live/journal_folder.h"

#include <gtest/gtest.h>

#include "detect/game_locator.h"
#include "game_folder.h"
#include "platform/os.h"
#include "platform/paths.h"
#include "sandbox.h"

namespace iruvr {
namespace {

namespace fs = std::filesystem;
using test::OnWindows;
using test::W;

const fs::path kProtonTail = fs::path("steamapps") / "compatdata" / "359320" / "pfx" / "drive_c" / "users" /
                             "steamuser" / "Saved Games" / "Frontier Developments" / "Elite Dangerous";

std::wstring Normal(const fs::path& path) {
  return NormalizeSlashes(W(path));
}

TEST(LocateJournalFolder, TheVariableNamesItOutrightWhateverIsThere) {
  const auto root = test::SandboxDir() / u8"我的 日志";
  test::MakeDir(root / "folder");
  test::WriteFile(root / "a file", "x");
  for (const fs::path& named : {root / "folder", root / "missing", root / "a file"}) {
    os::SetEnvVar(L"IRU_VR_JOURNAL_DIR", W(named));
    const JournalFolder found = LocateJournalFolder(L"");
    EXPECT_EQ(found.dir, Normal(named)) << "the watcher tells what is wrong with it";
    EXPECT_EQ(found.source, L"环境变量");
  }
  os::SetEnvVar(L"IRU_VR_JOURNAL_DIR", L"");
  EXPECT_NE(LocateJournalFolder(L"").source, L"环境变量") << "an empty value names nothing";
}

struct ProtonLibraries : ::testing::Test {
  void SetUp() override {
    os::SetEnvVar(L"IRU_VR_JOURNAL_DIR", std::nullopt);
    steam = test::PrepareSteamFolder();
    if (steam.empty()) GTEST_SKIP() << "no way to name a Steam folder here";
    if (OnWindows() && DirExists(windows)) GTEST_SKIP() << "the prefix's Saved Games has the game's folder";
    game = test::MakeSteamLibrary(own, "Elite Dangerous", test::Layout::odyssey).root;
    test::MakeSteamLibrary(other, "Elite Dangerous", test::Layout::none);
    test::WriteFile(steam / "steamapps" / "libraryfolders.vdf", test::LibraryFoldersVdf({steam, other}));
  }
  fs::path steam;
  fs::path own = test::SandboxDir() / u8"游戏 库";
  fs::path other = test::SandboxDir() / "Other Library";
  fs::path game;
  std::wstring windows = PathJoin(os::GameSavedGamesFolder(), L"Frontier Developments");
};

TEST_F(ProtonLibraries, TheGamesOwnLibraryComesFirstThenTheOthers) {
  const JournalFolder none = LocateJournalFolder(W(game));
  if (OnWindows()) {
    EXPECT_EQ(none.source, L"系统目录") << "nothing exists: Saved Games, where the Windows game makes it";
  } else {
    EXPECT_EQ(none.dir, Normal(own / kProtonTail)) << "nothing exists: where the game's own prefix makes it";
    EXPECT_EQ(none.source, L"Proton 前缀");
  }

  test::MakeDir(other / kProtonTail);
  EXPECT_EQ(LocateJournalFolder(W(game)).dir, Normal(other / kProtonTail));
  EXPECT_EQ(LocateJournalFolder(W(game)).source, L"Proton 前缀");
  test::MakeDir(own / kProtonTail);
  EXPECT_EQ(LocateJournalFolder(W(game)).dir, Normal(own / kProtonTail));
  EXPECT_EQ(LocateJournalFolder(L"").dir, Normal(other / kProtonTail)) << "without the game, Steam's list alone";
  EXPECT_EQ(ProtonJournalDir(W(own)), W(own / kProtonTail));
}

TEST(LocateJournalFolder, WithoutSteamOrTheVariableLinuxHasNoFolder) {
  if (OnWindows()) GTEST_SKIP() << "Windows always has Saved Games";
  os::SetEnvVar(L"IRU_VR_JOURNAL_DIR", std::nullopt);
  EXPECT_EQ(LocateJournalFolder(W(test::SandboxDir() / "Games" / "Elite Dangerous")).dir, L"");
}

// Windows' own place, in the throwaway Wine prefix only: the test makes and removes the game's folder there.
TEST(LocateJournalFolder, WindowsSavedGamesBeatsAProtonPrefix) {
  if (!OnWindows()) GTEST_SKIP() << "Saved Games is a Windows folder";
  if (os::EnvVar(L"IRUVR_THROWAWAY_PREFIX") != std::wstring(L"1")) GTEST_SKIP() << "only in a throwaway prefix";
  os::SetEnvVar(L"IRU_VR_JOURNAL_DIR", std::nullopt);
  const std::wstring saved = os::GameSavedGamesFolder();
  ASSERT_FALSE(saved.empty());
  const std::wstring maker = PathJoin(saved, L"Frontier Developments");
  const std::wstring journal = PathJoin(maker, L"Elite Dangerous");
  ASSERT_FALSE(DirExists(maker)) << "left over by an earlier run";

  EXPECT_EQ(LocateJournalFolder(L"").dir, journal) << "where the game will make it";
  EXPECT_EQ(LocateJournalFolder(L"").source, L"系统目录");
  const auto library = test::SandboxDir() / "Library";
  const auto game = test::MakeSteamLibrary(library, "Elite Dangerous", test::Layout::odyssey).root;
  test::MakeDir(library / kProtonTail);
  EXPECT_EQ(LocateJournalFolder(W(game)).source, L"Proton 前缀") << "an existing prefix beats a missing folder";
  ASSERT_TRUE(EnsureDir(journal));
  EXPECT_EQ(LocateJournalFolder(W(game)).dir, journal);
  EXPECT_EQ(LocateJournalFolder(W(game)).source, L"系统目录");
  std::error_code ec;
  fs::remove_all(os::FsPath(maker), ec);
}

}  // namespace
}  // namespace iruvr
