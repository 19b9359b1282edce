// SPDX-License-Identifier: MIT
// Every test process runs in a sandbox of its own: HOME, the XDG folders and the program's variables point into
// a fresh temporary folder, so no test reads or writes the user's real state.
#pragma once

#include <filesystem>
#include <string>

namespace iruvr::test {

// The sandbox folder of this process (created on first use).
const std::filesystem::path& SandboxDir();
// Points the environment into the sandbox; every main() calls it before any test runs.
void EnterSandbox();
// Removes the sandbox when the tests are done, unless IRUVR_KEEP_SANDBOX is set.
void LeaveSandbox();

bool OnWindows();
// A program built beside the running test, by its name without ".exe".
std::filesystem::path TestProgram(const std::wstring& name);

std::filesystem::path MakeDir(const std::filesystem::path& path);
void WriteFile(const std::filesystem::path& path, const std::string& bytes);
std::string ReadFile(const std::filesystem::path& path);
std::wstring W(const std::filesystem::path& path);      // the wide form the product's functions take
std::string Utf8Of(const std::filesystem::path& path);  // the UTF-8 form the product logs

// The last CRLF-terminated line of `text`, without its CRLF; a marker text when `text` does not end in CRLF.
std::string LastLine(const std::string& text);

}  // namespace iruvr::test
