// SPDX-License-Identifier: MIT
// Registry reads and the registry steps of the search, against the real registry of the throwaway Wine prefix.
#include <gtest/gtest.h>

#include "detect/game_locator.h"
#include "game_folder.h"
#include "platform/os.h"
#include "platform/paths.h"
#include "registry.h"
#include "sandbox.h"

namespace iruvr {
namespace {

using os::kView32;
using os::kView64;
using os::RegRoot;
using test::Layout;
using test::RegType;
using test::SandboxDir;
using test::W;
namespace fs = std::filesystem;

// Writes values to the registry and reads them back, first through os::ReadRegString alone and
// then through LocateGameDir, whose answer shows which source won. The tests share these key paths
// and one fixture, which skips them where registry writes are not allowed. A search test builds a
// game folder, points a registry value at it and compares the result with the normalized path.
// Together they fix an order for Steam: the user's SteamPath first, the machine's InstallPath if
// that value is unusable, and the default folder after the registry.
constexpr const wchar_t* kTestKey = L"Software\\IRU-VR detect tests";
constexpr const wchar_t* kSteamUser = L"Software\\Valve\\Steam";
// Registry key names ignore case, so the capitals make no difference from kSteamUser. What differs
// is the root it is used with and the value read there: InstallPath for the machine, SteamPath for
// the user.
constexpr const wchar_t* kSteamMachine = L"SOFTWARE\\Valve\\Steam";
constexpr const wchar_t* kEpic = L"SOFTWARE\\Epic Games\\Launcher\\InstalledApps\\EliteDangerous";

class Registry : public testing::Test {
 protected:
  void SetUp() override {
    // Skipping in SetUp keeps the test body from running at all, so no test needs a check of its
    // own before it writes.
    if (!test::CanWriteRegistry()) GTEST_SKIP() << "registry writes happen only in the throwaway Wine prefix";
  }
  // As a member it is built before SetUp runs and destroyed after the test body, also when the
  // test is skipped.
  test::RegistryScratch scratch_;
};

// Gives the raw bytes to store and adds no terminator, so each case decides how many NULs go in.
// With the two-byte wchar_t of Windows, abc becomes six bytes.
std::string Bytes(const std::wstring& w) {
  return std::string(reinterpret_cast<const char*>(w.data()), w.size() * sizeof(wchar_t));
}

TEST_F(Registry, ReadsOnlyStringsThatFitTheBuffer) {
  struct Case {
    const char* name;
    RegType type;
    std::string data;
    std::wstring want;
  };
  const std::wstring fits(1023, L'x');  // with its terminator exactly 2048 bytes
  // Only the two string types are read. The limit counts the terminator: 1,023 characters and a
  // NUL make 2048 bytes and fit, one more character makes 2050 and reads as empty, not as a
  // shortened path. NULs are built with a count, and the number's bytes with an explicit length,
  // because a plain literal would end at its first NUL.
  const Case cases[] = {
      {"string", RegType::sz, Bytes(L"c:/program files (x86)/steam" + std::wstring(1, L'\0')),
       L"c:/program files (x86)/steam"},
      {"expandable string stays unexpanded", RegType::expandSz,
       Bytes(L"%ProgramFiles%\\Steam" + std::wstring(1, L'\0')), L"%ProgramFiles%\\Steam"},
      {"every trailing NUL goes", RegType::sz, Bytes(L"abc" + std::wstring(5, L'\0')), L"abc"},
      {"no terminator stored", RegType::sz, Bytes(L"abc"), L"abc"},
      {"exactly 2048 bytes", RegType::sz, Bytes(fits + L'\0'), fits},
      {"2050 bytes is too large", RegType::sz, Bytes(fits + L'x' + L'\0'), L""},
      {"number", RegType::dword, std::string("\x01\x00\x00\x00", 4), L""},
      {"binary", RegType::binary, Bytes(L"abc"), L""},
      {"multi-string", RegType::multiSz, Bytes(L"a" + std::wstring(1, L'\0') + L"b" + std::wstring(2, L'\0')), L""},
  };
  for (const Case& c : cases) {
    // All cases overwrite the same value, so a failed write has to stop the test; the read would
    // otherwise see the data of the case before.
    ASSERT_TRUE(test::SetRegValue(RegRoot::currentUser, kTestKey, L"value", c.type, c.data, kView64)) << c.name;
    EXPECT_EQ(os::ReadRegString(RegRoot::currentUser, kTestKey, L"value", kView64), c.want) << c.name;
  }
  // A missing value and a missing key read as empty, just like a value of the wrong type.
  EXPECT_EQ(os::ReadRegString(RegRoot::currentUser, kTestKey, L"no such value", kView64), L"");
  EXPECT_EQ(os::ReadRegString(RegRoot::currentUser, L"Software\\no such key", L"value", kView64), L"");
}

TEST_F(Registry, TheViewsSeeTheirOwnHalfOfTheMachineKey) {
  ASSERT_TRUE(test::SetRegString(RegRoot::localMachine, kSteamMachine, L"InstallPath", L"32-bit", kView32));
  EXPECT_EQ(os::ReadRegString(RegRoot::localMachine, kSteamMachine, L"InstallPath", kView32), L"32-bit");
  EXPECT_EQ(os::ReadRegString(RegRoot::localMachine, kSteamMachine, L"InstallPath", kView64), L"");
  // The 64-bit view reaches the 32-bit half under its stored name, WOW6432Node, while the plain
  // path above finds nothing in that view.
  EXPECT_EQ(os::ReadRegString(RegRoot::localMachine, L"SOFTWARE\\WOW6432Node\\Valve\\Steam", L"InstallPath", kView64),
            L"32-bit");
}

// A Steam folder with the game in its own library.
fs::path SteamWithGame(const std::string& name) {
  const fs::path steam = SandboxDir() / name;
  test::MakeSteamLibrary(steam, "Elite Dangerous", Layout::odyssey);
  return steam;
}

// LocateGameDir returns normalized paths, so the expected one goes through the same function
// before the two are compared.
std::wstring GameIn(const fs::path& steam) {
  return NormalizeSlashes(W(steam / "steamapps" / "common" / "Elite Dangerous"));
}

TEST_F(Registry, SteamPathAsSteamWritesIt) {
  const fs::path steam = test::PrepareSteamFolder();
  ASSERT_FALSE(steam.empty());
  test::MakeSteamLibrary(steam, "Elite Dangerous", Layout::exe);
  const GameLocation got = LocateGameDir(L"");
  EXPECT_EQ(got.dir, GameIn(steam));
  EXPECT_EQ(got.source, L"Steam");
}

TEST_F(Registry, TheMachineInstallPathInThe32BitView) {
  const fs::path steam = SteamWithGame("Machine Steam");
  // No SteamPath is written here, so the search has to get as far as the machine key and also ask
  // its 32-bit view.
  ASSERT_TRUE(test::SetRegString(RegRoot::localMachine, kSteamMachine, L"InstallPath", W(steam), kView32));
  EXPECT_EQ(LocateGameDir(L"").dir, GameIn(steam));
}

TEST_F(Registry, AnUnusableUserValueFallsThroughToTheMachine) {
  struct Case {
    const char* name;
    RegType type;
    std::string data;
  };
  const fs::path steam = SteamWithGame("Machine Steam");
  // The 1,100 added backslashes alone take 2200 bytes, so the value is over the limit however
  // short the sandbox path is.
  const Case cases[] = {
      {"a number", RegType::dword, std::string("\x01\x00\x00\x00", 4)},
      {"a string over 2048 bytes", RegType::sz, Bytes(W(steam) + std::wstring(1100, L'\\') + L'\0')},
  };
  ASSERT_TRUE(test::SetRegString(RegRoot::localMachine, kSteamMachine, L"InstallPath", W(steam), kView64));
  for (const Case& c : cases) {
    ASSERT_TRUE(test::SetRegValue(RegRoot::currentUser, kSteamUser, L"SteamPath", c.type, c.data, kView64));
    EXPECT_EQ(LocateGameDir(L"").dir, GameIn(steam)) << c.name;
  }
}

TEST_F(Registry, AUserSteamPathWithoutSteamappsLeavesTheMachineUnasked) {
  // This folder exists but has no steamapps. A readable SteamPath settles which Steam folder is
  // used, even if it leads to no game; only an unreadable one passes the question on to the
  // machine.
  ASSERT_TRUE(test::SetRegString(RegRoot::currentUser, kSteamUser, L"SteamPath",
                                 W(test::MakeDir(SandboxDir() / "Uninstalled Steam")), kView64));
  const fs::path machine = SteamWithGame("Machine Steam");
  // Both views point to a folder that does hold the game, so finding nothing shows that neither
  // was used.
  ASSERT_TRUE(test::SetRegString(RegRoot::localMachine, kSteamMachine, L"InstallPath", W(machine), kView64));
  ASSERT_TRUE(test::SetRegString(RegRoot::localMachine, kSteamMachine, L"InstallPath", W(machine), kView32));
  EXPECT_FALSE(LocateGameDir(L"").found);
}

TEST_F(Registry, TheDefaultSteamFolderComesAfterTheRegistry) {
  // The prefix is ours to change; the folder goes again when the test ends.
  const fs::path defaults = os::FsPath(L"C:\\Program Files (x86)\\Steam");
  // The check has to come before the guard below exists: the guard deletes this folder, and one
  // that was there already must not be lost.
  ASSERT_FALSE(fs::exists(defaults)) << "left over from an earlier run";
  // The destructor also runs when an ASSERT leaves the test early. It uses the error_code form of
  // remove_all so that a failed delete does not throw out of a destructor.
  struct Remove {
    fs::path dir;
    ~Remove() {
      std::error_code ec;
      fs::remove_all(dir, ec);
    }
  } remove{defaults};
  test::MakeSteamLibrary(defaults, "Elite Dangerous", Layout::horizons);
  ASSERT_TRUE(test::SetRegString(RegRoot::currentUser, kSteamUser, L"SteamPath",
                                 W(test::MakeDir(SandboxDir() / "Uninstalled Steam")), kView64));
  // M holds a game too, yet the default folder is expected to win, because the readable SteamPath
  // keeps the machine value out of the search.
  ASSERT_TRUE(test::SetRegString(RegRoot::localMachine, kSteamMachine, L"InstallPath", W(SteamWithGame("M")), kView64));
  const GameLocation got = LocateGameDir(L"");
  EXPECT_EQ(got.dir, L"C:\\Program Files (x86)\\Steam\\steamapps\\common\\Elite Dangerous");
  EXPECT_EQ(got.source, L"Steam");
}

TEST_F(Registry, EpicsInstallLocationInEitherView) {
  struct Case {
    const char* name;
    const wchar_t* key;
    unsigned view;
  };
  const Case cases[] = {
      {"64-bit key", kEpic, kView64},
      {"32-bit view", kEpic, kView32},
      {"WOW6432Node written in full", L"SOFTWARE\\WOW6432Node\\Epic Games\\Launcher\\InstalledApps\\EliteDangerous",
       kView64},
  };
  const fs::path game = test::MakeGame(SandboxDir() / "Epic" / "EliteDangerous", Layout::nested).root;
  for (const Case& c : cases) {
    // Declared inside the loop, it is built before this pass writes its key and destroyed before
    // the next pass begins.
    test::RegistryScratch clean;
    // The added slash checks that the registry value is normalized, since the expected path has
    // none at its end.
    ASSERT_TRUE(test::SetRegString(RegRoot::localMachine, c.key, L"InstallLocation", W(game) + L"/", c.view));
    const GameLocation got = LocateGameDir(L"");
    EXPECT_EQ(got.dir, NormalizeSlashes(W(game))) << c.name;
    EXPECT_EQ(got.source, L"Epic") << c.name;
  }
}

TEST_F(Registry, AnEpicValueThatIsNotTheGameLeavesTheManifestsToAnswer) {
  // An Epic key naming a folder that does not exist must not end the search; the manifest written
  // below still has to be read.
  ASSERT_TRUE(test::SetRegString(RegRoot::localMachine, kEpic, L"InstallLocation", W(SandboxDir() / "gone"), kView64));
  const fs::path game = test::MakeGame(SandboxDir() / "ED", Layout::exe).root;
  test::WriteFile(test::PrepareEpicManifests() / "A.item", test::EpicItem(game));
  EXPECT_EQ(LocateGameDir(L"").dir, NormalizeSlashes(W(game)));
}

}  // namespace
}  // namespace iruvr
