// SPDX-License-Identifier: MIT
// The event log: a ring of recent lines for the overview page and an append-only file.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace iruvr {

// The numbers are the ones the pages and the tests have always seen.
enum class LogLevel { info = 0, warning = 1, error = 2 };

struct LogLine {
  std::string time;  // "hh:mm:ss"
  std::string text;  // UTF-8
  LogLevel level = LogLevel::info;
};

void LogInfo(const std::string& message);
void LogWarn(const std::string& message);
void LogError(const std::string& message);
void LogRaw(std::string line);
std::vector<LogLine> LogRecent(std::size_t n);
const std::wstring& LogPath();

// Also hands every file line (without its CRLF) to `echo`, called under the log's lock; empty to stop.
void SetLogEcho(std::function<void(const std::string& line)> echo);

}  // namespace iruvr
