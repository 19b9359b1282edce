// SPDX-License-Identifier: MIT
// What is missing on vJoy devices 1 and 2 for the bindings in use, each shortfall with where to change it in
// vJoy's "Configure vJoy" tool; or that the devices suffice. Shown beside the probe's level, never instead of it.
#pragma once

#include <string>
#include <vector>

#include "detect/vjoy_config.h"
#include "detect/vjoy_need.h"

namespace iruvr {

struct VJoyFindingLine {
  std::wstring text;  // "vJoy 设备 2：需要 105 个按钮，当前 32 个"
  std::wstring fix;   // where to change it; empty for the line that the devices suffice
  bool operator==(const VJoyFindingLine&) const = default;
};

struct VJoyFinding {
  // False where there is nothing to speak of: no vJoy on this system, or no configuration of either device in
  // the registry or the driver. The probe's own texts say the rest.
  bool shown = false;
  bool shortfall = false;
  std::vector<VJoyFindingLine> lines;  // one per shortfall, or the one that the devices suffice
  bool operator==(const VJoyFinding&) const = default;
};

VJoyFinding CheckVJoy(const VJoyConfig& config, const VJoyNeed& need);

// "2.1.9" for 0x0219.
std::wstring VJoyVersionText(unsigned version);

}  // namespace iruvr
