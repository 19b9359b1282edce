// SPDX-License-Identifier: MIT
#include "run_copy.h"

#include <gtest/gtest.h>

#include "platform/os.h"
#include "platform/paths.h"
#include "run_program.h"
#include "sandbox.h"

namespace iruvr::test {

std::string RunCopyIn(const std::filesystem::path& folder, const std::wstring& program, std::vector<std::string> args) {
  const auto built = TestProgram(program);
  MakeDir(folder);
  const auto copy = folder / built.filename();
  std::filesystem::copy_file(built, copy, std::filesystem::copy_options::overwrite_existing);
  const auto out = SandboxDir() / "probe-out.txt";
  std::filesystem::remove(out);
  for (auto& a : args)
    if (a == kOutFile) a = Utf8(W(out));
  EXPECT_EQ(RunProgram(copy, args), 0) << Utf8(W(copy));
  return ReadFile(out);
}

}  // namespace iruvr::test
