// SPDX-License-Identifier: MIT
// The window run: the main window until the user closes it, or a screenshot run that quits by itself.
#pragma once

#include "core/launch_options.h"

namespace iruvr {

// Runs the event loop; returns its result.
int RunWindow(const LaunchOptions& options);

}  // namespace iruvr
