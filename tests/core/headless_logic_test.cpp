// SPDX-License-Identifier: MIT
// The installation loop on both platforms, with the game found the way a Steam user's machine shows it:
// through the registry on Windows, through Steam's default folder on Linux.
#include <gtest/gtest.h>

#include "core/headless_install.h"
#include "game_folder.h"
#include "platform/os.h"
#include "platform/paths.h"
#include "registry.h"
#include "run_program.h"
#include "sandbox.h"

namespace iruvr {
namespace {

struct Fixture {
  std::filesystem::path exe;
  test::GameFolder game;
};

// A private copy of the probe with the shipped presets beside it, and a Steam folder holding the game.
Fixture Prepare(bool withControlSchemes) {
  const auto app = test::MakeDir(test::SandboxDir() / "app");
  const auto built = test::TestProgram(L"headless_probe");
  const auto exe = app / built.filename();
  std::filesystem::copy_file(built, exe);
  test::MakeDir(app / "resources");
  std::filesystem::copy(IRUVR_SOURCE_BINDS, app / "resources" / "binds", std::filesystem::copy_options::recursive);
  const auto steam = test::PrepareSteamFolder();
  EXPECT_FALSE(steam.empty()) << "no way to name a Steam folder here";
  return {exe, test::MakeGame(steam / "steamapps" / "common" / "Elite Dangerous", test::Layout::odyssey,
                              withControlSchemes)};
}

TEST(HeadlessLogic, InstallsIntoTheSteamGame) {
  const test::RegistryScratch registry;
  const Fixture f = Prepare(true);
  EXPECT_EQ(test::RunProgram(f.exe, {}), kExitOk);
  int installed = 0;
  for (const auto& e : std::filesystem::directory_iterator(f.game.schemes))
    installed += e.path().extension() == ".binds";
  EXPECT_EQ(installed, 5);
  EXPECT_EQ(test::RunProgram(f.exe, {}), kExitOk);
}

TEST(HeadlessLogic, NoGameEndsWithTwo) {
  const test::RegistryScratch registry;
  const Fixture f = Prepare(true);
  std::filesystem::remove_all(f.game.root);
  EXPECT_EQ(test::RunProgram(f.exe, {}), kExitNoGame);
}

TEST(HeadlessLogic, AMissingControlSchemesFolderEndsWithThree) {
  const test::RegistryScratch registry;
  const Fixture f = Prepare(false);
  EXPECT_EQ(test::RunProgram(f.exe, {}), kExitPresetFailed);
}

}  // namespace
}  // namespace iruvr
