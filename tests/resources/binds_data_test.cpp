// SPDX-License-Identifier: MIT
// The shipped presets and keymaps: well-formed game files that match the manifest, and pictures that show
// what those files bind.
#include <gtest/gtest.h>

#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QSet>
#include <fstream>
#include <map>
#include <set>

#include "keymap/binds_reader.h"
#include "keymap/keymap.h"
#include "keymap/preview.h"
#include "presets/manifest.h"

namespace iruvr {
namespace {

using keymap::Binding;
using keymap::Input;

const QString kSource = QStringLiteral(IRUVR_SOURCE_RESOURCES);
const QString kBuilt = QStringLiteral(IRUVR_BUILT_RESOURCES);

std::vector<BindsPreset> ShippedManifest() {
  std::ifstream in((kSource + "/binds/binds.json").toStdString(), std::ios::binary);
  std::vector<std::string> warnings;
  auto list = ParseManifest(in, warnings);
  EXPECT_TRUE(warnings.empty());
  return list;
}

QString Q(const std::string& s) {
  return QString::fromStdString(s);
}

// The devices each preset may use: its own controller, plus the keyboard and mouse where a stick alone
// cannot reach (on foot, text and menus).
const std::map<std::string, std::set<QString>> kDevices = {
    {"iru-vr-keyboard-mouse.binds", {"Keyboard", "Mouse"}},
    {"iru-vr-gamepad.binds", {"GamePad"}},
    {"iru-vr-x56-hotas.binds", {"SaitekX56Joystick", "SaitekX56Throttle", "Keyboard", "Mouse"}},
    {"iru-vr-winwing-ursa-minor.binds", {"4098BC27", "Keyboard", "Mouse"}},
    {"iru-vr-virtual-hotas.binds", {"vJoy"}},
};

// What every preset must let the player do: fly, fight, jump, use the panels, drive and walk.
const char* const kEssential[] = {"PitchAxisRaw|PitchUpButton",
                                  "RollAxisRaw|RollLeftButton",
                                  "ThrottleAxis|ForwardKey",
                                  "PrimaryFire",
                                  "SecondaryFire",
                                  "SelectTarget",
                                  "HyperSuperCombination",
                                  "LandingGearToggle",
                                  "UseBoostJuice",
                                  "FocusLeftPanel",
                                  "UI_Select",
                                  "UI_Back",
                                  "UI_Up",
                                  "GalaxyMapOpen",
                                  "SteeringAxis|SteerLeftButton",
                                  "DriveSpeedAxis|IncreaseSpeedButtonMax",
                                  "BuggyPrimaryFireButton",
                                  "HumanoidForwardAxis|HumanoidForwardButton",
                                  "HumanoidPrimaryFireButton",
                                  "HumanoidPrimaryInteractButton"};

TEST(ShippedBinds, AreGameFilesThatMatchTheManifest) {
  const auto presets = ShippedManifest();
  ASSERT_EQ(presets.size(), kDevices.size());
  std::set<std::string> files, names;
  for (const BindsPreset& p : presets) {
    SCOPED_TRACE(p.file);
    files.insert(p.file);
    names.insert(p.presetName);
    // The game's own presets are named like "SaitekX56.4.0.binds": ours never collide with them.
    EXPECT_TRUE(p.file.starts_with("iru-vr-") && !p.file.ends_with(".4.0.binds"));
    const auto binds = keymap::ReadBinds(kSource + "/binds/" + Q(p.file));
    ASSERT_TRUE(binds.error.isEmpty()) << binds.error.toStdString();
    EXPECT_EQ(binds.presetName, Q(p.presetName));
    EXPECT_EQ(binds.majorVersion, "4");
    EXPECT_EQ(binds.minorVersion, "0");
    EXPECT_EQ(binds.keyboardLayout, "en-US");

    QSet<QString> seen;
    for (const QString& c : binds.commands) {
      EXPECT_FALSE(seen.contains(c)) << "bound twice: " << c.toStdString();
      seen.insert(c);
      EXPECT_TRUE(keymap::FindCommand(c)) << "no label for " << c.toStdString();
    }
    const auto& allowed = kDevices.at(p.file);
    QSet<QString> bound;
    for (const Binding& b : binds.bindings) {
      bound.insert(b.command);
      for (const Input* in : {&b.input}) {
        EXPECT_TRUE(allowed.count(in->device)) << b.command.toStdString() << " on " << in->device.toStdString();
        EXPECT_EQ(in->deviceIndex >= 0, in->device == "vJoy") << b.command.toStdString();
      }
      for (const Input& m : b.modifiers) EXPECT_TRUE(allowed.count(m.device)) << b.command.toStdString();
    }
    for (const char* need : kEssential) {
      const auto any = QString::fromLatin1(need).split('|');
      EXPECT_TRUE(std::any_of(any.begin(), any.end(), [&](const QString& c) { return bound.contains(c); }))
          << "nothing bound for " << need;
    }
  }
  EXPECT_EQ(files.size(), presets.size());
  EXPECT_EQ(names.size(), presets.size());
}

TEST(ShippedBinds, TheVirtualHotasUsesBothVJoyDevices) {
  const auto binds = keymap::ReadBinds(kSource + "/binds/iru-vr-virtual-hotas.binds");
  std::set<int> indices;
  for (const Binding& b : binds.bindings) indices.insert(b.input.deviceIndex);
  EXPECT_EQ(indices, (std::set<int>{0, 1}));
}

// The pad's controls by the names the game writes: a name it never writes is a binding that does nothing.
TEST(ShippedBinds, ThePadPresetUsesTheGamesNames) {
  const QStringList buttons = {"FaceDown", "FaceRight", "FaceLeft",     "FaceUp",      "LBumper", "RBumper",
                               "LThumb",   "RThumb",    "Back",         "Start",       "DPadUp",  "DPadDown",
                               "DPadLeft", "DPadRight", "Pos_LTrigger", "Pos_RTrigger"};
  const QStringList axes = {"LStickX", "LStickY", "RStickX", "RStickY", "LTrigger", "RTrigger"};
  const auto binds = keymap::ReadBinds(kSource + "/binds/iru-vr-gamepad.binds");
  ASSERT_FALSE(binds.bindings.empty());
  for (const Binding& b : binds.bindings) {
    std::vector<std::pair<const Input*, bool>> inputs = {{&b.input, b.axis}};
    for (const Input& m : b.modifiers) inputs.emplace_back(&m, false);
    for (const auto& [in, axis] : inputs) {
      QString name = in->key;
      name.replace(QStringLiteral("GamePad_"), QString());
      EXPECT_TRUE((axis ? axes : buttons).contains(name)) << b.command.toStdString() << " on " << in->key.toStdString();
    }
  }
}

struct KeymapCase {
  keymap::Kind kind;
  const char* file;
};

TEST(ShippedKeymaps, ShowEveryBindingOfTheirDevice) {
  for (const QString& f : QDir(kBuilt + "/fonts").entryList({"*.otf"}))
    ASSERT_GE(QFontDatabase::addApplicationFont(kBuilt + "/fonts/" + f), 0);
  const KeymapCase cases[] = {{keymap::Kind::keyboardMouse, "iru-vr-keyboard-mouse.binds"},
                              {keymap::Kind::gamepad, "iru-vr-gamepad.binds"},
                              {keymap::Kind::x56, "iru-vr-x56-hotas.binds"}};
  const auto presets = ShippedManifest();
  int withKeymap = 0;
  for (const auto& p : presets) withKeymap += !p.keymap.empty();
  EXPECT_EQ(withKeymap, 3);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    const auto preset = std::find_if(presets.begin(), presets.end(), [&](auto& p) { return p.file == c.file; });
    ASSERT_NE(preset, presets.end());
    ASSERT_FALSE(preset->keymap.empty());
    const QImage shipped(kBuilt + "/keymaps/" + Q(preset->keymap));
    ASSERT_FALSE(shipped.isNull());
    EXPECT_GE(shipped.width(), 1600);

    const auto binds = keymap::ReadBinds(kSource + "/binds/" + Q(preset->file));
    const auto drawn = keymap::DrawKeymap(c.kind, binds, Q(preset->name), Q(preset->device));
    EXPECT_EQ(drawn.image.size(), shipped.size());
    for (const Binding& b : binds.bindings) {
      if (!keymap::IsDrawn(c.kind, b.input)) continue;
      const bool shown = std::any_of(drawn.labels.begin(), drawn.labels.end(), [&](const keymap::Label& l) {
        if (!l.commands.contains(b.command)) return false;
        const bool hasKey = std::find(l.inputs.begin(), l.inputs.end(), b.input) != l.inputs.end();
        return hasKey && (b.modifiers.empty() || l.inputs.size() == b.modifiers.size() + 1);
      });
      EXPECT_TRUE(shown) << b.command.toStdString() << " on " << b.input.key.toStdString();
    }
    // Every label carries text in the shipped picture: bright pixels inside its box.
    for (const keymap::Label& l : drawn.labels) {
      const QRect r = l.rect.toAlignedRect().intersected(shipped.rect());
      int bright = 0;
      for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) bright += qGray(shipped.pixel(x, y)) > 140;
      EXPECT_GT(bright, 20) << l.commands.join(',').toStdString();
    }
  }
}

// The page shows these in place of scaling the full pictures: they must be exactly what it would scale.
TEST(ShippedKeymaps, PreviewsAreThePicturesScaledAsThePageScalesThem) {
  int previews = 0;
  for (const auto& preset : ShippedManifest()) {
    if (preset.keymap.empty()) continue;
    SCOPED_TRACE(preset.keymap);
    const QString file = kBuilt + "/keymaps/" + Q(preset.keymap);
    const QPixmap ready = keymap::ReadyPreview(file);
    ASSERT_FALSE(ready.isNull());
    const QImage expected = keymap::PreviewOf(QPixmap(file)).toImage().convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(ready.toImage().convertToFormat(QImage::Format_ARGB32), expected);
    ++previews;
  }
  EXPECT_EQ(previews, 3);
}

}  // namespace
}  // namespace iruvr

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
