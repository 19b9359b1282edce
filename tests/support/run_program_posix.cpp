// SPDX-License-Identifier: MIT
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <string>
#include <utility>

#include "run_program.h"

namespace iruvr::test {

namespace {

pid_t Spawn(const std::filesystem::path& exe, std::vector<std::string> argv, const std::filesystem::path& cwd) {
  std::vector<char*> pointers;
  for (auto& a : argv) pointers.push_back(a.data());
  pointers.push_back(nullptr);
  const pid_t pid = ::fork();
  if (pid == 0) {
    if (!cwd.empty() && ::chdir(cwd.c_str()) != 0) ::_exit(126);
    ::execv(exe.c_str(), pointers.data());
    ::_exit(127);
  }
  return pid;
}

std::vector<std::string> Argv(const std::string& argv0, const std::vector<std::string>& args) {
  std::vector<std::string> all = {argv0};
  all.insert(all.end(), args.begin(), args.end());
  return all;
}

}  // namespace

RunningProgram::RunningProgram(const std::filesystem::path& exe, const std::vector<std::string>& args,
                               const std::string& argv0) {
  const std::string first = argv0.empty() ? exe.string() : argv0;
  const pid_t pid = Spawn(exe, Argv(first, args), {});
  pid_ = pid > 0 ? static_cast<unsigned>(pid) : 0;
  // Wait until the child has replaced itself with the program, so /proc shows the program's name.
  const std::string cmdline = "/proc/" + std::to_string(pid_) + "/cmdline";
  for (int i = 0; i < 500 && pid_ != 0; ++i) {
    std::ifstream in(cmdline, std::ios::binary);
    std::string shown;
    std::getline(in, shown, '\0');
    if (shown == first) break;
    ::usleep(2000);
  }
}

RunningProgram::RunningProgram(RunningProgram&& other) noexcept
    : pid_(std::exchange(other.pid_, 0)), handle_(std::exchange(other.handle_, nullptr)) {}

RunningProgram::~RunningProgram() {
  Stop();
}

void RunningProgram::Stop() {
  if (pid_ == 0) return;
  ::kill(static_cast<pid_t>(pid_), SIGKILL);
  int status = 0;
  ::waitpid(static_cast<pid_t>(pid_), &status, 0);
  pid_ = 0;
}

int RunProgram(const std::filesystem::path& exe, const std::vector<std::string>& args,
               const std::filesystem::path& cwd) {
  const pid_t pid = Spawn(exe, Argv(exe.string(), args), cwd);
  if (pid < 0) return -1;
  int status = 0;
  if (::waitpid(pid, &status, 0) != pid) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace iruvr::test
