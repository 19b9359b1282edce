// SPDX-License-Identifier: MIT
// The program's file icon: the window icon's orbit motif on a rounded navy square, drawn for one size.
#pragma once

#include <QImage>

namespace iruvr::icon {

// The sizes the Windows icon resource and the hicolor theme carry, smallest first.
inline constexpr int kSizes[] = {16, 24, 32, 48, 64, 128, 256};

// size x size, transparent outside the rounded square.
QImage DrawIcon(int size);

}  // namespace iruvr::icon
