// SPDX-License-Identifier: MIT
// Each test is its own process, so the one-time search starts fresh in each.
#include <gtest/gtest.h>

#include "platform/iru_home.h"
#include "platform/os.h"
#include "platform/paths.h"
#include "run_copy.h"
#include "sandbox.h"

namespace iruvr {
namespace {

using test::W;

// Checks how the IRU home is found, first by an environment variable and then in folders near the
// program. MakeHome builds the least that qualifies, a folder with config and modules folders in
// it. Where the program's own place matters, a probe runs in a bin folder, and the other tests ask
// in this process.
std::filesystem::path MakeHome(const std::filesystem::path& dir) {
  test::MakeDir(dir / "config");
  test::MakeDir(dir / "modules");
  return dir;
}

TEST(IruHome, EnvironmentValueIsTakenVerbatim) {
  const auto home = MakeHome(test::SandboxDir() / "env-home");
  const auto bin = test::SandboxDir() / "apps" / "IRU-VR" / "bin";
  MakeHome(bin / "IRU");  // a candidate that would also qualify
  // The odd ending would vanish if the path were normalised, so it proves the value comes back
  // unchanged.
  const std::wstring value = W(home) + L"/./";
  os::SetEnvVar(L"IRU_VR_IRU_HOME", value);
  EXPECT_EQ(test::RunPlatformProbeIn(bin, "iru-home"), Utf8(value));
}

TEST(IruHome, EnvironmentValueWithoutModulesIsIgnored) {
  const auto half = test::MakeDir(test::SandboxDir() / "half" / "config");
  os::SetEnvVar(L"IRU_VR_IRU_HOME", W(half.parent_path()));
  EXPECT_EQ(LocateIruHome(), L"");
}

TEST(IruHome, CandidatesAreTriedInOrder) {
  const auto apps = test::SandboxDir() / "apps";
  const auto bin = apps / "IRU-VR" / "bin";
  // The homes are made from the last choice to the first, so each new one must win over those
  // already there. Each probe run is a new process and searches afresh.
  MakeHome(apps / "release" / "IRU-portable");
  EXPECT_EQ(test::RunPlatformProbeIn(bin, "iru-home"), Utf8(W(apps / "release" / "IRU-portable")));
  MakeHome(apps / "IRU-VR" / "IRU");  // one level up is never a candidate
  MakeHome(apps / "IRU");
  EXPECT_EQ(test::RunPlatformProbeIn(bin, "iru-home"), Utf8(W(apps / "IRU")));
  MakeHome(bin / "IRU");
  EXPECT_EQ(test::RunPlatformProbeIn(bin, "iru-home"), Utf8(W(bin / "IRU")));
}

TEST(IruHome, AFruitlessSearchIsNotRepeated) {
  EXPECT_EQ(LocateIruHome(), L"");
  const auto home = MakeHome(test::SandboxDir() / "late");
  os::SetEnvVar(L"IRU_VR_IRU_HOME", W(home));
  // The variable now names a good home, but the empty result of the first call is kept.
  EXPECT_EQ(LocateIruHome(), L"");
}

TEST(IruHome, SubFoldersMustBeFolders) {
  const auto dir = test::MakeDir(test::SandboxDir() / "files" / "config");
  test::WriteFile(dir.parent_path() / "modules", "not a folder");
  EXPECT_FALSE(LooksLikeIruHome(W(dir.parent_path())));
  EXPECT_FALSE(LooksLikeIruHome(L""));
  EXPECT_TRUE(LooksLikeIruHome(W(MakeHome(test::SandboxDir() / "ok"))));
}

}  // namespace
}  // namespace iruvr
