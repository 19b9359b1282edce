// SPDX-License-Identifier: MIT
#include <windows.h>

#include <utility>

#include "platform/os.h"
#include "run_program.h"

namespace iruvr::test {

namespace {

// Starts the program; the caller owns the returned process handle (null when it could not start).
HANDLE Spawn(const std::filesystem::path& exe, const std::vector<std::string>& args, const std::filesystem::path& cwd,
             unsigned& pid) {
  std::wstring line = L"\"" + exe.wstring() + L"\"";
  for (const auto& a : args) line += L" \"" + os::FromUtf8(a) + L"\"";
  STARTUPINFOW si{};
  si.cb = sizeof si;
  PROCESS_INFORMATION pi{};
  const std::wstring folder = cwd.wstring();
  if (!::CreateProcessW(exe.wstring().c_str(), line.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        folder.empty() ? nullptr : folder.c_str(), &si, &pi))
    return nullptr;
  ::CloseHandle(pi.hThread);
  pid = pi.dwProcessId;
  return pi.hProcess;
}

}  // namespace

int RunProgram(const std::filesystem::path& exe, const std::vector<std::string>& args,
               const std::filesystem::path& cwd) {
  unsigned pid = 0;
  const HANDLE process = Spawn(exe, args, cwd, pid);
  if (!process) return -1;
  ::WaitForSingleObject(process, INFINITE);
  DWORD code = 0;
  ::GetExitCodeProcess(process, &code);
  ::CloseHandle(process);
  return static_cast<int>(code);
}

RunningProgram::RunningProgram(const std::filesystem::path& exe, const std::vector<std::string>& args,
                               const std::string&) {
  handle_ = Spawn(exe, args, {}, pid_);
  if (handle_) ::WaitForInputIdle(handle_, 2000);
}

RunningProgram::RunningProgram(RunningProgram&& other) noexcept
    : pid_(std::exchange(other.pid_, 0)), handle_(std::exchange(other.handle_, nullptr)) {}

RunningProgram::~RunningProgram() {
  Stop();
}

void RunningProgram::Stop() {
  if (!handle_) return;
  ::TerminateProcess(handle_, 1);
  ::WaitForSingleObject(handle_, 10000);
  ::CloseHandle(handle_);
  handle_ = nullptr;
  pid_ = 0;
}

}  // namespace iruvr::test
