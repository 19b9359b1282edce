// SPDX-License-Identifier: MIT
// Fixtures of the preset tests: a game folder in the sandbox, and preset sources of a test's own beside the
// test program (resources/binds holds the shipped presets too; scratch names carry the test's name).
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "presets/manifest.h"

namespace iruvr::test {

// SandboxDir()/<name> with Products/elite-dangerous-odyssey-64, and ControlSchemes inside when asked.
struct GameFolder {
  explicit GameFolder(const std::string& name = "game", bool withControlSchemes = true);
  std::filesystem::path root;
  std::filesystem::path schemes;
  std::wstring dir() const;
  std::vector<std::string> backupsOf(const std::string& file) const;  // names, sorted
  // Names in ControlSchemes that are neither `file` nor a backup of it: what a failed write left behind.
  std::vector<std::string> strays(const std::string& file) const;
};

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
