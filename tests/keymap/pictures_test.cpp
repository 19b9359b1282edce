// SPDX-License-Identifier: MIT
// The keymap pictures of players' own files: every binding shows once, on its device's picture or on the sheet;
// only the devices a file binds are drawn; long labels stay inside their key cap, callout or column, and callouts
// inside their page.
#include <gtest/gtest.h>

#include <QSet>
#include <algorithm>

#include "keymap/keymap.h"
#include "picture_checks.h"

namespace iruvr::keymap {
namespace {

// Draws keymaps from seven fixture files and from one built file of overlong labels, then checks
// them both as data and as pixels. DrawPlayerKeymap returns an image together with the labels and
// pages that describe it; the data checks go from binding to label to page. The pixel checks count
// lit pixels in and around a label's rectangle, because a rectangle can be right while its text
// runs out of it. Two tests loop over kFixtures, while the tables of expected sheets and pages
// name their files themselves.
const char* const kFixtures[] = {"hosas.binds",       "vkb_virpil.binds",  "xbox_pad.binds",    "dualshock4.binds",
                                 "ru_keyboard.binds", "game_preset.binds", "x56_throttle.binds"};

TEST(PlayerPictures, ShowEveryBindingOfTheFileOnce) {
  for (const char* name : kFixtures) {
    SCOPED_TRACE(name);
    const BindsFile binds = Fixture(name);
    const Keymap keymap = DrawPlayerKeymap(binds, "我的绑定 键位图", "Custom");
    // A count of 0 is a lost binding, and 2 is one drawn twice, for example on a picture and again
    // on the sheet.
    for (const Binding& b : binds.bindings) EXPECT_EQ(TimesShown(keymap, b), 1) << Describe(b);
  }
}

// The pictures know the game's names for their controls; what they have no place for goes on the sheet.
TEST(PlayerPictures, PutEachControlOnItsDevicesPictureAndTheRestOnTheSheet) {
  struct Case {
    const char* file;
    QSet<QString> onSheet;  // keys of drawn devices that no picture has a place for
  };
  const Case cases[] = {
      {"xbox_pad.binds", {"GamePad_Guide"}},
      {"dualshock4.binds", {}},
      {"ru_keyboard.binds", {"Key_F20"}},
      {"game_preset.binds", {}},
      {"x56_throttle.binds", {}},
      {"hosas.binds", {}},
      {"vkb_virpil.binds", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const BindsFile binds = Fixture(c.file);
    const Keymap keymap = DrawPlayerKeymap(binds, "我的绑定 键位图", "Custom");
    for (const Binding& b : binds.bindings) {
      const Label* label = LabelOf(keymap, b);
      // The label and the page are dereferenced below, so a null pointer has to end the test here;
      // EXPECT would carry on into it.
      ASSERT_TRUE(label) << Describe(b);
      const Page* page = PageOf(keymap, label->rect);
      ASSERT_TRUE(page) << Describe(b);
      const bool pictured =
          std::any_of(std::begin(kKinds), std::end(kKinds), [&](Kind k) { return IsDrawn(k, b.input); });
      // A page that draws no device is a sheet. A binding belongs there when no kind claims its
      // input or when its key is in onSheet, as Key_F20 of ru_keyboard.binds is. Comparing for
      // equality checks both directions: a pictured control that slips onto the sheet fails too.
      EXPECT_EQ(page->drawn.empty(), !pictured || c.onSheet.contains(b.input.key)) << Describe(b);
      if (page->drawn.empty()) continue;
      const bool onItsDevice = std::any_of(page->drawn.begin(), page->drawn.end(),
                                           [&](const DeviceRef& d) { return d.device == b.input.device; });
      EXPECT_TRUE(onItsDevice) << Describe(b);
    }
  }
}

TEST(PlayerPictures, DrawOnlyTheDevicesTheFileBinds) {
  struct Case {
    const char* file;
    std::vector<QStringList> pages;  // the devices each page draws; an empty page is a sheet
  };
  const Case cases[] = {
      {"ru_keyboard.binds", {{"Keyboard"}, {}}},
      {"x56_throttle.binds", {{"SaitekX56Throttle"}}},
      {"game_preset.binds", {{"Keyboard", "Mouse"}, {"GamePad"}}},
      {"hosas.binds", {{"Keyboard"}, {}}},
      {"xbox_pad.binds", {{"GamePad"}, {}}},
      {"dualshock4.binds", {{"Keyboard"}, {"DualShock4"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const Keymap keymap = DrawPlayerKeymap(Fixture(c.file), "我的绑定 键位图", "Custom");
    std::vector<QStringList> pages;
    for (const Page& page : keymap.pages) {
      QStringList devices;
      for (const DeviceRef& d : page.drawn) devices << d.device;
      pages.push_back(devices);
    }
    // Order counts, for pages and for the devices within one: game_preset.binds has Keyboard and
    // Mouse together on the first page and GamePad on the second.
    EXPECT_EQ(pages, c.pages);
  }
}

// Device indexes count from 0 and titles from 1, so index 0 gives #1 and vJoy's index 1 gives vJoy
// 2. The keyboard's -1 stands for no index, and its title has no number.
TEST(PlayerPictures, NameTwoDevicesOfOneKindApart) {
  const BindsFile binds = Fixture("hosas.binds");
  EXPECT_EQ(DeviceTitle(binds, {"044FB10A", 0}), QStringLiteral("Thrustmaster T.16000M #1"));
  EXPECT_EQ(DeviceTitle(binds, {"044FB10A", 1}), QStringLiteral("Thrustmaster T.16000M #2"));
  EXPECT_EQ(DeviceTitle(binds, {"vJoy", 1}), QStringLiteral("vJoy 2"));
  EXPECT_EQ(DeviceTitle(binds, {"Keyboard", -1}), "键盘");
}

// Labels long enough to overflow anything: without spaces, with spaces, in Chinese.
const char* const kLong[] = {"TargetNextRouteSystemAndThenSomeMoreWordsToMakeThisVeryLong",
                             "Toggle the frame shift drive and wait for the jump to finish",
                             "超长的命令名称用来检查换行与缩小再省略号是否都在框里面不会跑出去"};

// Builds 65 bindings for keyboard, mouse, pad and sticks, many of them sharing one control, so
// that long texts also compete for the same cap or callout.
BindsFile LongLabels() {
  BindsFile binds;
  binds.keyboardLayout = "en-US";
  const auto bind = [&](int command, const Input& input, std::vector<Input> modifiers = {}) {
    // The running number keeps command names unique. TimesShown matches input, modifiers and
    // command, so equal names on one key would be counted together. The number also picks the
    // text: command 4 is kLong[1] followed by 4, and three bindings in a row get all three texts.
    binds.bindings.push_back(
        {QString::fromUtf8(kLong[command % 3]) + QString::number(command), input, std::move(modifiers), false});
  };
  int n = 0;
  for (const char* key : {"Key_Numpad_Enter", "Key_Space", "Key_F13", "Key_Escape", "Key_RightControl"})
    for (int i = 0; i < 3; ++i) bind(n++, {"Keyboard", -1, key});
  for (int i = 0; i < 7; ++i) bind(n++, {"Keyboard", -1, "Key_W"});  // more than a cap holds
  for (const char* key : {"Mouse_1", "Mouse_5", "Pos_Mouse_ZAxis", "Mouse_6", "Neg_Mouse_XAxis"})
    for (int i = 0; i < 3; ++i) bind(n++, {"Mouse", -1, key});
  for (int i = 0; i < 4; ++i) bind(n++, {"Keyboard", -1, "Key_J"}, {{"Keyboard", -1, "Key_LeftShift"}});
  for (const char* key : {"GamePad_LThumb", "GamePad_FaceDown", "Pos_GamePad_RTrigger", "GamePad_DPadUp"})
    for (int i = 0; i < 3; ++i) bind(n++, {"GamePad", -1, key});
  bind(n++, {"GamePad", -1, "GamePad_FaceUp"}, {{"GamePad", -1, "GamePad_LBumper"}});
  for (const char* key : {"Joy_1", "Joy_POV1Up", "Joy_XAxis"}) bind(n++, {"SaitekX56Joystick", -1, key});
  for (const char* key : {"Joy_33", "Joy_UAxis", "Joy_12"}) bind(n++, {"SaitekX56Throttle", -1, key});
  for (int i = 0; i < 5; ++i) bind(n++, {"044FB10A", 0, "Joy_" + QString::number(i + 1)});
  return binds;
}

// Lit pixels in the band 2 to 5 pixels outside `box`: text that left it.
int LitAround(const QImage& image, const QRectF& box) {
  // For a box over columns 10 to 19, inner spans 8 to 21 and outer 5 to 24, so columns 5 to 7 and
  // 22 to 24 are searched. The two pixels next to the box are passed over, so a border drawn there
  // does not count as text.
  const QRect inner = box.toAlignedRect().adjusted(-2, -2, 2, 2), outer = box.toAlignedRect().adjusted(-5, -5, 5, 5);
  int lit = 0;
  // QRect's bottom() and right() are the last pixel inside, hence the inclusive bounds. The band
  // around a box near the edge can leave the image, where pixel() must not be called.
  for (int y = outer.top(); y <= outer.bottom(); ++y)
    for (int x = outer.left(); x <= outer.right(); ++x)
      if (image.rect().contains(x, y) && !inner.contains(x, y)) lit += qGray(image.pixel(x, y)) > 90;
  return lit;
}

int LitInside(const QImage& image, const QRectF& box) {
  // Clipping keeps pixel() within the image; a box wholly outside it leaves nothing to scan and
  // gives 0.
  const QRect r = box.toAlignedRect().intersected(image.rect());
  int lit = 0;
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x) lit += qGray(image.pixel(x, y)) > 90;
  return lit;
}

TEST(PlayerPictures, KeepLongLabelsInsideTheirCapsCalloutsAndColumns) {
  const BindsFile binds = LongLabels();
  const Keymap keymap = DrawPlayerKeymap(binds, "我的绑定 键位图", "Custom");
  for (const Binding& b : binds.bindings) EXPECT_EQ(TimesShown(keymap, b), 1) << Describe(b);
  QSet<QString> checked;
  for (const Label& l : keymap.labels) {
    const QString where = QStringLiteral("%1,%2").arg(l.rect.x()).arg(l.rect.y());
    if (checked.contains(where)) continue;  // a callout holds several labels
    checked.insert(where);
    SCOPED_TRACE(l.commands.join(u',').toStdString());
    // Nothing lit around the box would also hold for a label that was never painted, so the next
    // check asks for lit pixels inside it.
    EXPECT_EQ(LitAround(keymap.image, l.rect), 0) << where.toStdString();
    EXPECT_GT(LitInside(keymap.image, l.rect), 0) << where.toStdString();
  }
}

TEST(PlayerPictures, KeepCalloutsInsideTheirPageBelowItsHeader) {
  std::vector<BindsFile> files = {LongLabels()};
  for (const char* name : kFixtures) files.push_back(Fixture(name));
  for (const BindsFile& binds : files) {
    const Keymap keymap = DrawPlayerKeymap(binds, "我的绑定 键位图", "Custom");
    ASSERT_FALSE(keymap.pages.empty());
    // The last page has to end on the image's last row: a shorter image would cut it off, a taller
    // one would leave a strip below it.
    EXPECT_EQ(keymap.pages.back().rect.bottom(), keymap.image.rect().bottom());
    for (const Label& l : keymap.labels) {
      const Page* page = PageOf(keymap, l.rect);
      ASSERT_TRUE(page);
      EXPECT_TRUE(QRectF(page->rect).contains(l.rect)) << l.commands.join(u',').toStdString();
      // Both sides are image coordinates, so the header's depth is added to the top of the label's
      // own page.
      EXPECT_GE(l.rect.top(), page->rect.top() + kHeaderBottom) << l.commands.join(u',').toStdString();
    }
  }
}

TEST(PlayerPictures, MarkInvertedAxes) {
  Binding pitch{"PitchAxisRaw", {"GamePad", -1, "GamePad_RStickY"}, {}, true};
  pitch.inverted = true;
  // CommandLine returns segments, so they are joined before the search. The second half changes
  // nothing but the flag, which ties the mark to inverted.
  QString text;
  for (const Segment& s : CommandLine(pitch, "前后")) text += s.text;
  EXPECT_TRUE(text.contains("反向")) << text.toStdString();
  pitch.inverted = false;
  text.clear();
  for (const Segment& s : CommandLine(pitch, "前后")) text += s.text;
  EXPECT_FALSE(text.contains("反向"));
}

// The player's picture says it is the player's own above the header; below it, it is what a preset's would be.
TEST(PlayerPictures, CarryTheirOwnKickerAndKeepThePresetsLook) {
  const BindsFile binds = Fixture("game_preset.binds");
  const Keymap mine = DrawPlayerKeymap(binds, "我的绑定 键位图", "Custom");
  const Keymap preset = DrawKeymap(Kind::keyboardMouse, binds, "我的绑定 键位图", "Custom");
  const QImage first = mine.image.copy(mine.pages.front().rect);
  // The loops read the same coordinates from both images, so their sizes must agree first.
  ASSERT_EQ(first.size(), preset.image.size());
  QRect changed;
  // changed grows into the bounding rectangle of all differing pixels. Its bottom is inclusive, so
  // the last differing row may be 74 at most; the emptiness check fails two identical pictures.
  for (int y = 0; y < first.height(); ++y)
    for (int x = 0; x < first.width(); ++x)
      if (first.pixel(x, y) != preset.image.pixel(x, y)) changed |= QRect(x, y, 1, 1);
  EXPECT_FALSE(changed.isEmpty());
  EXPECT_LT(changed.bottom(), 75) << "only the kicker differs";
}

// A file's name can be long: the line under the title stops before the colour legend and ends in "…".
TEST(PlayerPictures, EndALongSubtitleBeforeTheLegend) {
  const QString name = QString(120, QChar(0x957F));
  const Keymap keymap = DrawPlayerKeymap(Fixture("ru_keyboard.binds"), "我的绑定 键位图", name);
  const QImage& image = keymap.image;
  // In rows 130 to 174, the 480 columns that end 60 short of the right edge must hold nothing lit.
  // The next check, from column 60 on, rules out a subtitle that was not drawn at all.
  EXPECT_EQ(LitInside(image, QRectF(image.width() - 540, 130, 480, 45)), 0);
  EXPECT_GT(LitInside(image, QRectF(60, 130, 600, 45)), 0);
}

}  // namespace
}  // namespace iruvr::keymap
