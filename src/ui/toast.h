// SPDX-License-Identifier: MIT
// The toast's tones and how a page asks the window for a toast.
#pragma once

#include <QString>
#include <functional>

namespace iruvr::ui {

// In the order of the window's tone names; a number outside them is clamped to the nearest.
enum class ToastTone { info = 0, ok = 1, warn = 2, error = 3 };

using ToastFn = std::function<void(const QString& text, ToastTone tone)>;

}  // namespace iruvr::ui
