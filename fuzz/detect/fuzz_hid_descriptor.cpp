// SPDX-License-Identifier: MIT
// A vJoy device's report descriptor as any bytes: reading never crashes or hangs, a fault names a place inside the
// bytes (their end for a collection left open), a fault before the end does not depend on what follows it, and
// the hats' kind always agrees with their counts.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "detect/hid_descriptor.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const iruvr::HidReading r = iruvr::ReadHidDescriptor(bytes);
  using iruvr::HidFault;
  using iruvr::PovKind;
  if (r.at > size) std::abort();
  const bool atEnd = r.fault == HidFault::unclosed || r.fault == HidFault::notJoystick;
  if (atEnd && r.at != size) std::abort();
  if ((r.fault == HidFault::empty) != (size == 0)) std::abort();
  const iruvr::JoystickControls& c = r.controls;
  if (c.buttons < 0 || c.buttons > 0xFFFF || c.povs < 0 || r.discretePovs < 0 || r.continuousPovs < 0) std::abort();
  const PovKind want = r.discretePovs > 0     ? PovKind::discrete
                       : r.continuousPovs > 0 ? PovKind::continuous
                                              : PovKind::none;
  if (c.povKind != want) std::abort();
  if (c.povs != (want == PovKind::discrete ? r.discretePovs : r.continuousPovs)) std::abort();
  if (r.fault == HidFault::unknownItem || r.fault == HidFault::unbalanced) {
    const iruvr::HidReading longer = iruvr::ReadHidDescriptor(std::string(bytes) + "\x09\x30\xC0");
    if (longer.fault != r.fault || longer.at != r.at) std::abort();
  }
  return 0;
}
