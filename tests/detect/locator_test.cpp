// SPDX-License-Identifier: MIT
// The search over fixture trees: the user's folder, the environment variable, Steam's libraries and manifests,
// Epic's manifests. On Windows the Steam folder is named by the registry of the throwaway prefix.
#include <gtest/gtest.h>

#include "detect/game_locator.h"
#include "game_folder.h"
#include "platform/os.h"
#include "platform/paths.h"
#include "registry.h"
#include "sandbox.h"

namespace iruvr {
namespace {

using test::Layout;
using test::MakeDir;
using test::MakeGame;
using test::SandboxDir;
using test::W;
using test::WriteFile;
namespace fs = std::filesystem;

std::wstring Normal(const fs::path& p) {
  return NormalizeSlashes(W(p));
}
std::wstring WithTrailingSeparator(const fs::path& p) {
  return W(p) + os::Separator();
}

class Locator : public testing::Test {
 protected:
  test::RegistryScratch registry_;
};

TEST_F(Locator, TheShapeTestAcceptsEachLayoutOnItsOwn) {
  struct Case {
    const char* name;
    Layout layout;
    bool looksLikeGame;
    bool hasControlSchemes;
  };
  const Case cases[] = {
      {"Odyssey product", Layout::odyssey, true, true},
      {"Horizons product only", Layout::horizons, true, false},
      {"only EliteDangerous64.exe", Layout::exe, true, false},
      {"Epic's nested Odyssey folder", Layout::nested, true, true},
      {"some other folder", Layout::none, false, false},
  };
  for (const Case& c : cases) {
    const fs::path dir = MakeGame(SandboxDir() / "shape" / c.name, c.layout).root;
    EXPECT_EQ(LooksLikeGameDir(W(dir)), c.looksLikeGame) << c.name;
    EXPECT_EQ(!ControlSchemesDir(W(dir)).empty(), c.hasControlSchemes) << c.name;
  }
  EXPECT_FALSE(LooksLikeGameDir(L""));
  EXPECT_EQ(ControlSchemesDir(L""), L"");
}

TEST_F(Locator, ControlSchemesLiveInTheOdysseyProduct) {
  const fs::path plain = MakeGame(SandboxDir() / "plain", Layout::odyssey).root;
  EXPECT_EQ(ControlSchemesDir(W(plain)), W(plain / "Products" / "elite-dangerous-odyssey-64" / "ControlSchemes"));
  const fs::path nested = MakeGame(SandboxDir() / "nested", Layout::nested).root;
  EXPECT_EQ(ControlSchemesDir(W(nested)),
            W(nested / "elite-dangerous-odyssey-64" / "Products" / "elite-dangerous-odyssey-64" / "ControlSchemes"));
  // A file where the executable should be does not count, nor a folder named like it.
  const fs::path fake = MakeDir(SandboxDir() / "fake" / "EliteDangerous64.exe").parent_path();
  WriteFile(fake / "Products", "a file, not a folder");
  EXPECT_FALSE(LooksLikeGameDir(W(fake)));
}

TEST_F(Locator, NothingAnywhereIsNotFoundWithEmptyStrings) {
  const GameLocation got = LocateGameDir(L"");
  EXPECT_FALSE(got.found);
  EXPECT_EQ(got.dir, L"");
  EXPECT_EQ(got.source, L"");
}

TEST_F(Locator, TheUsersFolderComesFirstWithoutItsTrailingSeparator) {
  const fs::path mine = MakeGame(SandboxDir() / "my game", Layout::exe).root;
  const fs::path env = MakeGame(SandboxDir() / "env game", Layout::odyssey).root;
  os::SetEnvVar(L"IRU_VR_GAME_DIR", W(env));
  const GameLocation got = LocateGameDir(WithTrailingSeparator(mine));
  EXPECT_TRUE(got.found);
  EXPECT_EQ(got.dir, Normal(mine));
  EXPECT_EQ(got.source, L"手动指定");
}

TEST_F(Locator, AUsersFolderThatIsNotTheGameGivesWayToTheEnvironment) {
  const fs::path env = MakeGame(SandboxDir() / "env game", Layout::horizons).root;
  os::SetEnvVar(L"IRU_VR_GAME_DIR", WithTrailingSeparator(env));
  const GameLocation got = LocateGameDir(W(MakeGame(SandboxDir() / "not it", Layout::none).root));
  EXPECT_TRUE(got.found);
  EXPECT_EQ(got.dir, Normal(env));
  EXPECT_EQ(got.source, L"环境变量");
}

TEST_F(Locator, AnEnvironmentValueTooLongForItsBufferIsIgnored) {
  const fs::path env = MakeGame(SandboxDir() / "env game", Layout::exe).root;
  // Trimmed, it would name the game; whole, it does not fit the 520-character buffer.
  std::wstring value = W(env);
  value.append(520 - value.size(), os::Separator());
  os::SetEnvVar(L"IRU_VR_GAME_DIR", value);
  EXPECT_FALSE(LocateGameDir(L"").found);
  value.resize(519);
  os::SetEnvVar(L"IRU_VR_GAME_DIR", value);
  EXPECT_EQ(LocateGameDir(L"").dir, Normal(env));
}

class SteamLocator : public Locator {
 protected:
  void SetUp() override {
    steam_ = test::PrepareSteamFolder();
    if (steam_.empty()) GTEST_SKIP() << "no way to name a Steam folder here";
  }
  void WriteLibraries(const std::vector<fs::path>& extra) {
    std::vector<fs::path> all = {steam_};
    all.insert(all.end(), extra.begin(), extra.end());
    WriteFile(steam_ / "steamapps" / "libraryfolders.vdf", test::LibraryFoldersVdf(all));
  }
  fs::path steam_;
};

TEST_F(SteamLocator, FindsTheGameInASecondLibrary) {
  test::MakeSteamLibrary(steam_, "Half-Life 2", Layout::none);
  const fs::path second = SandboxDir() / "SteamLibrary";
  test::MakeSteamLibrary(second, "Elite Dangerous", Layout::odyssey);
  WriteLibraries({second});
  const GameLocation got = LocateGameDir(L"");
  EXPECT_TRUE(got.found);
  EXPECT_EQ(got.dir, Normal(second / "steamapps" / "common" / "Elite Dangerous"));
  EXPECT_EQ(got.source, L"Steam");
}

TEST_F(SteamLocator, LibrariesAreTriedInFileOrderEachWithItsFallbackFolder) {
  struct Case {
    const char* name;
    const char* installdir;  // in the first extra library's manifest
    Layout named, fallback;  // what that library holds under the named folder and under "Elite Dangerous"
    int want;                // 0 not found, 1 the named folder, 2 the fallback, 3 the next library
  };
  const Case cases[] = {
      {"the named folder", "EliteDangerousCustom", Layout::exe, Layout::odyssey, 1},
      {"named folder fails the shape test: same library's fallback", "Broken", Layout::none, Layout::horizons, 2},
      {"neither: the next library", "Broken", Layout::none, Layout::none, 3},
  };
  int row = 0;
  for (const Case& c : cases) {
    const fs::path base = SandboxDir() / ("row" + std::to_string(row++));
    const fs::path first = base / "First", next = base / "Next";
    test::MakeSteamLibrary(first, c.installdir, c.named);
    MakeGame(first / "steamapps" / "common" / "Elite Dangerous", c.fallback);
    test::MakeSteamLibrary(next, "Elite Dangerous", Layout::exe);
    WriteLibraries({first, next});
    const fs::path wants[] = {{},
                              first / "steamapps" / "common" / c.installdir,
                              first / "steamapps" / "common" / "Elite Dangerous",
                              next / "steamapps" / "common" / "Elite Dangerous"};
    const GameLocation got = LocateGameDir(L"");
    EXPECT_EQ(got.dir, Normal(wants[c.want])) << c.name;
    EXPECT_EQ(got.source, L"Steam") << c.name;
  }
}

TEST_F(SteamLocator, TheSteamFolderItselfIsTheFirstLibrary) {
  test::MakeSteamLibrary(steam_, "Elite Dangerous", Layout::exe);
  const fs::path other = SandboxDir() / "Other";
  test::MakeSteamLibrary(other, "Elite Dangerous", Layout::exe);
  // Even without a list file, and ahead of any library the list names.
  EXPECT_EQ(LocateGameDir(L"").dir, Normal(steam_ / "steamapps" / "common" / "Elite Dangerous"));
  WriteLibraries({other});
  EXPECT_EQ(LocateGameDir(L"").dir, Normal(steam_ / "steamapps" / "common" / "Elite Dangerous"));
}

TEST_F(SteamLocator, SteamIsAskedBeforeEpic) {
  const fs::path lib = SandboxDir() / "Lib";
  test::MakeSteamLibrary(lib, "Elite Dangerous", Layout::odyssey);
  WriteLibraries({lib});
  WriteFile(test::PrepareEpicManifests() / "A.item", test::EpicItem(MakeGame(SandboxDir() / "Epic", Layout::exe).root));
  EXPECT_EQ(LocateGameDir(L"").source, L"Steam");
}

class EpicLocator : public Locator {
 protected:
  void SetUp() override { manifests_ = test::PrepareEpicManifests(); }
  fs::path manifests_;
};

TEST_F(EpicLocator, TheManifestThatNamesTheGameWins) {
  const fs::path game = MakeGame(SandboxDir() / "Epic Games" / "EliteDangerous", Layout::nested).root;
  WriteFile(manifests_ / "0A1B2C3D4E5F60718293A4B5C6D7E8F9.item",
            test::EpicItem(SandboxDir() / "Epic Games" / "Fortnite", false));
  WriteFile(manifests_ / "7F6E5D4C3B2A19080706F5E4D3C2B1A0.item", test::EpicItem(game));
  WriteFile(manifests_ / "notes.txt", test::EpicItem(MakeGame(SandboxDir() / "txt", Layout::exe).root));
  MakeDir(manifests_ / "folder.item");
  const GameLocation got = LocateGameDir(L"");
  EXPECT_TRUE(got.found);
  EXPECT_EQ(got.dir, Normal(game));
  EXPECT_EQ(got.source, L"Epic");
}

TEST_F(EpicLocator, AManifestWithoutAMarkerIsNeverSearched) {
  // It names a real game folder, but it does not say it is the game.
  WriteFile(manifests_ / "B.item", test::EpicItem(MakeGame(SandboxDir() / "Other Game", Layout::exe).root, false));
  EXPECT_FALSE(LocateGameDir(L"").found);
}

TEST_F(EpicLocator, ManifestsThatNameNoGameFolderAreSkipped) {
  const fs::path game = MakeGame(SandboxDir() / "ED", Layout::odyssey).root;
  WriteFile(manifests_ / "1.item", test::EpicItem(SandboxDir() / "gone"));
  WriteFile(manifests_ / "2.item", "{ \"DisplayName\": \"Elite Dangerous\" }");
  WriteFile(manifests_ / "3.item", "{ \"AppName\": \"359320\", \"InstallLocation\" : \"" + Utf8(W(game)) + "\" }");
  EXPECT_EQ(LocateGameDir(L"").dir, Normal(game));
}

TEST_F(EpicLocator, NoProgramDataOrNoManifestsFolderFindsNothing) {
  WriteFile(manifests_ / "A.item", test::EpicItem(MakeGame(SandboxDir() / "ED", Layout::exe).root));
  os::SetEnvVar(L"ProgramData", std::nullopt);
  EXPECT_FALSE(LocateGameDir(L"").found);
  os::SetEnvVar(L"ProgramData", W(SandboxDir() / "elsewhere"));
  EXPECT_FALSE(LocateGameDir(L"").found);
}

}  // namespace
}  // namespace iruvr
