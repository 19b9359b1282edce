// SPDX-License-Identifier: MIT
// The vJoy driver through its interface library: loaded once per process, never unloaded, asked at most four
// questions per probe.
#include "detect/probes.h"
#include "detect/vjoy_library.h"

namespace iruvr {
namespace {

bool Usable(std::int32_t status) {
  return status == 0 || status == 1;
}

}  // namespace

std::wstring VJoyStatusName(std::int32_t status) {
  switch (status) {
    case 0:
      return L"本程序占用";
    case 1:
      return L"空闲可用";
    case 2:
      return L"被其他程序占用";
    case 3:
      return L"设备缺失";
    default:
      return L"未知";
  }
}

VJoyProbe ProbeVJoy() {
  VJoyProbe p;
  const detail::VJoyLibrary& lib = detail::LoadVJoyLibrary();
  if (!lib.module || !lib.vJoyEnabled) {
    p.level = VJoyLevel::unavailable;
    p.summary = L"未找到 vJoy 组件";
    p.detail = L"缺少 vJoyInterface.dll 或 vJoy 未安装";
    return p;
  }
  p.installed = true;
  if (lib.GetvJoyVersion) p.version = static_cast<std::int32_t>(lib.GetvJoyVersion());
  p.enabled = lib.vJoyEnabled() != 0;
  if (!p.enabled) {
    p.level = VJoyLevel::unavailable;
    p.summary = L"vJoy 驱动未启用";
    p.detail = L"可能未安装驱动，或在 Windows 内存完整性开启后被拦截";
    return p;
  }
  if (lib.GetVJDStatus) {
    p.device1 = lib.GetVJDStatus(1);
    p.device2 = lib.GetVJDStatus(2);
  }
  const int usable = int(Usable(p.device1)) + int(Usable(p.device2));
  if (usable == 2) {
    p.level = VJoyLevel::ready;
    p.summary = L"vJoy 就绪";
    p.detail = L"设备 1、设备 2 均可用";
    return p;
  }
  p.level = VJoyLevel::attention;
  p.summary = usable == 1 ? L"vJoy 部分可用" : L"vJoy 设备未配置";
  p.detail = L"设备 1：" + VJoyStatusName(p.device1) + L"；设备 2：" + VJoyStatusName(p.device2);
  return p;
}

}  // namespace iruvr
