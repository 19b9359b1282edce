// SPDX-License-Identifier: MIT
// Where the per-user folders come from, and their fallbacks. Each test is its own process: the caches start empty.
#include <gtest/gtest.h>

#include "platform/os.h"
#include "platform/paths.h"
#include "platform/text.h"
#include "sandbox.h"

namespace iruvr {
namespace {

using test::OnWindows;

// Checks which folders hold the program's data and settings and where the game's saved games lie,
// on Linux and on Windows. Each test sets the environment variables before its first question,
// since an answer may be cached from then on. Tests for the other system skip themselves.
TEST(KnownFolder, LinuxUsesXdgFolders) {
  if (OnWindows()) GTEST_SKIP() << "XDG folders are a Linux matter";
  os::SetEnvVar(L"XDG_STATE_HOME", L"/tmp/state");
  os::SetEnvVar(L"XDG_CONFIG_HOME", L"/tmp/config");
  EXPECT_EQ(LocalDataDir(), L"/tmp/state/IRU-VR");
  EXPECT_EQ(RoamingDataDir(), L"/tmp/config/IRU-VR");
}

TEST(KnownFolder, LinuxFallsBackToHome) {
  if (OnWindows()) GTEST_SKIP() << "XDG folders are a Linux matter";
  os::SetEnvVar(L"XDG_STATE_HOME", std::nullopt);
  // The XDG rules allow absolute paths only, so a relative value counts as unset and the folder
  // under HOME is used.
  os::SetEnvVar(L"XDG_CONFIG_HOME", L"relative/is/ignored");
  os::SetEnvVar(L"HOME", L"/home/pilot");
  EXPECT_EQ(LocalDataDir(), L"/home/pilot/.local/state/IRU-VR");
  EXPECT_EQ(RoamingDataDir(), L"/home/pilot/.config/IRU-VR");
  EXPECT_EQ(LogFilePath(), L"/home/pilot/.local/state/IRU-VR/logs/iru-vr.log");
  EXPECT_EQ(SettingsFilePath(), L"/home/pilot/.config/IRU-VR/settings.json");
}

TEST(KnownFolder, WindowsAsksTheShellFirst) {
  if (!OnWindows()) GTEST_SKIP() << "known folders are a Windows matter";
  // A made-up profile path, so that an answer built from USERPROFILE instead of the shell's would
  // show in the checks below.
  os::SetEnvVar(L"USERPROFILE", L"C:\\not-used");
  const std::wstring local = os::KnownFolder(os::Folder::localData);
  EXPECT_TRUE(DirExists(local)) << Utf8(local);
  EXPECT_NE(local, L"C:\\not-used\\AppData\\Local");
  EXPECT_EQ(LocalDataDir(), local + L"\\IRU-VR");
}

// Where the game keeps its journal: the shell's Saved Games on Windows; on Linux the game only runs in a prefix.
TEST(KnownFolder, SavedGamesIsTheShellsOnWindowsAndNoneOnLinux) {
  os::SetEnvVar(L"USERPROFILE", test::OnWindows() ? L"C:\\not-used" : L"/not-used");
  const std::wstring saved = os::GameSavedGamesFolder();
  if (!OnWindows()) {
    EXPECT_EQ(saved, L"");
    return;
  }
  EXPECT_FALSE(saved.empty());
  EXPECT_NE(saved, L"C:\\not-used\\Saved Games");
  // Only the last part of the path is compared, and without regard to case, as the folders above
  // it differ from one machine to another.
  EXPECT_TRUE(SameAnyCase(saved.substr(saved.rfind(L'\\') + 1), L"Saved Games")) << Utf8(saved);
}

TEST(KnownFolder, WindowsFallbackIsTheUserProfile) {
  if (!OnWindows()) GTEST_SKIP() << "known folders are a Windows matter";
  os::SetEnvVar(L"USERPROFILE", L"C:\\Users\\pilot");
  EXPECT_EQ(os::KnownFolderFallback(os::Folder::localData), L"C:\\Users\\pilot\\AppData\\Local");
  EXPECT_EQ(os::KnownFolderFallback(os::Folder::roamingData), L"C:\\Users\\pilot\\AppData\\Roaming");
  // Without a profile the fallback does not fail but returns the bare tail, which starts with a
  // backslash.
  os::SetEnvVar(L"USERPROFILE", std::nullopt);
  EXPECT_EQ(os::KnownFolderFallback(os::Folder::localData), L"\\AppData\\Local");
  // The value is 303 characters long and is treated as if it were unset, not cut to fit.
  os::SetEnvVar(L"USERPROFILE", L"C:\\" + std::wstring(300, L'x'));  // does not fit the 260-character buffer
  EXPECT_EQ(os::KnownFolderFallback(os::Folder::roamingData), L"\\AppData\\Roaming");
}

}  // namespace
}  // namespace iruvr
