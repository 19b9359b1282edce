// SPDX-License-Identifier: MIT
// What the finding says for each configuration against the virtual HOTAS's need and others.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "detect/vjoy_finding.h"
#include "platform/paths.h"

namespace iruvr {
namespace {

// The shipped virtual HOTAS: device 1 the stick, device 2 the throttle.
const VJoyNeed kHotas = {{VJoyDeviceNeed{29, 0x23, 0}, VJoyDeviceNeed{105, 0x1D, 1}}};
const JoystickControls kFull{128, 0x3F, PovKind::discrete, 1};

VJoyDevice From(VJoySource source, JoystickControls controls) {
  VJoyDevice d;
  d.source = source;
  d.controls = controls;
  d.registry.fault = source == VJoySource::none ? VJoyRegFault::noKey : VJoyRegFault::none;
  return d;
}

VJoyConfig Config(VJoyDevice one, VJoyDevice two, VJoyVersions versions = {}) {
  VJoyConfig c;
  c.systemHasVJoy = true;
  c.devices = {one, two};
  c.versions = versions;
  return c;
}

VJoyDevice Registry(JoystickControls controls) {
  return From(VJoySource::registry, controls);
}

VJoyDevice Broken(VJoyRegFault fault) {
  VJoyDevice d;
  d.registry.fault = fault;
  d.registry.descriptorBytes = 120;
  d.registry.sizeValue = 8;
  d.registry.hid.fault = HidFault::cut;
  d.registry.hid.at = 16;
  return d;
}

std::vector<std::string> Lines(const VJoyFinding& f) {
  std::vector<std::string> out;
  for (const VJoyFindingLine& line : f.lines) out.push_back(Utf8(line.text) + " | " + Utf8(line.fix));
  return out;
}

TEST(VJoyFinding, SaysWhatIsMissingAndWhereToChangeIt) {
  struct Case {
    const char* name;
    VJoyConfig config;
    VJoyNeed need;
    bool shortfall;
    std::vector<std::string> lines;
  };
  const VJoyNeed hatOnDevice1 = {{VJoyDeviceNeed{8, 0x01, 1}, VJoyDeviceNeed{}}};
  const VJoyNeed twoHats = {{VJoyDeviceNeed{0, 0, 2}, VJoyDeviceNeed{}}};
  const Case cases[] = {
      {"128 buttons, six axes and a hat on both",
       Config(Registry(kFull), Registry(kFull)),
       kHotas,
       false,
       {"设备 1、2 满足虚拟 HOTAS | "}},
      {"the driver's answer as well",
       Config(From(VJoySource::driver, kFull), Registry(kFull)),
       kHotas,
       false,
       {"设备 1、2 满足虚拟 HOTAS | "}},
      {"exactly what the preset needs, a continuous hat",
       Config(Registry({29, 0x23, PovKind::none, 0}), Registry({105, 0x1D, PovKind::continuous, 1})),
       kHotas,
       false,
       {"设备 1、2 满足虚拟 HOTAS | "}},
      {"device 2 with 32 buttons",
       Config(Registry(kFull), Registry({32, 0x3F, PovKind::discrete, 1})),
       kHotas,
       true,
       {"vJoy 设备 2：需要 105 个按钮，当前 32 个 | Configure vJoy → 设备 2 → Number of Buttons 设为 105"}},
      {"the tool's first 8 buttons on device 1",
       Config(Registry({8, 0x3F, PovKind::none, 0}), Registry(kFull)),
       kHotas,
       true,
       {"vJoy 设备 1：需要 29 个按钮，当前 8 个 | Configure vJoy → 设备 1 → Number of Buttons 设为 29"}},
      {"device 1 without Rz",
       Config(Registry({128, 0x1F, PovKind::none, 0}), Registry(kFull)),
       kHotas,
       true,
       {"设备 1 缺少 Rz 轴 | Configure vJoy → 设备 1 → Axes 勾选 Rz"}},
      {"device 2 without Rx and Ry",
       Config(Registry(kFull), Registry({128, 0x27, PovKind::discrete, 1})),
       kHotas,
       true,
       {"设备 2 缺少 Rx、Ry 轴 | Configure vJoy → 设备 2 → Axes 勾选 Rx、Ry"}},
      {"device 2 without a hat",
       Config(Registry(kFull), Registry({128, 0x3F, PovKind::none, 0})),
       kHotas,
       true,
       {"设备 2 没有 POV 帽 | Configure vJoy → 设备 2 → POV Hat Switch 设 1 个（Discrete 或 Continuous）"}},
      {"a player's file with a hat on device 1",
       Config(Registry({8, 0x01, PovKind::none, 0}), Registry(kFull)),
       hatOnDevice1,
       true,
       {"设备 1 没有 POV 帽 | Configure vJoy → 设备 1 → POV Hat Switch 设 1 个（Discrete 或 Continuous）"}},
      {"one hat of two",
       Config(Registry({8, 0, PovKind::continuous, 1}), Registry(kFull)),
       twoHats,
       true,
       {"设备 1 需要 2 个 POV 帽，当前 1 个 | Configure vJoy → 设备 1 → POV Hat Switch 设 2 个（Discrete 或 "
        "Continuous）"}},
      {"driver and library of two versions",
       Config(From(VJoySource::driver, kFull), From(VJoySource::driver, kFull), {true, false, 0x218, 0x219}),
       kHotas,
       true,
       {"驱动 2.1.9 与接口库 2.1.8 不一致 | 重装同一版本的 vJoy，或换用与驱动同版本的 vJoyInterface.dll"}},
      {"device 2 not configured",
       Config(Registry(kFull), From(VJoySource::none, {})),
       kHotas,
       true,
       {"vJoy 设备 2 未配置 | Configure vJoy → 设备 2：启用它，设 105 个按钮，勾选 X、Z、Rx、Ry 轴，设 1 个 POV "
        "帽，点 Apply"}},
      {"device 2's size value wrong",
       Config(Registry(kFull), Broken(VJoyRegFault::sizeMismatch)),
       kHotas,
       true,
       {"vJoy 设备 2 的配置无法读取：长度值 8 与描述符的 120 字节不符，驱动会忽略它 | Configure vJoy → 设备 2："
        "重新设置，设 105 个按钮，勾选 X、Z、Rx、Ry 轴，设 1 个 POV 帽，点 Apply"}},
      {"device 1's descriptor cut",
       Config(Broken(VJoyRegFault::descriptor), Registry(kFull)),
       kHotas,
       true,
       {"vJoy 设备 1 的配置无法读取：HID 描述符在第 17 字节处被截断 | Configure vJoy → 设备 1：重新设置，设 29 "
        "个按钮，勾选 X、Y、Rz 轴，点 Apply"}},
      {"everything at once, in the order of the devices",
       Config(Registry({8, 0x03, PovKind::none, 0}), Registry({32, 0x0D, PovKind::none, 0}),
              {true, false, 0x218, 0x219}),
       kHotas,
       true,
       {"vJoy 设备 1：需要 29 个按钮，当前 8 个 | Configure vJoy → 设备 1 → Number of Buttons 设为 29",
        "设备 1 缺少 Rz 轴 | Configure vJoy → 设备 1 → Axes 勾选 Rz",
        "vJoy 设备 2：需要 105 个按钮，当前 32 个 | Configure vJoy → 设备 2 → Number of Buttons 设为 105",
        "设备 2 缺少 Ry 轴 | Configure vJoy → 设备 2 → Axes 勾选 Ry",
        "设备 2 没有 POV 帽 | Configure vJoy → 设备 2 → POV Hat Switch 设 1 个（Discrete 或 Continuous）",
        "驱动 2.1.9 与接口库 2.1.8 不一致 | 重装同一版本的 vJoy，或换用与驱动同版本的 vJoyInterface.dll"}},
      {"a device nothing binds may be missing",
       Config(Registry(kFull), From(VJoySource::none, {})),
       {{VJoyDeviceNeed{8, 0, 0}, VJoyDeviceNeed{}}},
       false,
       {"设备 1、2 满足虚拟 HOTAS | "}},
  };
  for (const Case& c : cases) {
    const VJoyFinding f = CheckVJoy(c.config, c.need);
    EXPECT_TRUE(f.shown) << c.name;
    EXPECT_EQ(f.shortfall, c.shortfall) << c.name;
    EXPECT_EQ(Lines(f), c.lines) << c.name;
  }
}

TEST(VJoyFinding, SaysNothingWithoutAConfigurationToSpeakOf) {
  struct Case {
    const char* name;
    VJoyConfig config;
  };
  VJoyConfig noVJoy;
  noVJoy.devices[0] = Registry(kFull);  // never filled there; the system decides
  const Case cases[] = {
      {"no vJoy on this system", noVJoy},
      {"neither device configured, the driver silent", Config(From(VJoySource::none, {}), From(VJoySource::none, {}))},
  };
  for (const Case& c : cases) {
    const VJoyFinding f = CheckVJoy(c.config, kHotas);
    EXPECT_FALSE(f.shown) << c.name;
    EXPECT_TRUE(f.lines.empty()) << c.name;
  }
}

TEST(VJoyFinding, VersionsReadAsTheirThreeDigits) {
  EXPECT_EQ(VJoyVersionText(0x219), L"2.1.9");
  EXPECT_EQ(VJoyVersionText(0x0221), L"2.2.1");
  EXPECT_EQ(VJoyVersionText(0), L"0.0.0");
}

}  // namespace
}  // namespace iruvr
