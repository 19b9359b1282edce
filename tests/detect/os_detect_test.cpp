// SPDX-License-Identifier: MIT
// The OS layer's part in detection: mask enumeration, libraries by path and by name, Linux's empty registry.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/os.h"
#include "platform/paths.h"
#include "sandbox.h"

namespace iruvr {
namespace {

using test::SandboxDir;
using test::W;

// Calls the OS layer directly, with sandbox folders for the file listing and with names that
// cannot load for the libraries. The helper gathers what ForEachFile hands its visitor, returning
// true to keep the walk going, and sorts the names so that no test depends on the order of the
// folder listing. Failures are expected as plain empty results: no visits, a null handle or an
// empty string.
std::vector<std::wstring> Listed(const std::filesystem::path& folder, const std::wstring& mask) {
  std::vector<std::wstring> names;
  os::ForEachFile(W(folder), mask, [&](const std::wstring& name) {
    names.push_back(name);
    return true;
  });
  std::sort(names.begin(), names.end());
  return names;
}

TEST(ForEachFile, MatchesTheMaskInAnyCaseAndSkipsFolders) {
  const auto dir = test::MakeDir(SandboxDir() / "manifests");
  // c.item.bak and d.items contain the mask's text but run on after it, so the mask must cover the
  // whole name.
  for (const char* name : {"a.item", "B.ITEM", ".hidden.item", "c.item.bak", "d.items", "notes.txt"})
    test::WriteFile(dir / name, "{}");
  test::MakeDir(dir / "folder.item");
  // Sorting goes by character code, which puts the dot before capitals and capitals before small
  // letters. The star also matches a name that starts with a dot.
  EXPECT_EQ(Listed(dir, L"*.item"), (std::vector<std::wstring>{L".hidden.item", L"B.ITEM", L"a.item"}));
  EXPECT_EQ(Listed(dir, L"?.txt"), std::vector<std::wstring>{});
  // Each question mark stands for exactly one character, which is why ?.txt above does not match
  // notes.txt.
  EXPECT_EQ(Listed(dir, L"notes.???"), std::vector<std::wstring>{L"notes.txt"});
  EXPECT_EQ(Listed(SandboxDir() / "missing", L"*.item"), std::vector<std::wstring>{});
}

TEST(ForEachFile, StopsWhenTheVisitorSaysSo) {
  const auto dir = test::MakeDir(SandboxDir() / "many");
  for (int i = 0; i < 5; ++i) test::WriteFile(dir / (std::to_string(i) + ".item"), "");
  int visits = 0;
  // The first visit returns 1 < 2, true, and goes on; the second returns false and must end the
  // walk with three files unvisited.
  os::ForEachFile(W(dir), L"*.item", [&](const std::wstring&) { return ++visits < 2; });
  EXPECT_EQ(visits, 2);
}

TEST(Libraries, MissingOnesAndPathsGivenAsNamesLoadNothing) {
  EXPECT_EQ(os::LoadLibraryAt(W(SandboxDir() / "vJoyInterface.dll")), nullptr);
  // A name with a folder in it is not a bare name: the search would not apply.
  EXPECT_EQ(os::LoadLibraryByName(L"sub/vJoyInterface.dll"), nullptr);
  EXPECT_EQ(os::LoadLibraryByName(L""), nullptr);
  // A lookup on a null handle gives null, so a failed load can be passed straight on to it.
  EXPECT_EQ(os::FindSymbol(nullptr, "vJoyEnabled"), nullptr);
}

TEST(RegistryReads, LinuxHasNoneAndEveryReadIsEmpty) {
  if (test::OnWindows()) GTEST_SKIP() << "Windows reads the real registry";
  for (unsigned view : {os::kView64, os::kView32}) {
    EXPECT_EQ(os::ReadRegString(os::RegRoot::currentUser, L"Software\\Valve\\Steam", L"SteamPath", view), L"");
    EXPECT_EQ(os::ReadRegString(os::RegRoot::localMachine, L"SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion",
                                L"ProductName", view),
              L"");
  }
}

}  // namespace
}  // namespace iruvr
