// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <sstream>
#include <thread>

#include "platform/event_log.h"
#include "platform/os.h"
#include "platform/paths.h"
#include "sandbox.h"

namespace iruvr {
namespace {

// Checks that a logged line reaches two places, a ring of recent entries in memory and a log file,
// and that they agree. The tests log through the public calls, then compare LogRecent with the
// file's text, which LogText reads whole and FileLines cuts into lines. When the file can't be
// written, the ring must still take the entry. Several tests count entries from zero, so they need
// a ring and a file with nothing in them yet.
std::string LogText() {
  return test::ReadFile(os::FsPath(LogFilePath()));
}

// Splits at CRLF only. A last line without its CRLF is kept but marked, so a cut write shows up in
// the comparison instead of passing as a good line.
std::vector<std::string> FileLines(const std::string& text) {
  std::vector<std::string> lines;
  for (std::size_t at = 0; at < text.size();) {
    const auto end = text.find("\r\n", at);
    if (end == std::string::npos) {
      lines.push_back("<unterminated>" + text.substr(at));
      break;
    }
    lines.push_back(text.substr(at, end - at));
    at = end + 2;
  }
  return lines;
}

TEST(EventLog, RecentKeepsTheLast300OldestFirst) {
  EXPECT_TRUE(LogRecent(5).empty());
  for (int i = 1; i <= 3; ++i) LogInfo("m" + std::to_string(i));
  auto few = LogRecent(5);
  ASSERT_EQ(few.size(), 3u);
  EXPECT_EQ(few.front().text, "m1");
  EXPECT_EQ(LogRecent(2).front().text, "m2");

  // With 301 messages in a ring of 300, m1 drops out and m2 becomes the oldest, while the file
  // keeps all 301.
  for (int i = 4; i <= 301; ++i) LogInfo("m" + std::to_string(i));
  const auto all = LogRecent(1000);
  ASSERT_EQ(all.size(), 300u);
  EXPECT_EQ(all.front().text, "m2");
  EXPECT_EQ(all.back().text, "m301");
  EXPECT_EQ(FileLines(LogText()).size(), 301u);
}

TEST(EventLog, FileLinesCarryDateTimeAndTag) {
  LogInfo("信息");
  LogWarn("");
  LogError("坏了");
  const std::string text = LogText();
  ASSERT_GE(text.size(), 3u);
  EXPECT_NE(text.substr(0, 3), "\xEF\xBB\xBF") << "no byte-order mark";
  const auto lines = FileLines(text);
  ASSERT_EQ(lines.size(), 3u);
  const std::regex stamp(R"(^\d{4}-\d{2}-\d{2} \d{2}:\d{2}:\d{2} )");
  for (const auto& line : lines) EXPECT_TRUE(std::regex_search(line, stamp)) << line;
  // The date (10), a space, the time (8) and a space make 20 characters, so the tag or text starts
  // at index 20 and the time at index 11.
  EXPECT_EQ(lines[0].substr(20), "信息");
  EXPECT_EQ(lines[1].substr(20), "[警告] ");
  EXPECT_EQ(lines[2].substr(20), "[错误] 坏了");

  const auto ring = LogRecent(3);
  EXPECT_EQ(ring[0].level, LogLevel::info);
  EXPECT_EQ(ring[1].level, LogLevel::warning);
  EXPECT_EQ(ring[2].level, LogLevel::error);
  EXPECT_TRUE(std::regex_match(ring[0].time, std::regex(R"(\d{2}:\d{2}:\d{2})")));
  EXPECT_EQ(lines[2].substr(11, 8), ring[2].time);
}

TEST(EventLog, RawLinesGoToTheFileOnly) {
  LogRaw("--- raw ---");
  EXPECT_TRUE(LogRecent(10).empty());
  EXPECT_EQ(LogText(), "--- raw ---\r\n");
  EXPECT_EQ(LogPath(), LogFilePath());
}

TEST(EventLog, AnUnopenableFileLosesOnlyTheFileLine) {
  // Root passes permission bits, so put a folder where the file should be.
  ASSERT_TRUE(EnsureDir(LogFilePath()));
  LogInfo("still in the ring");
  ASSERT_EQ(LogRecent(1).size(), 1u);
  EXPECT_EQ(LogRecent(1)[0].text, "still in the ring");
}

TEST(EventLog, ALogFolderThatCannotBeMadeIsNotFatal) {
  // A plain file in the place of the data folder keeps the log folder below it from being made.
  // The second warning shows that logging goes on after the first failure.
  test::WriteFile(os::FsPath(LocalDataDir()), "a file where the folder should be");
  LogWarn("no folder");
  LogWarn("still no folder");
  EXPECT_EQ(LogRecent(5).size(), 2u);
}

TEST(EventLog, ThreadsNeitherInterleaveNorLoseLines) {
  constexpr int kThreads = 8, kEach = 200;
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([t] {
      for (int i = 0; i < kEach; ++i) LogInfo("thread " + std::to_string(t) + " line " + std::to_string(i));
    });
  }
  for (auto& th : threads) th.join();
  const auto lines = FileLines(LogText());
  ASSERT_EQ(lines.size(), static_cast<std::size_t>(kThreads * kEach));
  std::set<std::string> seen;
  // The single \d for the thread number holds only while kThreads is at most 10.
  const std::regex shape(R"(^\d{4}-\d{2}-\d{2} \d{2}:\d{2}:\d{2} thread \d line \d+$)");
  for (const auto& line : lines) {
    EXPECT_TRUE(std::regex_match(line, shape)) << line;
    seen.insert(line.substr(20));
  }
  // Every message is different, so 1600 distinct texts in 1600 lines mean that none was lost or
  // written twice.
  EXPECT_EQ(seen.size(), static_cast<std::size_t>(kThreads * kEach));
  // The ring holds the same last lines in the same order as the file.
  const auto ring = LogRecent(300);
  for (std::size_t i = 0; i < ring.size(); ++i) EXPECT_EQ(ring[i].text, lines[lines.size() - 300 + i].substr(20));
}

}  // namespace
}  // namespace iruvr
