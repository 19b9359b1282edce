// SPDX-License-Identifier: MIT
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <string>

#include "run_program.h"

namespace iruvr::test {

namespace {

pid_t Spawn(const std::filesystem::path& exe, const std::vector<std::string>& args) {
  std::vector<std::string> all = {exe.string()};
  all.insert(all.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (auto& a : all) argv.push_back(a.data());
  argv.push_back(nullptr);
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::execv(all[0].c_str(), argv.data());
    ::_exit(127);
  }
  return pid;
}

}  // namespace

RunningProgram::RunningProgram(const std::filesystem::path& exe, const std::vector<std::string>& args) {
  const pid_t pid = Spawn(exe, args);
  pid_ = pid > 0 ? static_cast<unsigned>(pid) : 0;
  // Wait until the child has replaced itself with the program, so /proc shows the program's name.
  const std::string cmdline = "/proc/" + std::to_string(pid_) + "/cmdline";
  for (int i = 0; i < 500 && pid_ != 0; ++i) {
    std::ifstream in(cmdline, std::ios::binary);
    std::string argv0;
    std::getline(in, argv0, '\0');
    if (argv0 == exe.string()) break;
    ::usleep(2000);
  }
}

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

int RunProgram(const std::filesystem::path& exe, const std::vector<std::string>& args) {
  const pid_t pid = Spawn(exe, args);
  if (pid < 0) return -1;
  int status = 0;
  if (::waitpid(pid, &status, 0) != pid) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace iruvr::test
