// SPDX-License-Identifier: MIT
// The real program's screenshot run: the window sized to the requested content, a page and a toast chosen, the
// picture saved, the run ended by itself, and nothing of the user's settings touched.
#include <gtest/gtest.h>

#include <QImage>
#include <QSet>

#include "program_copy.h"
#include "sandbox.h"

namespace iruvr {
namespace {

class Screenshot : public testing::Test {
 protected:
  void SetUp() override { program_ = test::CopyProgram(test::SandboxDir() / "app", true); }

  // Runs a screenshot run into `name`.png with `extra` options; returns the image (null when none was saved).
  QImage Shoot(const std::string& name, std::vector<std::string> extra) {
    const auto file = test::SandboxDir() / (name + ".png");
    std::vector<std::string> args = {"--shot", test::Utf8Of(file)};
    args.insert(args.end(), extra.begin(), extra.end());
    EXPECT_EQ(test::Run(program_, args), 0) << name;
    return QImage(QString::fromStdString(test::Utf8Of(file)));
  }

  test::ProgramCopy program_;
};

// Distinct colours in a coarse sample: a blank or one-colour picture has very few.
int Colours(const QImage& image) {
  QSet<QRgb> seen;
  for (int y = 0; y < image.height(); y += 7)
    for (int x = 0; x < image.width(); x += 7) seen.insert(image.pixel(x, y));
  return static_cast<int>(seen.size());
}

TEST_F(Screenshot, EachPageAtTheRequestedContentSize) {
  struct Case {
    const char* name;
    std::vector<std::string> options;
  };
  const Case cases[] = {
      {"overview-by-name", {"--page", "overview"}},
      {"bindings-by-index", {"--page", "2"}},
      {"help-by-name", {"--page", "help"}},
      {"help-with-toast", {"--page", "5", "--toast", "截图测试"}},
  };
  std::vector<QImage> shots;
  for (const Case& c : cases) {
    std::vector<std::string> options = c.options;
    options.insert(options.end(), {"--width", "1152", "--height", "804"});
    const QImage image = Shoot(c.name, options);
    ASSERT_FALSE(image.isNull()) << c.name;
    EXPECT_EQ(image.size(), QSize(1152, 804)) << c.name;
    EXPECT_GT(Colours(image), 20) << c.name << " looks blank";
    shots.push_back(image);
  }
  EXPECT_NE(shots[0], shots[1]) << "the overview and the bindings page look the same";
  EXPECT_NE(shots[1], shots[2]) << "the bindings and the help page look the same";
  EXPECT_NE(shots[2], shots[3]) << "the toast does not show";
  // The toast sits in the bottom-right corner; the rest of the page is untouched by it.
  EXPECT_EQ(shots[2].copy(0, 0, 800, 600), shots[3].copy(0, 0, 800, 600));
}

TEST_F(Screenshot, ASizeBelowTheMinimumGivesTheMinimumWindow) {
  const QImage image = Shoot("small", {"--width", "640", "--height", "480"});
  ASSERT_FALSE(image.isNull());
  EXPECT_EQ(image.size(), QSize(1080, 700));
}

TEST_F(Screenshot, AFolderThatDoesNotExistIsReportedAndTheRunStillEnds) {
  const auto file = test::SandboxDir() / "no such folder" / "x.png";
  ASSERT_EQ(test::Run(program_, {"--shot", test::Utf8Of(file)}), 0);
  EXPECT_FALSE(std::filesystem::exists(file));
  const std::string log = test::ReadFile(test::LogFile());
  EXPECT_NE(log.find("[错误] 截图保存失败：" + test::Utf8Of(file) + "\r\n"), std::string::npos) << log;
}

TEST_F(Screenshot, NeverWritesTheSettings) {
  const QImage image = Shoot("settings", {"--page", "3"});
  EXPECT_FALSE(image.isNull());
  EXPECT_NE(test::ReadFile(test::LogFile()).find("截图已保存："), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(test::SettingsFile()));
}

}  // namespace
}  // namespace iruvr
