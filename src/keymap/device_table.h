// SPDX-License-Identifier: MIT
// The table behind DescribeDevice: the game's device names, the vendors by USB vendor id and the products by
// vendor and product id, as the game writes them in a .binds file.
#pragma once

#include <span>

#include "keymap/devices.h"

namespace iruvr::keymap {

struct KnownDevice {
  const char* key;   // the game's name, 4 hex digits of a vendor or 8 of a vendor and product
  const char* name;  // UTF-8; a vendor's goes before the id of a product of it not listed
  DeviceKind kind;
};

std::span<const KnownDevice> GameNamedDevices();
std::span<const KnownDevice> Vendors();
std::span<const KnownDevice> Products();

}  // namespace iruvr::keymap
