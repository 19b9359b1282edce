// SPDX-License-Identifier: MIT
#include "fixture.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/os.h"
#include "platform/paths.h"
#include "run_copy.h"
#include "run_program.h"
#include "sandbox.h"

namespace iruvr::test {

GameFolder::GameFolder(const std::string& name, bool withControlSchemes)
    : root(SandboxDir() / name), schemes(root / "Products" / "elite-dangerous-odyssey-64" / "ControlSchemes") {
  MakeDir(withControlSchemes ? schemes : schemes.parent_path());
}

std::wstring GameFolder::dir() const {
  return W(root);
}

std::vector<std::string> GameFolder::backupsOf(const std::string& file) const {
  std::vector<std::string> out;
  const std::string prefix = file + ".iru-backup-";
  for (const auto& e : std::filesystem::directory_iterator(schemes)) {
    const std::string n = Utf8(W(e.path().filename()));
    if (n.rfind(prefix, 0) == 0) out.push_back(n);
  }
  std::sort(out.begin(), out.end());
  return out;
}

std::vector<std::string> GameFolder::strays(const std::string& file) const {
  std::vector<std::string> out;
  for (const auto& e : std::filesystem::directory_iterator(schemes)) {
    const std::string n = Utf8(W(e.path().filename()));
    if (n != file && n.rfind(file + ".iru-backup-", 0) != 0) out.push_back(n);
  }
  std::sort(out.begin(), out.end());
  return out;
}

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
  std::error_code ec;
  std::filesystem::remove(path, ec);
}

std::string RunPresetsProbe(const std::filesystem::path& folder, const std::vector<std::string>& args) {
  std::vector<std::string> all = {kOutFile};
  all.insert(all.end(), args.begin(), args.end());
  return RunCopyIn(folder, L"presets_probe", all);
}

}  // namespace iruvr::test
