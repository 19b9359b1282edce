// SPDX-License-Identifier: MIT
// What the bindings need of vJoy devices 1 and 2: the shipped virtual HOTAS, small files of each form, and a
// player's file the game uses.
#include "game_use/vjoy_use.h"

#include <gtest/gtest.h>

#include <string>

#include "game_folder.h"
#include "keymap/binds_reader.h"
#include "platform/paths.h"
#include "sandbox.h"

namespace iruvr {
namespace {

using test::W;

// A file of one command for each input given: `Device="…" DeviceIndex="…" Key="…"` attributes.
std::string Binds(std::initializer_list<std::string> inputs) {
  // The start of a well-formed file, to which the commands and the closing Root tag are added.
  // With an empty list the result is a readable file that binds nothing.
  std::string text =
      "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<Root PresetName=\"Custom\" MajorVersion=\"4\" "
      "MinorVersion=\"0\">\n<KeyboardLayout>en-US</KeyboardLayout>\n";
  int n = 0;
  for (const std::string& slot : inputs) {
    // The counter gives Command0, Command1 and so on, so no two inputs fall under one command
    // name. What the device needs comes from the inputs, so invented names will do.
    const std::string command = "Command" + std::to_string(n++);
    text += "<" + command + "><Primary " + slot + " /><Secondary Device=\"{NoDevice}\" Key=\"\" /></" + command + ">\n";
  }
  return text + "</Root>\n";
}

// Parses the text in memory, with no file written, and returns the need of both devices. Parse
// errors are not reported here; the expected values in the cases show whether the slots were read.
VJoyNeed NeedOf(const std::string& text) {
  return VJoyNeedOf(keymap::ParseBinds(QByteArray::fromStdString(text)));
}

// The middle number is a set of axis bits: X is 0x01, Y 0x02, Z 0x04, Rx 0x08, Ry 0x10, Rz 0x20, U
// 0x40 and V 0x80. So 0x23 is 0x01 + 0x02 + 0x20, and 0x1D is 0x01 + 0x04 + 0x08 + 0x10.
TEST(VJoyNeed, OfTheShippedVirtualHotas) {
  const VJoyNeed& need = ShippedVJoyNeed();
  // The stick on device 1: buttons up to 29, X, Y and Rz, no hat.
  EXPECT_EQ(need.devices[0], (VJoyDeviceNeed{29, 0x23, 0}));
  // The throttle on device 2: buttons up to 105, X, Z, Rx and Ry, one hat.
  EXPECT_EQ(need.devices[1], (VJoyDeviceNeed{105, 0x1D, 1}));
}

TEST(VJoyNeed, EveryFormOfASlot) {
  // `one` and `two` are the needs of vJoy devices 1 and 2, each as highest button, axis bits and
  // number of hats. An empty `{}` means the device is not needed.
  struct Case {
    const char* name;
    std::string text;
    VJoyDeviceNeed one, two;
  };
  // DeviceIndex counts from 0 and vJoy's devices from 1. Buttons and hats keep the highest number,
  // so Joy_3 with Joy_17 gives 17, while axes add their bits. A hat counts only with a direction,
  // so Joy_POV1 alone adds nothing.
  const Case cases[] = {
      {"buttons: the highest counts",
       Binds({R"(Device="vJoy" DeviceIndex="0" Key="Joy_3")", R"(Device="vJoy" DeviceIndex="0" Key="Joy_17")"}),
       {17, 0, 0},
       {}},
      {"DeviceIndex 1 is device 2", Binds({R"(Device="vJoy" DeviceIndex="1" Key="Joy_128")"}), {}, {128, 0, 0}},
      {"each axis name",
       Binds({R"(Device="vJoy" DeviceIndex="0" Key="Joy_XAxis")", R"(Device="vJoy" DeviceIndex="0" Key="Joy_YAxis")",
              R"(Device="vJoy" DeviceIndex="0" Key="Joy_ZAxis")", R"(Device="vJoy" DeviceIndex="1" Key="Joy_RXAxis")",
              R"(Device="vJoy" DeviceIndex="1" Key="Joy_RYAxis")", R"(Device="vJoy" DeviceIndex="1" Key="Joy_RZAxis")",
              R"(Device="vJoy" DeviceIndex="1" Key="Joy_UAxis")", R"(Device="vJoy" DeviceIndex="1" Key="Joy_VAxis")"}),
       {0, 0x07, 0},
       {0, 0xF8, 0}},
      {"half an axis is the axis", Binds({R"(Device="vJoy" DeviceIndex="0" Key="Neg_Joy_RZAxis")"}), {0, 0x20, 0}, {}},
      {"hats: the highest number",
       Binds({R"(Device="vJoy" DeviceIndex="1" Key="Joy_POV1Up")",
              R"(Device="vJoy" DeviceIndex="1" Key="Joy_POV2Left")"}),
       {},
       {0, 0, 2}},
      {"a modifier on vJoy counts",
       "<Root><KeyboardLayout>en-US</KeyboardLayout><FireA><Primary Device=\"Keyboard\" Key=\"Key_A\"><Modifier "
       "Device=\"vJoy\" DeviceIndex=\"1\" Key=\"Joy_40\" /></Primary><Secondary Device=\"{NoDevice}\" Key=\"\" "
       "/></FireA></Root>",
       {},
       {40, 0, 0}},
      {"vJoy by its vendor and product id", Binds({R"(Device="1234BEAD" DeviceIndex="1" Key="Joy_9")"}), {}, {9, 0, 0}},
      {"no DeviceIndex: device 1", Binds({R"(Device="vJoy" Key="Joy_5")"}), {5, 0, 0}, {}},
      {"device 3 is none of the two", Binds({R"(Device="vJoy" DeviceIndex="2" Key="Joy_50")"}), {}, {}},
      {"another stick's buttons",
       Binds({R"(Device="SaitekX56Joystick" Key="Joy_30")", R"(Device="Keyboard" Key="Key_Joy_4")"}),
       {},
       {}},
      {"not a button or a hat",
       Binds({R"(Device="vJoy" DeviceIndex="0" Key="Joy_POV1")", R"(Device="vJoy" DeviceIndex="0" Key="Joy_X")",
              R"(Device="vJoy" DeviceIndex="0" Key="Joy_1000")"}),
       {},
       {}},
  };
  // Both devices are compared in each case, so a need put on the wrong one fails even if its
  // numbers are right.
  for (const Case& c : cases) {
    const VJoyNeed need = NeedOf(c.text);
    EXPECT_EQ(need.devices[0], c.one) << c.name;
    EXPECT_EQ(need.devices[1], c.two) << c.name;
  }
}

// Three parts share the player's vJoy file and the third uses one with just a key, so the need is
// seen both for a single part and for all parts together.
TEST(VJoyNeed, InUseAddsThePlayersFileToThePreset) {
  const auto game = test::MakeGame(test::SandboxDir() / "Steam Library" / "steamapps" / "common" / "Elite Dangerous");
  const auto bindings = test::MakePlayerBindings("Custom\nCustom\nKeys\nCustom\n");
  test::WriteFile(bindings / "Custom.4.0.binds", Binds({R"(Device="vJoy" DeviceIndex="0" Key="Joy_64")",
                                                        R"(Device="vJoy" DeviceIndex="0" Key="Joy_POV1Up")",
                                                        R"(Device="vJoy" DeviceIndex="1" Key="Joy_VAxis")"}));
  test::WriteFile(bindings / "Keys.4.0.binds", Binds({R"(Device="Keyboard" Key="Key_A")"}));
  const GameUse use = ReadGameUse(LocatePlayerBindings(W(game.root)), W(game.root));
  // A part's own need comes from its file alone: button 64 and one hat on device 1, without the
  // shipped preset's axes.
  EXPECT_EQ(use.parts[0].vjoy.devices[0], (VJoyDeviceNeed{64, 0, 1}));
  EXPECT_FALSE(use.parts[2].vjoy.any());
  const VJoyNeed need = VJoyNeedInUse(use);
  // Buttons and hats take the larger value and axes are joined bit by bit. Device 1 gets max(29,
  // 64) = 64 buttons, axes 0x23 from the preset and the player's one hat.
  EXPECT_EQ(need.devices[0], (VJoyDeviceNeed{64, 0x23, 1}));
  // The player adds the V axis to device 2: 0x1D | 0x80 = 0x9D. Its 105 buttons and one hat come
  // from the preset.
  EXPECT_EQ(need.devices[1], (VJoyDeviceNeed{105, 0x9D, 1}));
  // Without a file of the player's the preset's need stands alone.
  EXPECT_EQ(VJoyNeedInUse(GameUse{}), ShippedVJoyNeed());
}

}  // namespace
}  // namespace iruvr
