// SPDX-License-Identifier: MIT
// The window run: the main window until the user closes it, or a screenshot run that quits by itself.
#pragma once

#include <optional>

#include "app/launch_options.h"

namespace iruvr {

class WindowInstance;

// The first step of a window start: the exit code when a window of this user already runs and this start ends
// (0 once that window took the request to come forward); nothing when this start is the window.
std::optional<int> HandOverToRunningWindow(WindowInstance& instance);

// Runs the event loop; returns its result. `instance` is the one this start claimed, or null for a screenshot
// run: the window then takes the messages of later starts and of the headless runs.
int RunWindow(const LaunchOptions& options, WindowInstance* instance);

}  // namespace iruvr
