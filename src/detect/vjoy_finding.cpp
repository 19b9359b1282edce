// SPDX-License-Identifier: MIT
#include "detect/vjoy_finding.h"

namespace iruvr {
namespace {

std::wstring Number(int n) {
  return std::to_wstring(n);
}

std::wstring AxisList(std::uint8_t axes) {
  std::wstring out;
  for (int i = 0; i < kJoystickAxes; ++i) {
    if (!(axes & (1u << i))) continue;
    if (!out.empty()) out += L"、";
    out += kAxisNames[i];
  }
  return out;
}

// The whole of what a device needs, for a device that has to be set up from the start.
std::wstring Everything(const VJoyDeviceNeed& n) {
  std::wstring out;
  const auto add = [&out](const std::wstring& part) { out += (out.empty() ? L"" : L"，") + part; };
  if (n.buttons > 0) add(L"设 " + Number(n.buttons) + L" 个按钮");
  if (n.axes) add(L"勾选 " + AxisList(n.axes) + L" 轴");
  if (n.povs > 0) add(L"设 " + Number(n.povs) + L" 个 POV 帽");
  return out;
}

std::wstring DescriptorProblem(const HidReading& hid) {
  const std::wstring at = L"第 " + std::to_wstring(hid.at + 1) + L" 字节";
  switch (hid.fault) {
    case HidFault::empty:
      return L"HID 描述符是空的";
    case HidFault::cut:
      return L"HID 描述符在" + at + L"处被截断";
    case HidFault::unknownItem:
      return L"HID 描述符" + at + L"处有无法识别的项";
    case HidFault::unbalanced:
      return L"HID 描述符" + at + L"处的集合或 Push/Pop 不成对";
    case HidFault::unclosed:
      return L"HID 描述符不完整，在结尾处仍未闭合";
    case HidFault::notJoystick:
      return L"HID 描述符里没有摇杆的集合";
    case HidFault::none:
      break;
  }
  return {};
}

std::wstring RegistryProblem(const VJoyRegistryDevice& r) {
  switch (r.fault) {
    case VJoyRegFault::noDescriptor:
      return L"注册表项里没有 HID 描述符";
    case VJoyRegFault::descriptorType:
      return L"HID 描述符不是二进制值";
    case VJoyRegFault::tooLarge:
      return L"HID 描述符有 " + std::to_wstring(r.descriptorBytes) + L" 字节，远超任何设备";
    case VJoyRegFault::noSize:
      return L"缺少 HID 描述符的长度值";
    case VJoyRegFault::sizeType:
      return L"HID 描述符的长度值不是 DWORD";
    case VJoyRegFault::sizeMismatch:
      return L"长度值 " + std::to_wstring(r.sizeValue) + L" 与描述符的 " + std::to_wstring(r.descriptorBytes) +
             L" 字节不符，驱动会忽略它";
    case VJoyRegFault::descriptor:
      return DescriptorProblem(r.hid);
    case VJoyRegFault::none:
    case VJoyRegFault::noKey:
      break;
  }
  return {};
}

void CheckDevice(int number, const VJoyDevice& d, const VJoyDeviceNeed& n, std::vector<VJoyFindingLine>& out) {
  if (!n.any()) return;
  const std::wstring device = L"设备 " + Number(number);
  const std::wstring tool = L"Configure vJoy → " + device;
  if (d.source == VJoySource::none) {
    if (d.registry.fault == VJoyRegFault::noKey)
      out.push_back({L"vJoy " + device + L" 未配置", tool + L"：启用它，" + Everything(n) + L"，点 Apply"});
    else
      out.push_back({L"vJoy " + device + L" 的配置无法读取：" + RegistryProblem(d.registry),
                     tool + L"：重新设置，" + Everything(n) + L"，点 Apply"});
    return;
  }
  const JoystickControls& have = d.controls;
  if (have.buttons < n.buttons)
    out.push_back(
        {L"vJoy " + device + L"：需要 " + Number(n.buttons) + L" 个按钮，当前 " + Number(have.buttons) + L" 个",
         tool + L" → Number of Buttons 设为 " + Number(n.buttons)});
  if (const auto missing = static_cast<std::uint8_t>(n.axes & ~have.axes))
    out.push_back({device + L" 缺少 " + AxisList(missing) + L" 轴", tool + L" → Axes 勾选 " + AxisList(missing)});
  if (have.povs < n.povs) {
    const std::wstring fix = tool + L" → POV Hat Switch 设 " + Number(n.povs) + L" 个（Discrete 或 Continuous）";
    if (have.povs == 0)
      out.push_back({device + L" 没有 POV 帽", fix});
    else
      out.push_back({device + L" 需要 " + Number(n.povs) + L" 个 POV 帽，当前 " + Number(have.povs) + L" 个", fix});
  }
}

}  // namespace

std::wstring VJoyVersionText(unsigned version) {
  return std::to_wstring(version >> 8 & 0xF) + L"." + std::to_wstring(version >> 4 & 0xF) + L"." +
         std::to_wstring(version & 0xF);
}

VJoyFinding CheckVJoy(const VJoyConfig& config, const VJoyNeed& need) {
  VJoyFinding f;
  if (!config.systemHasVJoy) return f;
  const bool mismatch = config.versions.asked && !config.versions.match;
  bool configured = mismatch;
  for (const VJoyDevice& d : config.devices)
    configured = configured || d.source != VJoySource::none || d.registry.fault != VJoyRegFault::noKey;
  if (!configured) return f;
  f.shown = true;
  for (int i = 0; i < kVJoyBoundDevices; ++i)
    CheckDevice(i + 1, config.devices[static_cast<std::size_t>(i)], need.devices[static_cast<std::size_t>(i)], f.lines);
  if (mismatch)
    f.lines.push_back({L"驱动 " + VJoyVersionText(config.versions.driver) + L" 与接口库 " +
                           VJoyVersionText(config.versions.library) + L" 不一致",
                       L"重装同一版本的 vJoy，或换用与驱动同版本的 vJoyInterface.dll"});
  f.shortfall = !f.lines.empty();
  if (!f.shortfall) f.lines.push_back({L"设备 1、2 满足虚拟 HOTAS", L""});
  return f;
}

}  // namespace iruvr
