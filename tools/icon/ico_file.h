// SPDX-License-Identifier: MIT
// The Windows .ico container with PNG-compressed images, as Windows Vista and later read it.
#pragma once

#include <QByteArray>
#include <QImage>
#include <vector>

namespace iruvr::icon {

// One ICONDIR, one ICONDIRENTRY per image, then each image as PNG. Square images of 1 to 256 pixels only;
// anything else gives an empty result.
QByteArray IcoFile(const std::vector<QImage>& images);

}  // namespace iruvr::icon
