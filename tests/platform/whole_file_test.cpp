// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

#include "platform/os.h"
#include "platform/whole_file.h"
#include "sandbox.h"

namespace iruvr {
namespace {

using test::W;

// Tests reading a whole file under a size cap, and how write errors are classed. The read cases
// share a cap of 8 bytes and cover both sides of it, plus an empty file, a folder and a missing
// name. The error table uses the running platform's own numbers.
TEST(ReadWholeFile, TakesAFileUpToItsCapAndRefusesOneBytePast) {
  const auto dir = test::MakeDir(test::SandboxDir() / "whole-read");
  test::WriteFile(dir / "empty", "");
  test::WriteFile(dir / "at-cap", std::string(8, 'a'));
  test::WriteFile(dir / "past-cap", std::string(9, 'b'));
  test::MakeDir(dir / "folder");
  struct Case {
    const char* name;
    WholeRead want;
    std::string bytes;  // what `out` holds afterwards
  };
  const Case cases[] = {
      {"empty", WholeRead::done, ""},
      {"at-cap", WholeRead::done, std::string(8, 'a')},
      {"past-cap", WholeRead::tooLarge, "untouched"},
      {"folder", WholeRead::failed, "untouched"},
      {"missing", WholeRead::failed, "untouched"},
  };
  for (const Case& c : cases) {
    // A marker instead of an empty string, so that a read that yields nothing can be told from a
    // refusal that leaves the output alone.
    std::string out = "untouched";
    unsigned long error = 0;
    EXPECT_EQ(ReadWholeFile(W(dir / c.name), 8, out, error), c.want) << c.name;
    EXPECT_EQ(out, c.bytes) << c.name;
  }
  // This variant folds a refusal into an empty string, so its caller cannot tell it from an empty
  // file. With the cap raised to 9 the same file comes back whole.
  EXPECT_EQ(ReadWholeFileOrEmpty(W(dir / "past-cap"), 8), "");
  EXPECT_EQ(ReadWholeFileOrEmpty(W(dir / "past-cap"), 9), std::string(9, 'b'));
}

TEST(ReadWholeFile, AMissingFileReportsItsErrorNumber) {
  std::string out;
  unsigned long error = 0;
  EXPECT_EQ(ReadWholeFile(W(test::SandboxDir() / "no-such-file"), 1024, out, error), WholeRead::failed);
  EXPECT_NE(error, 0u);
}

// What a failed write tells the player depends on it: a full disk (or quota) is told apart from a refusal.
TEST(WriteErrors, AFullDiskIsToldApart) {
  struct Case {
    unsigned long error;
    bool full;
  };
  // ERROR_DISK_FULL, ERROR_HANDLE_DISK_FULL, ERROR_DISK_QUOTA_EXCEEDED; ERROR_ACCESS_DENIED, ERROR_WRITE_FAULT.
  const Case windows[] = {{112, true}, {39, true}, {1295, true}, {5, false}, {29, false}, {0, false}};
  // EFBIG concerns the size of one file, not the space left, so it does not count as full.
  const Case posix[] = {{ENOSPC, true}, {EACCES, false}, {EIO, false}, {EFBIG, false}, {0, false}};
  // The arrays hold six and five cases and so differ in type; copying them into vectors gives the
  // conditional one type.
  for (const Case& c : test::OnWindows() ? std::vector<Case>(std::begin(windows), std::end(windows))
                                         : std::vector<Case>(std::begin(posix), std::end(posix)))
    EXPECT_EQ(os::DiskFull(c.error), c.full) << c.error;
}

}  // namespace
}  // namespace iruvr
