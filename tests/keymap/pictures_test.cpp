// SPDX-License-Identifier: MIT
// The keymap pictures of players' own files: every binding shows once, on its device's picture or on the sheet;
// only the devices a file binds are drawn; keys land where the file's layout has them; long labels stay inside
// their key cap, callout or column, and callouts inside their page.
#include <gtest/gtest.h>

#include <QSet>
#include <algorithm>

#include "keymap/fit.h"
#include "keymap/keymap.h"

namespace iruvr::keymap {
namespace {

BindsFile Fixture(const char* name) {
  const BindsFile binds = ReadBinds(QStringLiteral(IRUVR_KEYMAP_FIXTURES "/") + QLatin1String(name));
  EXPECT_FALSE(binds.bindings.empty()) << name;
  return binds;
}

bool Shows(const Label& l, const Binding& b) {
  if (l.inputs.empty() || !(l.inputs.front() == b.input) || !l.commands.contains(b.command)) return false;
  return std::equal(l.inputs.begin() + 1, l.inputs.end(), b.modifiers.begin(), b.modifiers.end());
}

int TimesShown(const Keymap& keymap, const Binding& b) {
  return static_cast<int>(
      std::count_if(keymap.labels.begin(), keymap.labels.end(), [&](const Label& l) { return Shows(l, b); }));
}

const Page* PageOf(const Keymap& keymap, const QRectF& rect) {
  for (const Page& page : keymap.pages)
    if (page.rect.contains(rect.center().toPoint())) return &page;
  return nullptr;
}

const Label* LabelOf(const Keymap& keymap, const Binding& b) {
  for (const Label& l : keymap.labels)
    if (Shows(l, b)) return &l;
  return nullptr;
}

std::string Describe(const Binding& b) {
  std::string text = b.command.toStdString() + " on " + b.input.device.toStdString() + " " + b.input.key.toStdString();
  for (const Input& m : b.modifiers) text += " + " + m.key.toStdString();
  return text;
}

const char* const kFixtures[] = {"hosas.binds",       "vkb_virpil.binds",  "xbox_pad.binds",    "dualshock4.binds",
                                 "ru_keyboard.binds", "game_preset.binds", "x56_throttle.binds"};

TEST(PlayerPictures, ShowEveryBindingOfTheFileOnce) {
  for (const char* name : kFixtures) {
    SCOPED_TRACE(name);
    const BindsFile binds = Fixture(name);
    const Keymap keymap = DrawPlayerKeymap(binds, "我的绑定 键位图", "Custom");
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
      ASSERT_TRUE(label) << Describe(b);
      const Page* page = PageOf(keymap, label->rect);
      ASSERT_TRUE(page) << Describe(b);
      const bool pictured =
          std::any_of(std::begin(kKinds), std::end(kKinds), [&](Kind k) { return IsDrawn(k, b.input); });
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
    EXPECT_EQ(pages, c.pages);
  }
}

TEST(PlayerPictures, NameTwoDevicesOfOneKindApart) {
  const BindsFile binds = Fixture("hosas.binds");
  EXPECT_EQ(DeviceTitle(binds, {"044FB10A", 0}), "044FB10A #1");
  EXPECT_EQ(DeviceTitle(binds, {"044FB10A", 1}), "044FB10A #2");
  EXPECT_EQ(DeviceTitle(binds, {"vJoy", 1}), "vJoy 设备 2");
  EXPECT_EQ(DeviceTitle(binds, {"Keyboard", -1}), "键盘");
}

// A file of one binding, for the keyboard's layouts.
BindsFile OneKey(const QString& layout, const QString& key) {
  BindsFile binds;
  binds.keyboardLayout = layout;
  binds.bindings.push_back({"SelectTarget", {"Keyboard", -1, key}, {}, false});
  return binds;
}

std::optional<QRectF> CapOf(const QString& layout, const QString& key) {
  const BindsFile binds = OneKey(layout, key);
  const Keymap keymap = DrawKeyboardMouse(binds, OfficialHeading("T", "S"));
  for (const Label& l : keymap.labels)
    if (l.inputs.front().key == key) return l.rect;
  return std::nullopt;
}

TEST(KeyboardPicture, PutsKeysWhereTheFilesLayoutHasThem) {
  struct Case {
    const char* layout;
    const char* key;
    const char* sameLayout;  // lands on the cap this key has on this layout
    const char* sameKey;
  };
  const Case cases[] = {
      {"de-DE", "Key_ä", "en-US", "Key_Apostrophe"},
      {"de-DE", "Key_ß", "en-US", "Key_Minus"},
      {"de-DE", "Key_Plus", "en-US", "Key_RightBracket"},
      {"de-DE", "Key_Circumflex", "en-US", "Key_Grave"},
      {"de-DE", "Key_Acute", "en-US", "Key_Equals"},
      {"de-DE", "Key_Z", "en-US", "Key_Y"},
      {"de-DE", "Key_Y", "en-US", "Key_Z"},
      {"de-DE", "Key_Minus", "en-US", "Key_Slash"},
      {"de-DE", "Key_Hash", "en-GB", "Key_Hash"},
      {"de-DE", "Key_LessThan", "en-GB", "Key_BackSlash"},
      {"fr-FR", "Key_Ampersand", "en-US", "Key_1"},
      {"fr-FR", "Key_é", "en-US", "Key_2"},
      {"fr-FR", "Key_1", "en-US", "Key_1"},
      {"fr-FR", "Key_A", "en-US", "Key_Q"},
      {"fr-FR", "Key_M", "en-US", "Key_SemiColon"},
      {"fr-FR", "Key_Asterisk", "en-GB", "Key_Hash"},
      {"ru-RU", "Key_ф", "en-US", "Key_A"},
      {"ru-RU", "Key_Ф", "en-US", "Key_A"},
      {"ru-RU", "Key_A", "en-US", "Key_A"},
      {"ru-RU", "Key_ё", "en-US", "Key_Grave"},
      {"ru-RU", "Key_ю", "en-US", "Key_Period"},
      {"", "Key_A", "en-US", "Key_A"},
      {"en-US", "Key_F13", "en-US", "Key_F13"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.layout) + " " + c.key);
    const auto cap = CapOf(c.layout, QString::fromUtf8(c.key));
    const auto same = CapOf(c.sameLayout, QString::fromUtf8(c.sameKey));
    ASSERT_TRUE(cap && same);
    EXPECT_EQ(*cap, *same);
  }
  // ISO boards: the key beside the short left Shift, and the one beside the tall Enter.
  const auto shift = CapOf("en-GB", "Key_LeftShift"), iso = CapOf("en-GB", "Key_BackSlash");
  const auto z = CapOf("en-GB", "Key_Z"), hash = CapOf("en-GB", "Key_Hash"), quote = CapOf("en-GB", "Key_Apostrophe");
  ASSERT_TRUE(shift && iso && z && hash && quote);
  EXPECT_LT(shift->right(), iso->left());
  EXPECT_LT(iso->right(), z->left());
  EXPECT_EQ(iso->top(), z->top());
  EXPECT_LT(quote->right(), hash->left());
  EXPECT_EQ(quote->top(), hash->top());
}

TEST(KeyboardPicture, ShowsKeysALayoutItCannotDrawOnTheSheetByTheirCharacter) {
  BindsFile binds = OneKey("es-ES", "Key_ñ");
  binds.bindings.push_back({"ForwardKey", {"Keyboard", -1, "Key_W"}, {}, false});
  const Keymap keymap = DrawPlayerKeymap(binds, "我的绑定 键位图", "Custom");
  const Label* n = LabelOf(keymap, binds.bindings[0]);
  const Label* w = LabelOf(keymap, binds.bindings[1]);
  ASSERT_TRUE(n && w);
  EXPECT_TRUE(PageOf(keymap, n->rect)->drawn.empty());
  EXPECT_FALSE(PageOf(keymap, w->rect)->drawn.empty());
  EXPECT_EQ(ControlName(binds.bindings[0].input), "Ñ");
  EXPECT_EQ(ControlName({"Keyboard", -1, "Key_Hash"}), "#");
}

TEST(Fitting, WrapsThenShrinksThenCutsAndNeverLeavesTheWidth) {
  const FitRule rule{18, 13, 2};
  const qreal width = 200;
  struct Case {
    const char* name;
    QString text;
    std::size_t rows;
    bool smaller;  // shrunk below the starting size
    bool cut;      // ends in "…"
  };
  const Case cases[] = {
      {"short", "主武器", 1, false, false},
      {"two rows", "切换到下一个火力组并且再多几个字", 2, false, false},
      {"shrunk", "切换到下一个火力组并且再多几个字还要再多几个字", 2, true, false},
      {"cut at the floor", QString(40, QChar(0x957F)), 2, true, true},
      {"one Latin word", "TargetNextRouteSystemAndThenSomeMoreWordsToMakeThisVeryLongIndeed", 2, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Fitted f = FitLines({{{c.text, palette::kText}}}, width, rule);
    ASSERT_EQ(f.entries.size(), 1u);
    EXPECT_EQ(f.entries[0].size(), c.rows);
    EXPECT_EQ(f.size < rule.size, c.smaller);
    EXPECT_GE(f.size, rule.floor);
    QString shown;
    for (const Line& row : f.entries[0]) {
      EXPECT_LE(LineWidth(row, f.font(rule)), width);
      for (const Segment& s : row) shown += s.text;
    }
    EXPECT_EQ(shown.endsWith(QStringLiteral("…")), c.cut);
  }
  // A sheet's rule wraps on as many rows as the text needs, and keeps all of it.
  const QString long_text = QString(60, QChar(0x957F));
  const Fitted sheet = FitLines({{{long_text, palette::kText}}}, width, FitRule{19, 19, 0});
  QString kept;
  for (const Line& row : sheet.entries[0])
    for (const Segment& s : row) kept += s.text;
  EXPECT_GT(sheet.entries[0].size(), 2u);
  EXPECT_EQ(kept, long_text);
  // Too many labels for the height: the first ones are kept, with a row left to count the others.
  const Fitted crowded =
      FitLines(std::vector<Line>(8, Line{{"主武器", palette::kText}}), 80, FitRule{14, 11, 2, 1.18}, 60);
  EXPECT_LT(crowded.shown, 8u);
  EXPECT_LE((crowded.rows() + 1) * crowded.rowHeight, 60);
}

// Labels long enough to overflow anything: without spaces, with spaces, in Chinese.
const char* const kLong[] = {"TargetNextRouteSystemAndThenSomeMoreWordsToMakeThisVeryLong",
                             "Toggle the frame shift drive and wait for the jump to finish",
                             "超长的命令名称用来检查换行与缩小再省略号是否都在框里面不会跑出去"};

BindsFile LongLabels() {
  BindsFile binds;
  binds.keyboardLayout = "en-US";
  const auto bind = [&](int command, const Input& input, std::vector<Input> modifiers = {}) {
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
  const QRect inner = box.toAlignedRect().adjusted(-2, -2, 2, 2), outer = box.toAlignedRect().adjusted(-5, -5, 5, 5);
  int lit = 0;
  for (int y = outer.top(); y <= outer.bottom(); ++y)
    for (int x = outer.left(); x <= outer.right(); ++x)
      if (image.rect().contains(x, y) && !inner.contains(x, y)) lit += qGray(image.pixel(x, y)) > 90;
  return lit;
}

int LitInside(const QImage& image, const QRectF& box) {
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
    EXPECT_EQ(keymap.pages.back().rect.bottom(), keymap.image.rect().bottom());
    for (const Label& l : keymap.labels) {
      const Page* page = PageOf(keymap, l.rect);
      ASSERT_TRUE(page);
      EXPECT_TRUE(QRectF(page->rect).contains(l.rect)) << l.commands.join(u',').toStdString();
      EXPECT_GE(l.rect.top(), page->rect.top() + kHeaderBottom) << l.commands.join(u',').toStdString();
    }
  }
}

TEST(PlayerPictures, MarkInvertedAxes) {
  Binding pitch{"PitchAxisRaw", {"GamePad", -1, "GamePad_RStickY"}, {}, true};
  pitch.inverted = true;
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
  ASSERT_EQ(first.size(), preset.image.size());
  QRect changed;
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
  EXPECT_EQ(LitInside(image, QRectF(image.width() - 540, 130, 480, 45)), 0);
  EXPECT_GT(LitInside(image, QRectF(60, 130, 600, 45)), 0);
}

}  // namespace
}  // namespace iruvr::keymap
