// SPDX-License-Identifier: MIT
// The report descriptor read item by item: vJoy's own layouts from the builder, hand-written variants of its
// forks, and broken bytes.
#include <gtest/gtest.h>

#include <string>

#include "detect/hid_descriptor.h"
#include "vjoy_descriptor.h"

namespace iruvr {
namespace {

using test::Hats;
using test::VJoyDescriptor;
using test::VJoyLayout;

std::string Bytes(std::initializer_list<int> bytes) {
  std::string out;
  for (int b : bytes) out.push_back(static_cast<char>(b));
  return out;
}

VJoyLayout Layout(std::uint8_t axes, Hats hats, int hatCount, int buttons, bool forceFeedback = false, int device = 1) {
  return {device, axes, hats, hatCount, buttons, forceFeedback};
}

TEST(HidDescriptor, ReadsEveryLayoutOfTheConfigurationTool) {
  struct Case {
    const char* name;
    VJoyLayout layout;
    JoystickControls want;
  };
  const Case cases[] = {
      {"no buttons", Layout(0xFF, Hats::none, 0, 0), {0, 0xFF, PovKind::none, 0}},
      {"the tool's first 8 buttons", Layout(0xFF, Hats::none, 0, 8), {8, 0xFF, PovKind::none, 0}},
      {"32 buttons", Layout(0xFF, Hats::none, 0, 32), {32, 0xFF, PovKind::none, 0}},
      {"105 buttons", Layout(0xFF, Hats::none, 0, 105), {105, 0xFF, PovKind::none, 0}},
      {"128 buttons, no padding after them", Layout(0xFF, Hats::none, 0, 128), {128, 0xFF, PovKind::none, 0}},
      {"X alone", Layout(0x01, Hats::none, 0, 8), {8, 0x01, PovKind::none, 0}},
      {"Y alone", Layout(0x02, Hats::none, 0, 8), {8, 0x02, PovKind::none, 0}},
      {"Z alone", Layout(0x04, Hats::none, 0, 8), {8, 0x04, PovKind::none, 0}},
      {"Rx alone", Layout(0x08, Hats::none, 0, 8), {8, 0x08, PovKind::none, 0}},
      {"Ry alone", Layout(0x10, Hats::none, 0, 8), {8, 0x10, PovKind::none, 0}},
      {"Rz alone", Layout(0x20, Hats::none, 0, 8), {8, 0x20, PovKind::none, 0}},
      {"Slider0 alone", Layout(0x40, Hats::none, 0, 8), {8, 0x40, PovKind::none, 0}},
      {"Slider1 alone", Layout(0x80, Hats::none, 0, 8), {8, 0x80, PovKind::none, 0}},
      {"no axis: eight placeholders", Layout(0x00, Hats::none, 0, 8), {8, 0x00, PovKind::none, 0}},
      {"the six the preset uses, Rz without Rx", Layout(0x37, Hats::none, 0, 8), {8, 0x37, PovKind::none, 0}},
      {"one discrete hat", Layout(0x3F, Hats::discrete, 1, 32), {32, 0x3F, PovKind::discrete, 1}},
      {"four discrete hats", Layout(0x3F, Hats::discrete, 4, 32), {32, 0x3F, PovKind::discrete, 4}},
      {"one continuous hat", Layout(0x3F, Hats::continuous, 1, 32), {32, 0x3F, PovKind::continuous, 1}},
      {"four continuous hats", Layout(0x3F, Hats::continuous, 4, 32), {32, 0x3F, PovKind::continuous, 4}},
      {"force feedback names no control",
       Layout(0x3F, Hats::discrete, 1, 128, true),
       {128, 0x3F, PovKind::discrete, 1}},
  };
  for (const Case& c : cases) {
    const HidReading r = ReadHidDescriptor(VJoyDescriptor(c.layout));
    EXPECT_EQ(r.fault, HidFault::none) << c.name << " at " << r.at;
    EXPECT_EQ(r.controls.buttons, c.want.buttons) << c.name;
    EXPECT_EQ(r.controls.axes, c.want.axes) << c.name;
    EXPECT_EQ(r.controls.povKind, c.want.povKind) << c.name;
    EXPECT_EQ(r.controls.povs, c.want.povs) << c.name;
  }
}

TEST(HidDescriptor, TheReportIdIsTheDeviceNumber) {
  for (int device : {1, 2, 16}) {
    const HidReading r = ReadHidDescriptor(VJoyDescriptor(Layout(0xFF, Hats::none, 0, 8, true, device)));
    EXPECT_EQ(r.reportId, device);
  }
}

// What a fork may write instead: nothing in these sits where vJoy's own tool puts it.
TEST(HidDescriptor, ReadsLayoutsThatOffsetsWouldMisread) {
  struct Case {
    const char* name;
    std::string bytes;
    JoystickControls want;
    int discrete, continuous;
  };
  const std::string open = Bytes({0x05, 0x01, 0x09, 0x04, 0xA1, 0x01});
  const std::string close = Bytes({0xC0});
  const Case cases[] = {
      {"buttons as a list of usages, then a repeated last usage",
       open + Bytes({0x05, 0x09, 0x09, 0x01, 0x09, 0x02, 0x09, 0x07, 0x75, 0x01, 0x95, 0x05, 0x81, 0x02}) + close,
       {7, 0, PovKind::none, 0},
       0,
       0},
      {"four-byte usages carry their own page",
       open + Bytes({0x05, 0x09, 0x0B, 0x31, 0x00, 0x01, 0x00, 0x1B, 0x01, 0x00, 0x09, 0x00,
                     0x2B, 0x0C, 0x00, 0x09, 0x00, 0x75, 0x08, 0x95, 0x0D, 0x81, 0x02}) +
           close,
       {12, 0x02, PovKind::none, 0},
       0,
       0},
      {"Push and Pop around the hat",
       open + Bytes({0x75, 0x10, 0x95, 0x01, 0xA4, 0x75, 0x04, 0x09, 0x39, 0x81,
                     0x02, 0xB4, 0x09, 0x30, 0x09, 0x39, 0x95, 0x02, 0x81, 0x02}) +
           close,
       {0, 0x01, PovKind::discrete, 1},
       1,
       1},
      {"a long item is skipped whole",
       open + Bytes({0xFE, 0x02, 0x10, 0x09, 0x30, 0x09, 0x31, 0x95, 0x01, 0x75, 0x10, 0x81, 0x02}) + close,
       {0, 0x02, PovKind::none, 0},
       0,
       0},
      {"an array of axes reports any of them",
       open + Bytes({0x19, 0x30, 0x29, 0x32, 0x75, 0x08, 0x95, 0x01, 0x81, 0x00}) + close,
       {0, 0x07, PovKind::none, 0},
       0,
       0},
      {"usages of an Output or Feature are no controls",
       open +
           Bytes({0x05, 0x09, 0x19, 0x01, 0x29, 0x10, 0x75, 0x01, 0x95, 0x10, 0x91, 0x02, 0x19, 0x01, 0x29, 0x10, 0xB1,
                  0x02}) +
           close,
       {0, 0, PovKind::none, 0},
       0,
       0},
      {"a constant field's usages are padding",
       open + Bytes({0x05, 0x09, 0x19, 0x01, 0x29, 0x10, 0x75, 0x01, 0x95, 0x10, 0x81, 0x03}) + close,
       {0, 0, PovKind::none, 0},
       0,
       0},
      {"the usages of a field stay with it",
       open + Bytes({0x05, 0x09, 0x19, 0x01, 0x29, 0x04, 0x75, 0x01, 0x95, 0x04, 0x81, 0x02, 0x95, 0x04, 0x81, 0x02}) +
           close,
       {4, 0, PovKind::none, 0},
       0,
       0},
      {"both kinds of hat: the discrete ones count",
       open +
           Bytes({0x75, 0x20, 0x95, 0x01, 0x09, 0x39, 0x81, 0x02, 0x09, 0x39, 0x81, 0x02, 0x75, 0x04, 0x09, 0x39, 0x81,
                  0x02}) +
           close,
       {0, 0, PovKind::discrete, 1},
       1,
       2},
      {"a huge report count",
       open + Bytes({0x05, 0x09, 0x19, 0x01, 0x29, 0x08, 0x75, 0x01, 0x97, 0xFF, 0xFF, 0xFF, 0xFF, 0x81, 0x02}) + close,
       {8, 0, PovKind::none, 0},
       0,
       0},
  };
  for (const Case& c : cases) {
    const HidReading r = ReadHidDescriptor(c.bytes);
    EXPECT_EQ(r.fault, HidFault::none) << c.name << " at " << r.at;
    EXPECT_EQ(r.controls, c.want) << c.name << ": " << r.controls.buttons << " buttons, axes " << int(r.controls.axes)
                                  << ", " << r.controls.povs << " hats";
    EXPECT_EQ(r.discretePovs, c.discrete) << c.name;
    EXPECT_EQ(r.continuousPovs, c.continuous) << c.name;
  }
}

TEST(HidDescriptor, SaysWhereBrokenBytesFail) {
  struct Case {
    const char* name;
    std::string bytes;
    HidFault fault;
    std::size_t at;
  };
  const std::string full = VJoyDescriptor(Layout(0xFF, Hats::discrete, 1, 32));
  const std::string header = full.substr(0, 25);
  const Case cases[] = {
      {"nothing", "", HidFault::empty, 0},
      {"the header alone", header, HidFault::unclosed, 25},
      {"ten bytes of the header", header.substr(0, 10), HidFault::unclosed, 10},
      {"cut inside Logical Maximum's data", header.substr(0, 18), HidFault::cut, 16},
      {"a four-byte item with two", Bytes({0x05, 0x01, 0x97, 0xFF, 0xFF}), HidFault::cut, 2},
      {"a long item's size byte missing", Bytes({0x05, 0x01, 0xFE}), HidFault::cut, 2},
      {"a long item's data cut", Bytes({0xFE, 0x04, 0x10, 0x01, 0x02}), HidFault::cut, 0},
      {"every full descriptor but its last byte", full.substr(0, full.size() - 1), HidFault::unclosed, full.size() - 1},
      {"a reserved type", Bytes({0x05, 0x01, 0x0C}), HidFault::unknownItem, 2},
      {"a main tag HID does not define", Bytes({0x05, 0x01, 0xD0}), HidFault::unknownItem, 2},
      {"a global tag HID does not define", Bytes({0xC5, 0x01}), HidFault::unknownItem, 0},
      {"a local tag HID does not define", Bytes({0x09, 0x01, 0x69, 0x01}), HidFault::unknownItem, 2},
      {"inside the collection", header + Bytes({0xF4, 0x00}) + full.substr(25), HidFault::unknownItem, 25},
      {"an End Collection with none open", Bytes({0x05, 0x01, 0xC0}), HidFault::unbalanced, 2},
      {"a Pop without a Push", Bytes({0xB4}), HidFault::unbalanced, 0},
      {"pushes deeper than any device", std::string(65, '\xA4'), HidFault::unbalanced, 64},
      {"the header's first items only", header.substr(0, 6), HidFault::notJoystick, 6},
      {"a mouse", Bytes({0x05, 0x01, 0x09, 0x02, 0xA1, 0x01, 0x09, 0x30, 0x75, 0x08, 0x95, 0x01, 0x81, 0x06, 0xC0}),
       HidFault::notJoystick, 15},
      {"a joystick's physical collection is not its application", Bytes({0x05, 0x01, 0x09, 0x04, 0xA1, 0x00, 0xC0}),
       HidFault::notJoystick, 7},
  };
  for (const Case& c : cases) {
    const HidReading r = ReadHidDescriptor(c.bytes);
    EXPECT_EQ(r.fault, c.fault) << c.name;
    EXPECT_EQ(r.at, c.at) << c.name;
  }
}

// Whatever the length it was cut to, the start of a good descriptor never reads as a whole one.
TEST(HidDescriptor, EveryCutOfADescriptorIsAFault) {
  const std::string full = VJoyDescriptor(Layout(0x3F, Hats::continuous, 2, 105, true));
  ASSERT_EQ(ReadHidDescriptor(full).fault, HidFault::none);
  for (std::size_t n = 0; n < full.size(); ++n) {
    const HidFault fault = ReadHidDescriptor(full.substr(0, n)).fault;
    EXPECT_TRUE(fault == HidFault::empty || fault == HidFault::cut || fault == HidFault::unclosed ||
                fault == HidFault::notJoystick)
        << n;
  }
}

}  // namespace
}  // namespace iruvr
