// SPDX-License-Identifier: MIT
// The OS layer's one-call look at a path, and when a process started: what change checks and the live state
// judge by.
#include <gtest/gtest.h>

#include <chrono>

#include "platform/os.h"
#include "platform/paths.h"
#include "run_program.h"
#include "sandbox.h"

namespace iruvr {
namespace {

using test::W;
namespace fs = std::filesystem;

// Checks what the OS layer tells about a path (kind, size, time of change) and about a process
// (its start in whole UTC seconds). The file tests change one property at a time and compare whole
// FileInfo values, and StampOf must agree with Stat. The process tests bracket a start time
// between two readings of SecondsNow.
std::int64_t SecondsNow() {
  using namespace std::chrono;
  return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

TEST(Stat, TellsTheKindTheSizeAndAnyNewWrite) {
  const auto dir = test::MakeDir(test::SandboxDir() / u8"状态 stat");
  const auto file = dir / "Status.json";
  test::WriteFile(file, "12345");
  const os::FileInfo first = os::Stat(W(file));
  EXPECT_EQ(first.kind, os::Attr::file);
  EXPECT_EQ(first.size, 5u);

  // Same size, another time: only the time tells the write apart.
  fs::last_write_time(file, fs::last_write_time(file) - std::chrono::hours(1));
  const os::FileInfo older = os::Stat(W(file));
  EXPECT_EQ(older.size, 5u);
  EXPECT_LT(older.modified, first.modified);
  EXPECT_EQ(os::Stat(W(file)), older) << "nothing changed, nothing differs";
  test::WriteFile(file, "123456");
  EXPECT_EQ(os::Stat(W(file)).size, 6u);

  const os::FileInfo folder = os::Stat(W(dir));
  EXPECT_EQ(folder.kind, os::Attr::dir);
  EXPECT_EQ(folder.size, 0u);
  // A missing name, a path below a plain file and an empty path all give the default FileInfo, so
  // a caller sees one kind of absence.
  for (const std::wstring& missing : {W(dir / "none"), W(file / "below"), std::wstring()})
    EXPECT_EQ(os::Stat(missing), os::FileInfo{}) << Utf8(missing);

  // StampOf is that look.
  EXPECT_EQ(StampOf(W(file)), (FileStamp{true, 6, os::Stat(W(file)).modified}));
  EXPECT_EQ(StampOf(W(dir)), (FileStamp{true, 0, folder.modified}));
  EXPECT_EQ(StampOf(W(dir / "none")), FileStamp{});
}

TEST(ProcessStartTime, IsWhenTheProcessBeganAndNothingOnceItIsGone) {
  const std::optional<std::int64_t> own = os::ProcessStartTime(os::ProcessId());
  ASSERT_TRUE(own.has_value());
  EXPECT_LE(*own, SecondsNow());
  EXPECT_GT(*own, SecondsNow() - 3600) << "this test started moments ago, not at the boot or in 1970";

  // Taken before the child starts, so it is a lower bound for the child's start time. The check
  // allows one second less, as both are whole seconds and may be rounded differently.
  const std::int64_t before = SecondsNow();
  unsigned gone = 0;
  {
    // The child sleeps for 30 seconds so that it is still running when asked. The inner block ends
    // its life, and after that its pid must give nothing.
    test::RunningProgram child(test::TestProgram(L"platform_probe"), {"sleep", "30"});
    ASSERT_NE(child.pid(), 0u);
    const std::optional<std::int64_t> started = os::ProcessStartTime(child.pid());
    ASSERT_TRUE(started.has_value());
    EXPECT_GE(*started, before - 1) << "a process started now, not the test's own start";
    EXPECT_LE(*started, SecondsNow());
    gone = child.pid();
  }
  EXPECT_EQ(os::ProcessStartTime(gone), std::nullopt);
  EXPECT_EQ(os::ProcessStartTime(0), std::nullopt);
}

}  // namespace
}  // namespace iruvr
