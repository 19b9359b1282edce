// SPDX-License-Identifier: MIT
// The program's emblem (a ring, a disc at its centre and a satellite on the ring) and the primitives the painted
// art shares. QtGui only: tools/icon links it to draw the file icon at build time, where no widgets exist.
#pragma once

#include <QPainter>
#include <QPointF>
#include <QRectF>

namespace iruvr::ui {

// The sizes the window icon and the file icon carry, smallest first. tools/icon/CMakeLists.txt reads this line.
inline constexpr int kIconSizes[] = {16, 24, 32, 48, 64, 128, 256};

// In the painter's coordinates.
struct EmblemSizes {
  qreal ringWidth = 0;        // the pen of the ring
  qreal coreRadius = 0;       // the disc at the centre
  qreal satelliteRadius = 0;  // the disc on the ring
};

// The ring is inscribed in `orbit` (a square); the satellite sits on it at the upper right. Amber on whatever is
// below; the painter's pen and brush are left changed.
void PaintEmblem(QPainter& p, const QRectF& orbit, const EmblemSizes& sizes);

// A disc (or, with no brush, a circle) of `radius` about `centre` in the painter's current pen and brush.
void Disc(QPainter& p, const QPointF& centre, qreal radius);

// A point on a circle; `up` counts the angle anticlockwise on screen (y grows downwards).
QPointF OnCircle(const QPointF& centre, qreal radius, qreal angle, bool up);

}  // namespace iruvr::ui
