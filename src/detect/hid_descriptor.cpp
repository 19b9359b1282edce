// SPDX-License-Identifier: MIT
#include "detect/hid_descriptor.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace iruvr {
namespace {

constexpr std::uint32_t kDesktopPage = 0x01;
constexpr std::uint32_t kButtonPage = 0x09;
constexpr std::uint32_t kFirstAxis = 0x30;
constexpr std::uint32_t kHatSwitch = 0x39;
constexpr std::uint32_t kApplication = 0x01;
constexpr std::uint8_t kLongItem = 0xFE;
// Real descriptors push once or twice; a deeper stack is a broken or hostile value.
constexpr std::size_t kMaxPushes = 64;

enum : int { kMain = 0, kGlobal = 1, kLocal = 2 };

struct Globals {
  std::uint32_t usagePage = 0;
  std::uint32_t reportSize = 0;
  std::uint32_t reportCount = 0;
};

struct UsageRange {
  std::uint32_t page = 0, min = 0, max = 0;  // empty when max < min, as vJoy writes 0 buttons
};

struct Parser {
  HidReading out;
  Globals globals;
  std::vector<Globals> pushed;
  std::vector<UsageRange> usages;
  bool hasMin = false;
  UsageRange pendingMin;
  int depth = 0;
  bool joystick = false;
  std::int64_t discrete = 0, continuous = 0;

  // A 4-byte usage carries its page in the high half; a shorter one takes the page in effect.
  UsageRange Usage(std::uint32_t value, std::size_t size) const {
    if (size == 4) return {value >> 16, value & 0xFFFF, value & 0xFFFF};
    return {globals.usagePage, value, value};
  }

  // `fields` input fields report each usage from lo to hi.
  void Take(std::uint32_t page, std::uint32_t lo, std::uint32_t hi, std::uint64_t fields) {
    JoystickControls& c = out.controls;
    if (page == kButtonPage && hi >= 1) c.buttons = std::max<int>(c.buttons, static_cast<int>(hi));
    if (page != kDesktopPage) return;
    for (int i = 0; i < kJoystickAxes; ++i)
      if (lo <= kFirstAxis + i && kFirstAxis + i <= hi) c.axes = static_cast<std::uint8_t>(c.axes | (1u << i));
    if (lo <= kHatSwitch && kHatSwitch <= hi) {
      // vJoy's discrete hats are 4-bit fields, its continuous ones 32-bit angles in hundredths of a degree.
      std::int64_t& kind = globals.reportSize <= 8 ? discrete : continuous;
      kind =
          std::min<std::int64_t>(kind + static_cast<std::int64_t>(std::min<std::uint64_t>(fields, 1u << 20)), 1 << 20);
    }
  }

  void Input(std::uint32_t flags) {
    const bool constant = flags & 1;
    const bool variable = flags & 2;
    const std::uint64_t count = globals.reportCount;
    if (constant || count == 0) return;
    if (!variable) {
      // An array reports any of its usages.
      for (const UsageRange& r : usages)
        if (r.min <= r.max) Take(r.page, r.min, r.max, 1);
      return;
    }
    // A variable's fields take the usages in order; more fields than usages repeat the last one.
    std::uint64_t remaining = count;
    const UsageRange* last = nullptr;
    std::uint32_t lastUsage = 0;
    for (const UsageRange& r : usages) {
      if (r.max < r.min) continue;
      const std::uint64_t take = std::min<std::uint64_t>(std::uint64_t{r.max} - r.min + 1, remaining);
      const auto hi = static_cast<std::uint32_t>(r.min + take - 1);
      Take(r.page, r.min, hi, 1);
      remaining -= take;
      last = &r;
      lastUsage = hi;
      if (remaining == 0) break;
    }
    if (remaining > 0 && last) Take(last->page, lastUsage, lastUsage, remaining);
  }

  void ClearLocals() {
    usages.clear();
    hasMin = false;
  }

  // False at a fault, which it records.
  bool Main(int tag, std::uint32_t value) {
    switch (tag) {
      case 0x8:  // Input
        Input(value);
        break;
      case 0x9:  // Output
      case 0xB:  // Feature
        break;
      case 0xA:  // Collection
        if (value == kApplication && !usages.empty() && usages.front().page == kDesktopPage) {
          const std::uint32_t u = usages.front().min;
          joystick = joystick || u == 0x04 || u == 0x05 || u == 0x08;  // joystick, game pad, multi-axis
        }
        ++depth;
        break;
      case 0xC:  // End Collection
        if (depth == 0) return Fault(HidFault::unbalanced);
        --depth;
        break;
      default:
        return Fault(HidFault::unknownItem);
    }
    ClearLocals();
    return true;
  }

