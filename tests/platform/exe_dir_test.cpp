// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "platform/os.h"
#include "platform/paths.h"
#include "run_copy.h"
#include "sandbox.h"

namespace iruvr {
namespace {

// Runs a probe from a folder whose path has at least 300 characters and expects that path back
// unshortened; the size check rules out a result cut to 259 characters.
TEST(ExeDir, ReadsAPathLongerThanTheFirstBufferWhole) {
  if (test::OnWindows()) GTEST_SKIP() << "Wine starts such a program only from the host: see long_exe_path.sh";
  auto deep = test::SandboxDir() / "long";
  while (deep.native().size() < 300) deep /= std::string(40, 'd');
  const std::string got = test::RunPlatformProbeIn(deep, "exe-dir");
  EXPECT_EQ(got, Utf8(test::W(deep)));
  EXPECT_GT(got.size(), 259u);
}

}  // namespace
}  // namespace iruvr
