// SPDX-License-Identifier: MIT
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace iruvr::test {

// Stands for the file a copied program writes its answer to.
inline constexpr const char* kOutFile = "@OUT@";

// Copies the test program `program` (from beside the running test) into `folder`, runs it there with `args`
// (kOutFile replaced by a file in the sandbox) and returns what it wrote to that file.
std::string RunCopyIn(const std::filesystem::path& folder, const std::wstring& program, std::vector<std::string> args);

// The platform probe: `what` is exe-dir or iru-home.
inline std::string RunPlatformProbeIn(const std::filesystem::path& folder, const std::string& what) {
  return RunCopyIn(folder, L"platform_probe", {what, kOutFile});
}

}  // namespace iruvr::test