  bool Global(int tag, std::uint32_t value) {
    switch (tag) {
      case 0x0:
        globals.usagePage = value;
        break;
      case 0x7:
        globals.reportSize = value;
        break;
      case 0x8:
        if (out.reportId == 0) out.reportId = static_cast<int>(value & 0xFF);
        break;
      case 0x9:
        globals.reportCount = value;
        break;
      case 0xA:
        if (pushed.size() >= kMaxPushes) return Fault(HidFault::unbalanced);
        pushed.push_back(globals);
        break;
      case 0xB:
        if (pushed.empty()) return Fault(HidFault::unbalanced);
        globals = pushed.back();
        pushed.pop_back();
        break;
      case 0x1:  // logical and physical extents, unit exponent, unit: nothing a count depends on
      case 0x2:
      case 0x3:
      case 0x4:
      case 0x5:
      case 0x6:
        break;
      default:
        return Fault(HidFault::unknownItem);
    }
    return true;
  }

  bool Local(int tag, std::uint32_t value, std::size_t size) {
    switch (tag) {
      case 0x0:
        usages.push_back(Usage(value, size));
        break;
      case 0x1:
        pendingMin = Usage(value, size);
        hasMin = true;
        break;
      case 0x2:
        if (hasMin) {
          usages.push_back({pendingMin.page, pendingMin.min, Usage(value, size).max});
          hasMin = false;
        }
        break;
      case 0x3:  // designators, strings, delimiters
      case 0x4:
      case 0x5:
      case 0x7:
      case 0x8:
      case 0x9:
      case 0xA:
        break;
      default:
        return Fault(HidFault::unknownItem);
    }
    return true;
  }

  std::size_t itemAt = 0;
  bool Fault(HidFault fault) {
    out.fault = fault;
    out.at = itemAt;
    return false;
  }

  void Run(std::string_view bytes) {
    if (bytes.empty()) {
      Fault(HidFault::empty);
      return;
    }
    const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(bytes[i]); };
    std::size_t pos = 0;
    while (pos < bytes.size()) {
      itemAt = pos;
      const std::uint8_t prefix = byte(pos++);
      if (prefix == kLongItem) {
        // Size and tag bytes, then the data: vendor items nothing here reads.
        if (bytes.size() - pos < 2 || bytes.size() - pos - 2 < byte(pos)) {
          Fault(HidFault::cut);
          return;
        }
        pos += 2 + byte(pos);
        continue;
      }
      const std::size_t size = (prefix & 3) == 3 ? 4 : prefix & 3;
      if (bytes.size() - pos < size) {
        Fault(HidFault::cut);
        return;
      }
      std::uint32_t value = 0;
      for (std::size_t i = 0; i < size; ++i) value |= std::uint32_t{byte(pos + i)} << (8 * i);
      pos += size;
      const int tag = prefix >> 4;
      bool ok = false;
      switch ((prefix >> 2) & 3) {
        case kMain:
          ok = Main(tag, value);
          break;
        case kGlobal:
          ok = Global(tag, value);
          break;
        case kLocal:
          ok = Local(tag, value, size);
          break;
        default:
          ok = Fault(HidFault::unknownItem);
      }
      if (!ok) return;
    }
    itemAt = bytes.size();
    if (depth > 0)
      Fault(HidFault::unclosed);
    else if (!joystick)
      Fault(HidFault::notJoystick);
  }
};

}  // namespace

HidReading ReadHidDescriptor(std::string_view bytes) {
  Parser p;
  p.Run(bytes);
  p.out.discretePovs = static_cast<int>(p.discrete);
  p.out.continuousPovs = static_cast<int>(p.continuous);
  // The driver reports discrete hats when there are any, as vJoy's tool writes one kind or the other.
  JoystickControls& c = p.out.controls;
  if (p.discrete > 0) {
    c.povKind = PovKind::discrete;
    c.povs = p.out.discretePovs;
  } else if (p.continuous > 0) {
    c.povKind = PovKind::continuous;
    c.povs = p.out.continuousPovs;
  }
  return p.out;
}

}  // namespace iruvr
