// SPDX-License-Identifier: MIT
#include "platform/event_log.h"

#include <cstdio>
#include <deque>
#include <mutex>

#include "platform/os.h"
#include "platform/paths.h"

namespace iruvr {
namespace {

constexpr std::size_t kRingSize = 300;

std::deque<LogLine> g_recent;
std::mutex g_mu;
bool g_fileOpened = false;
std::function<void(const std::string&)> g_echo;

std::string Format(const char* fmt, unsigned a, unsigned b, unsigned c) {
  char buf[32];
  std::snprintf(buf, sizeof buf, fmt, a, b, c);
  return buf;
}

void AppendFileLocked(const std::string& line) {
  if (!g_fileOpened) {
    EnsureDir(PathJoin(LocalDataDir(), L"logs"));
    g_fileOpened = true;
  }
  os::AppendShared(LogFilePath(), line + "\r\n");
  if (g_echo) g_echo(line);
}

void Push(LogLevel level, const std::string& message) {
  std::lock_guard lock(g_mu);
  // One clock reading for both, so the ring and the file never disagree across a second boundary.
  const os::LocalTime now = os::Now();
  const std::string time = Format("%02u:%02u:%02u", now.hour, now.minute, now.second);
  g_recent.push_back({time, message, level});
  while (g_recent.size() > kRingSize) g_recent.pop_front();
  const char* tag = level == LogLevel::error ? "[错误] " : level == LogLevel::warning ? "[警告] " : "";
  AppendFileLocked(Format("%04u-%02u-%02u", now.year, now.month, now.day) + " " + time + " " + tag + message);
}

}  // namespace

void LogInfo(const std::string& message) {
  Push(LogLevel::info, message);
}
void LogWarn(const std::string& message) {
  Push(LogLevel::warning, message);
}
void LogError(const std::string& message) {
  Push(LogLevel::error, message);
}

void LogRaw(std::string line) {
  std::lock_guard lock(g_mu);
  AppendFileLocked(line);
}

std::vector<LogLine> LogRecent(std::size_t n) {
  std::lock_guard lock(g_mu);
  if (n >= g_recent.size()) return {g_recent.begin(), g_recent.end()};
  return {g_recent.end() - static_cast<std::ptrdiff_t>(n), g_recent.end()};
}

const std::wstring& LogPath() {
  static const std::wstring path = LogFilePath();
  return path;
}

void SetLogEcho(std::function<void(const std::string& line)> echo) {
  std::lock_guard lock(g_mu);
  g_echo = std::move(echo);
}

}  // namespace iruvr
