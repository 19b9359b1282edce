// SPDX-License-Identifier: MIT
#include <windows.h>

#include "child_process.h"
#include "platform/os.h"

namespace iruvr::test {
namespace {

std::wstring CommandLine(const std::filesystem::path& exe, const std::vector<std::string>& args) {
  std::wstring line = L"\"" + exe.wstring() + L"\"";
  for (const auto& a : args) line += L" \"" + os::FromUtf8(a) + L"\"";
  return line;
}

bool Create(const std::filesystem::path& exe, const std::vector<std::string>& args, const wchar_t* cwd,
            PROCESS_INFORMATION& pi) {
  std::wstring line = CommandLine(exe, args);
  STARTUPINFOW si{};
  si.cb = sizeof si;
  if (!::CreateProcessW(exe.wstring().c_str(), line.data(), nullptr, nullptr, FALSE, 0, nullptr, cwd, &si, &pi))
    return false;
  ::CloseHandle(pi.hThread);
  return true;
}

}  // namespace

Running Start(const std::filesystem::path& exe, const std::string&) {
  PROCESS_INFORMATION pi{};
  if (!Create(exe, {}, nullptr, pi)) return {};
  return {pi.dwProcessId, std::shared_ptr<void>(pi.hProcess, [](void* h) {
            ::TerminateProcess(h, 0);
            ::WaitForSingleObject(h, 10000);
            ::CloseHandle(h);
          })};
}

int RunIn(const std::filesystem::path& exe, const std::vector<std::string>& args, const std::filesystem::path& cwd) {
  PROCESS_INFORMATION pi{};
  if (!Create(exe, args, cwd.wstring().c_str(), pi)) return -1;
  std::unique_ptr<void, decltype(&::CloseHandle)> process(pi.hProcess, &::CloseHandle);
  ::WaitForSingleObject(process.get(), INFINITE);
  DWORD code = 0;
  ::GetExitCodeProcess(process.get(), &code);
  return static_cast<int>(code);
}

}  // namespace iruvr::test
