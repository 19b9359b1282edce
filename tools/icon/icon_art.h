// SPDX-License-Identifier: MIT
// The program's file icon: the window icon's orbit motif on a rounded navy square, drawn for one size.
#pragma once

#include <QImage>

namespace iruvr::icon {

// size x size, transparent outside the rounded square.
QImage DrawIcon(int size);

}  // namespace iruvr::icon
