// SPDX-License-Identifier: MIT
#include "emblem/emblem.h"

#include <QBrush>
#include <QPen>
#include <cmath>

#include "theme/palette.h"

namespace iruvr::ui {
namespace {

// The satellite's angle on the ring, anticlockwise from the right.
constexpr qreal kSatelliteAngle = 0.75;

}  // namespace

void PaintEmblem(QPainter& p, const QRectF& orbit, const EmblemSizes& sizes) {
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QBrush(palette::kAmber), sizes.ringWidth));
  p.drawEllipse(orbit);

  const QPointF centre = orbit.center();
  p.setPen(Qt::NoPen);
  p.setBrush(QBrush(palette::kAmber));
  Disc(p, centre, sizes.coreRadius);

  p.setBrush(QBrush(palette::kLightAmber));
  Disc(p, OnCircle(centre, orbit.width() / 2, kSatelliteAngle, true), sizes.satelliteRadius);
}

void Disc(QPainter& p, const QPointF& centre, qreal radius) {
  p.drawEllipse(centre, radius, radius);
}

QPointF OnCircle(const QPointF& centre, qreal radius, qreal angle, bool up) {
  return centre + QPointF(radius * std::cos(angle), (up ? -1 : 1) * radius * std::sin(angle));
}

}  // namespace iruvr::ui
