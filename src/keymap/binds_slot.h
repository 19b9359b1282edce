// SPDX-License-Identifier: MIT
// One Device/Key pair of a .binds file (a slot or a modifier) as the game means it: players' files hold keys
// without their prefix, devices misspelt in case, half keys and devices left empty.
#pragma once

#include "keymap/binds_reader.h"

namespace iruvr::keymap {

enum class SlotMeaning {
  bound,    // `input` is now in the game's own spelling
  unbound,  // {NoDevice} or no key: the game's way of saying nothing is bound
  unusable  // names something no device can press: skipped, and counted
};

// Trims, puts known device names and keyboard keys into the game's spelling, and says what the pair means.
SlotMeaning NormaliseSlot(Input& input);

}  // namespace iruvr::keymap
