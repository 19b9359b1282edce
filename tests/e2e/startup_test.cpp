// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QtGlobal>

#include "platform/os.h"
#include "program_copy.h"
#include "sandbox.h"

namespace iruvr {
namespace {

const std::string kStartPrefix = std::string("Qt 桌面壳启动，Qt ") + qVersion() + "，界面字体：";

// The message of the newest start-up line in the log.
std::string StartLine(const std::filesystem::path& log) {
  const std::string text = test::ReadFile(log);
  std::string found = "<no start-up line>";
  for (std::size_t at = 0, end; (end = text.find("\r\n", at)) != std::string::npos; at = end + 2) {
    const std::string message = text.substr(at, end - at).substr(std::min<std::size_t>(20, end - at));
    if (message.rfind("Qt 桌面壳启动", 0) == 0) found = message;  // after "yyyy-mm-dd hh:mm:ss "
  }
  return found;
}

// A screenshot run: the window run's own way of ending by itself.
std::vector<std::string> ShotArgs(const std::string& name) {
  return {"--shot", test::Utf8Of(test::SandboxDir() / (name + ".png"))};
}

struct FontCase {
  const char* name;
  std::vector<const char*> files;
  const char* family;
};

TEST(Startup, FontChoiceFollowsTheBundledFiles) {
  const FontCase cases[] = {
      {"no fonts folder", {}, "Microsoft YaHei UI"},
      {"only the bold face", {"NotoSansCJKsc-Bold.otf"}, "Noto Sans CJK SC"},
      {"both faces", {"NotoSansSC-Medium.otf", "NotoSansCJKsc-Bold.otf"}, "Noto Sans CJK SC"},
      {"a broken medium face is skipped",
       {"broken:NotoSansSC-Medium.otf", "NotoSansCJKsc-Bold.otf"},
       "Noto Sans CJK SC"},
  };
  int n = 0;
  for (const auto& c : cases) {
    const auto program = test::CopyProgram(test::SandboxDir() / ("copy" + std::to_string(n++)), false);
    for (const std::string file : c.files) {
      const auto target = program.resources() / "fonts" / (file.rfind("broken:", 0) == 0 ? file.substr(7) : file);
      test::MakeDir(target.parent_path());
      if (file.rfind("broken:", 0) == 0)
        test::WriteFile(target, "not a font");
      else
        std::filesystem::copy_file(test::BuiltResources() / "fonts" / file, target);
    }
    ASSERT_EQ(test::Run(program, ShotArgs("font" + std::to_string(n))), 0) << c.name;
    EXPECT_EQ(StartLine(test::LogFile()), kStartPrefix + c.family) << c.name;
  }
}

TEST(Startup, LogLandsInThePlatformsLocalDataFolder) {
  const auto program = test::CopyProgram(test::SandboxDir() / "plain", true);
  std::filesystem::path base;
  if (test::OnWindows()) {
    base = os::FsPath(*os::EnvVar(L"LOCALAPPDATA"));  // %LOCALAPPDATA% of the prefix
  } else {
    base = os::FsPath(*os::EnvVar(L"HOME")) / ".local" / "state";
    os::SetEnvVar(L"XDG_STATE_HOME", std::nullopt);
  }
  ASSERT_EQ(test::Run(program, ShotArgs("plain")), 0);
  const auto log = base / "IRU-VR" / "logs" / "iru-vr.log";
  EXPECT_EQ(StartLine(log), kStartPrefix + "Noto Sans CJK SC");
  const std::string text = test::ReadFile(log);
  EXPECT_EQ(text.substr(20, kStartPrefix.size()), kStartPrefix) << "the start-up line comes first";
  for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 1))
    EXPECT_EQ(text[at - 1], '\r') << "CRLF line ends";
}

}  // namespace
}  // namespace iruvr
