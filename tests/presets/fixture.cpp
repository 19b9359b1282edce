// SPDX-License-Identifier: MIT
#include "fixture.h"

#include <gtest/gtest.h>

#include "platform/os.h"
#include "platform/paths.h"
#include "run_copy.h"
#include "sandbox.h"

namespace iruvr::test {

// Supplies the preset tests with source files named after the running test, and with probe runs.
// The name comes from GoogleTest's current test, which is null outside a running one, so scratch
// sources can only be made inside a test body or fixture.
std::string ScratchName(const std::string& stem) {
  const auto* info = testing::UnitTest::GetInstance()->current_test_info();
  return std::string("scratch-") + info->test_suite_name() + "-" + info->name() + "-" + stem;
}

ScratchSource::ScratchSource(const std::string& stem, const std::string& bytes, const std::string& name) {
  preset.file = ScratchName(stem);
  preset.name = name;
  path = os::FsPath(PathJoin(BindsSourceDir(), Wide(preset.file)));
  WriteFile(path, bytes);
}

ScratchSource::~ScratchSource() {
  // Some tests delete the source themselves; the error_code overload keeps the destructor from
  // throwing.
  std::error_code ec;
  std::filesystem::remove(path, ec);
}

std::string RunPresetsProbe(const std::filesystem::path& folder, const std::vector<std::string>& args) {
  // The output file goes first, ahead of the caller's arguments.
  std::vector<std::string> all = {kOutFile};
  all.insert(all.end(), args.begin(), args.end());
  return RunCopyIn(folder, L"presets_probe", all);
}

}  // namespace iruvr::test
