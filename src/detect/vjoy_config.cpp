// SPDX-License-Identifier: MIT
#include "detect/vjoy_config.h"

#include "detect/vjoy_library.h"
#include "platform/os.h"

namespace iruvr {
namespace {

// Owned by us, free or owned by another feeder: the driver has the device.
bool Present(std::int32_t status) {
  return status >= 0 && status <= 2;
}

VJoyDriverDevice AskDevice(const detail::VJoyLibrary& lib, unsigned device) {
  VJoyDriverDevice d;
  if (!lib.GetVJDButtonNumber || !lib.GetVJDDiscPovNumber || !lib.GetVJDContPovNumber || !lib.GetVJDAxisExist) return d;
  const int buttons = lib.GetVJDButtonNumber(device);
  const int discrete = lib.GetVJDDiscPovNumber(device);
  const int continuous = lib.GetVJDContPovNumber(device);
  if (buttons < 0 || discrete < 0 || continuous < 0) return d;
  d.controls.buttons = buttons;
  for (int i = 0; i < kJoystickAxes; ++i)
    if (lib.GetVJDAxisExist(device, 0x30u + static_cast<unsigned>(i)) > 0)
      d.controls.axes = static_cast<std::uint8_t>(d.controls.axes | (1u << i));
  if (discrete > 0) {
    d.controls.povKind = PovKind::discrete;
    d.controls.povs = discrete;
  } else if (continuous > 0) {
    d.controls.povKind = PovKind::continuous;
    d.controls.povs = continuous;
  }
  d.answered = true;
  return d;
}

}  // namespace

VJoyDriverAnswers AskVJoyDriver(const VJoyProbe& probe) {
  VJoyDriverAnswers a;
  if (!probe.enabled) return a;
  const detail::VJoyLibrary& lib = detail::LoadVJoyLibrary();
  if (lib.DriverMatch) {
    unsigned short library = 0, driver = 0;
    a.versions.match = lib.DriverMatch(&library, &driver) != 0;
    a.versions.library = library;
    a.versions.driver = driver;
    a.versions.asked = true;
  }
  const std::int32_t status[kVJoyBoundDevices] = {probe.device1, probe.device2};
  for (int i = 0; i < kVJoyBoundDevices; ++i)
    if (Present(status[i])) a.devices[static_cast<std::size_t>(i)] = AskDevice(lib, static_cast<unsigned>(i + 1));
  return a;
}

VJoyConfig MergeVJoyConfig(const std::array<VJoyRegistryDevice, kVJoyBoundDevices>& registry,
                           const VJoyDriverAnswers& driver) {
  VJoyConfig c;
  c.systemHasVJoy = true;
  c.versions = driver.versions;
  for (std::size_t i = 0; i < c.devices.size(); ++i) {
    VJoyDevice& d = c.devices[i];
    d.registry = registry[i];
    if (driver.devices[i].answered) {
      d.source = VJoySource::driver;
      d.controls = driver.devices[i].controls;
    } else if (registry[i].fault == VJoyRegFault::none) {
      d.source = VJoySource::registry;
      d.controls = registry[i].hid.controls;
    }
  }
  return c;
}

VJoyConfig ReadVJoyConfig(const VJoyProbe& probe) {
  if (!os::HasRegistry()) return {};
  std::array<VJoyRegistryDevice, kVJoyBoundDevices> registry;
  for (int i = 0; i < kVJoyBoundDevices; ++i) registry[static_cast<std::size_t>(i)] = ReadVJoyRegistryDevice(i + 1);
  return MergeVJoyConfig(registry, AskVJoyDriver(probe));
}

}  // namespace iruvr
