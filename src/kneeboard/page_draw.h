// SPDX-License-Identifier: MIT
// Kneeboard pages: a sheet drawn on portrait pictures sized for reading in a headset.
#pragma once

#include <QImage>
#include <vector>

#include "kneeboard/sheet.h"

namespace iruvr::kneeboard {

inline constexpr int kPageWidth = 1200, kPageHeight = 1700;
inline constexpr int kBodyPixels = 30;  // the smallest text on a page

// The sheet on as many pages as it needs; the first always exists (an empty sheet says so). Text never shrinks
// to fit: what does not fit continues on the next page.
std::vector<QImage> DrawPages(const Sheet& sheet);

}  // namespace iruvr::kneeboard
