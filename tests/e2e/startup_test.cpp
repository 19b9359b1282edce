// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QtGlobal>

#include "platform/os.h"
#include "program_copy.h"
#include "sandbox.h"

namespace iruvr {
namespace {

const std::string kStartPrefix = std::string("Qt 桌面壳启动，Qt ") + qVersion() + "，界面字体：";

std::string StartLine(const std::filesystem::path& log) {
  const std::string line = test::LastLine(test::ReadFile(log));
  return line.size() > 20 ? line.substr(20) : line;  // drop "yyyy-mm-dd hh:mm:ss "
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
      {"a broken medium face is skipped", {"broken:NotoSansSC-Medium.otf", "NotoSansCJKsc-Bold.otf"},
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
    ASSERT_EQ(test::Run(program, {}), 0) << c.name;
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
  ASSERT_EQ(test::Run(program, {"--page", "2"}), 0);
  const auto log = base / "IRU-VR" / "logs" / "iru-vr.log";
  EXPECT_EQ(StartLine(log), kStartPrefix + "Noto Sans CJK SC");
  const std::string text = test::ReadFile(log);
  EXPECT_EQ(text.find('\n'), text.size() - 1) << "one CRLF-terminated line";
  EXPECT_EQ(text[text.size() - 2], '\r');
}

}  // namespace
}  // namespace iruvr
