// SPDX-License-Identifier: MIT
// The vJoy probe against the fake library, each case in a process of its own: the probe loads the library once
// per process. The probing program and the fake are copied together into a folder, as an installation has them.
#include <gtest/gtest.h>

#include <sstream>

#include "platform/os.h"
#include "platform/paths.h"
#include "run_program.h"
#include "sandbox.h"

namespace iruvr {
namespace {

using test::SandboxDir;
using test::W;
namespace fs = std::filesystem;

using test::OnWindows;

struct Outcome {
  std::string state, summary, detail;
};

struct ProbeRun {
  std::vector<Outcome> probes;
  std::string calls;  // the fake's log of its load, its calls and its unload
};

fs::path Fake(const char* variant) {
  return os::FsPath(ExeDir()) / "fakevjoy" / variant / "vJoyInterface.dll";
}

// Copies the probing program, and the fake `variant` when given, into a folder named after `row`, and runs it
// from `cwd` (the sandbox when empty).
ProbeRun ProbeIn(const std::string& row, const char* variant, const std::string& answers, int probes = 1,
                 std::vector<std::string> options = {}, fs::path cwd = {}) {
  const fs::path folder = test::MakeDir(SandboxDir() / row);
  const fs::path child = test::TestProgram(L"vjoy_probe_child");
  fs::copy_file(child, folder / child.filename());
  if (variant) fs::copy_file(Fake(variant), folder / "vJoyInterface.dll");
  const fs::path answerFile = SandboxDir() / (row + ".answers");
  test::WriteFile(answerFile, answers);
  os::SetEnvVar(L"IRUVR_FAKE_VJOY", W(answerFile));
  const fs::path out = SandboxDir() / (row + ".out");
  std::vector<std::string> args = {Utf8(W(out)), std::to_string(probes)};
  args.insert(args.end(), options.begin(), options.end());
  EXPECT_EQ(test::RunProgram(folder / child.filename(), args, cwd.empty() ? SandboxDir() : cwd), 0) << row;

  ProbeRun run;
  std::istringstream lines(test::ReadFile(out));
  Outcome o;
  while (std::getline(lines, o.state) && std::getline(lines, o.summary) && std::getline(lines, o.detail))
    run.probes.push_back(o);
  run.calls = test::ReadFile(SandboxDir() / (row + ".answers.calls"));
  return run;
}

constexpr const char* kMissing = "installed=0 enabled=0 version=0 device1=-1 device2=-1 level=3";

TEST(VJoyProbe, ClassifiesEveryDriverAndDeviceState) {
  struct Case {
    const char* name;
    const char* variant;  // which exports the fake has; null: no library at all
    const char* answers;  // vJoyEnabled, GetvJoyVersion, GetVJDStatus(1), GetVJDStatus(2)
    const char* state;
    const char* summary;
    const char* detail;
    const char* calls;
  };
  const char* kAsked = "load\nGetvJoyVersion\nvJoyEnabled\nGetVJDStatus 1\nGetVJDStatus 2\nend\nunload\n";
  const Case cases[] = {
      {"both free", "full", "1 0x0221 1 1", "installed=1 enabled=1 version=545 device1=1 device2=1 level=1",
       "vJoy 就绪", "设备 1、设备 2 均可用", kAsked},
      {"both ours", "full", "1 545 0 0", "installed=1 enabled=1 version=545 device1=0 device2=0 level=1", "vJoy 就绪",
       "设备 1、设备 2 均可用", kAsked},
      {"free and missing", "full", "1 545 1 3", "installed=1 enabled=1 version=545 device1=1 device2=3 level=2",
       "vJoy 部分可用", "设备 1：空闲可用；设备 2：设备缺失", kAsked},
      {"other feeder and ours", "full", "1 545 2 0", "installed=1 enabled=1 version=545 device1=2 device2=0 level=2",
       "vJoy 部分可用", "设备 1：被其他程序占用；设备 2：本程序占用", kAsked},
      {"missing and other feeder", "full", "1 545 3 2", "installed=1 enabled=1 version=545 device1=3 device2=2 level=2",
       "vJoy 设备未配置", "设备 1：设备缺失；设备 2：被其他程序占用", kAsked},
      {"indeterminate and out of range", "full", "1 545 4 -1",
       "installed=1 enabled=1 version=545 device1=4 device2=-1 level=2", "vJoy 设备未配置",
       "设备 1：未知；设备 2：未知", kAsked},
      {"version 0x8000 keeps its sign", "full", "1 0x8000 1 1",
       "installed=1 enabled=1 version=-32768 device1=1 device2=1 level=1", "vJoy 就绪", "设备 1、设备 2 均可用",
       kAsked},
      {"driver disabled", "full", "0 545 1 1", "installed=1 enabled=0 version=545 device1=-1 device2=-1 level=3",
       "vJoy 驱动未启用", "可能未安装驱动，或在 Windows 内存完整性开启后被拦截",
       "load\nGetvJoyVersion\nvJoyEnabled\nend\nunload\n"},
      {"no GetVJDStatus", "no_status", "1 545 1 1", "installed=1 enabled=1 version=545 device1=-1 device2=-1 level=2",
       "vJoy 设备未配置", "设备 1：未知；设备 2：未知", "load\nGetvJoyVersion\nvJoyEnabled\nend\nunload\n"},
      {"no GetvJoyVersion", "no_version", "1 545 1 0", "installed=1 enabled=1 version=0 device1=1 device2=0 level=1",
       "vJoy 就绪", "设备 1、设备 2 均可用", "load\nvJoyEnabled\nGetVJDStatus 1\nGetVJDStatus 2\nend\nunload\n"},
      // Never asked anything, and unloaded only when the process ends.
      {"no vJoyEnabled", "no_enabled", "1 545 1 1", kMissing, "未找到 vJoy 组件",
       "缺少 vJoyInterface.dll 或 vJoy 未安装", "load\nend\nunload\n"},
      {"no library", nullptr, "1 545 1 1", kMissing, "未找到 vJoy 组件", "缺少 vJoyInterface.dll 或 vJoy 未安装",
       "end\n"},
  };
  int row = 0;
  for (const Case& c : cases) {
    const ProbeRun run = ProbeIn("row" + std::to_string(row++), c.variant, c.answers);
    ASSERT_EQ(run.probes.size(), 1u) << c.name;
    EXPECT_EQ(run.probes[0].state, c.state) << c.name;
    EXPECT_EQ(run.probes[0].summary, c.summary) << c.name;
    EXPECT_EQ(run.probes[0].detail, c.detail) << c.name;
    EXPECT_EQ(run.calls, c.calls) << c.name;
  }
}

TEST(VJoyProbe, AFailedLoadIsNotRetried) {
  // A library put beside the program after the first probe stays unseen for the rest of the run.
  const ProbeRun run = ProbeIn("late", nullptr, "1 545 1 1", 2, {"--after-first-copy", Utf8(W(Fake("full")))});
  ASSERT_EQ(run.probes.size(), 2u);
  EXPECT_EQ(run.probes[1].state, kMissing);
  EXPECT_EQ(run.probes[1].summary, "未找到 vJoy 组件");
  EXPECT_EQ(run.calls, "end\n");
}

TEST(VJoyProbe, TheLoadedLibraryIsAskedAfreshAtEveryProbe) {
  const ProbeRun run = ProbeIn("twice", "full", "1 545 1 1", 2, {"--after-first-answers", "0 545 1 1"});
  ASSERT_EQ(run.probes.size(), 2u);
  EXPECT_EQ(run.probes[0].summary, "vJoy 就绪");
  EXPECT_EQ(run.probes[1].summary, "vJoy 驱动未启用");
  EXPECT_EQ(run.calls,
            "load\nGetvJoyVersion\nvJoyEnabled\nGetVJDStatus 1\nGetVJDStatus 2\nGetvJoyVersion\nvJoyEnabled\nend\n"
            "unload\n");
}

TEST(VJoyProbe, TheWorkingFolderIsNeverSearched) {
  const fs::path cwd = test::MakeDir(SandboxDir() / "planted");
  fs::copy_file(Fake("full"), cwd / "vJoyInterface.dll");
  // Even where the library path itself names the working folder, in every way it can.
  os::SetEnvVar(L"LD_LIBRARY_PATH", L":.::./");
  const ProbeRun run = ProbeIn("cwd", nullptr, "1 545 1 1", 1, {}, cwd);
  ASSERT_EQ(run.probes.size(), 1u);
  EXPECT_EQ(run.probes[0].summary, "未找到 vJoy 组件");
  EXPECT_EQ(run.calls, "end\n");
}

TEST(VJoyProbe, ABareNameIsFoundOnTheLibraryPath) {
  if (OnWindows()) GTEST_SKIP() << "Linux's search path; Windows has no folder a test may add to";
  os::SetEnvVar(L"LD_LIBRARY_PATH", L".:" + W(Fake("full").parent_path()));
  const ProbeRun run = ProbeIn("libpath", nullptr, "1 545 1 1");
  ASSERT_EQ(run.probes.size(), 1u);
  EXPECT_EQ(run.probes[0].summary, "vJoy 就绪");
}

}  // namespace
}  // namespace iruvr
