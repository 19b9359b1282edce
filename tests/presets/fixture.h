// SPDX-License-Identifier: MIT
// Fixtures of the preset tests: preset sources of a test's own beside the test program (resources/binds holds
// the shipped presets too; scratch names carry the test's name), files that cannot be read, and probe runs.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "presets/manifest.h"

namespace iruvr::test {

// A source file in BindsSourceDir(), removed again when the test ends.
class ScratchSource {
 public:
  ScratchSource(const std::string& stem, const std::string& bytes, const std::string& name = "测试预设");
  ~ScratchSource();
  ScratchSource(const ScratchSource&) = delete;
  ScratchSource& operator=(const ScratchSource&) = delete;
  BindsPreset preset;
  std::filesystem::path path;
};

// A scratch file name unique to the running test.
std::string ScratchName(const std::string& stem);

// Keeps an existing file that the program sees but cannot open (a socket on Linux, a file held open without
// sharing on Windows) for as long as it lives.
class UnreadableFile {
 public:
  explicit UnreadableFile(const std::filesystem::path& path);
  ~UnreadableFile();
  UnreadableFile(const UnreadableFile&) = delete;
  UnreadableFile& operator=(const UnreadableFile&) = delete;

 private:
  std::filesystem::path path_;
  long long handle_ = -1;
};

// Copies presets_probe with the given resources folder into `folder`, runs it with `args` and returns what it
// wrote.
std::string RunPresetsProbe(const std::filesystem::path& folder, const std::vector<std::string>& args);

}  // namespace iruvr::test
