// SPDX-License-Identifier: MIT
// `iru-vr --list-bindings`: the bindings the game uses, one log line each (also on the terminal), for players who
// share their setup and for scripts. It writes nothing: neither the settings nor the player's folder.
#pragma once

namespace iruvr {

// 0, or 2 when there is neither a game folder nor a Bindings folder.
int RunListBindings();

}  // namespace iruvr
