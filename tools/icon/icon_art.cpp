// SPDX-License-Identifier: MIT
#include "icon_art.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "emblem/emblem.h"
#include "theme/palette.h"

namespace iruvr::icon {
namespace {

constexpr QColor kNavy = palette::kCardFill;
constexpr QColor kBorder = palette::kHoverBorder;
using palette::kAmber;

}  // namespace

QImage DrawIcon(int size) {
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);

  // Geometry is laid out on the window icon's 64-unit grid; strokes and discs have a floor in device pixels so
  // that the 16 and 24 pixel images still read as ring, disc and satellite.
  const double s = size;
  const double u = s / 64.0;
  const double border = std::max(1.0, s / 128.0);
  const QRectF square(border / 2, border / 2, s - border, s - border);
  QPainterPath body;
  body.addRoundedRect(square, 14 * u, 14 * u);
  p.fillPath(body, kNavy);

  p.save();
  p.setClipPath(body);
  const QPointF centre(s / 2, s / 2);
  // The ring is wider than the square: the square's edges cut it, and its arcs fill the corners. Below 32 pixels
  // those arcs would be specks, so there it only grazes the edges.
  const double ringRadius = (size >= 32 ? 33 : 30) * u;
  const QRectF orbit(centre - QPointF(ringRadius, ringRadius), QSizeF(2 * ringRadius, 2 * ringRadius));
  ui::PaintEmblem(p, orbit,
                  {.ringWidth = std::max(1.5, 4.5 * u),
                   .coreRadius = std::max(3.0, 10 * u),
                   .satelliteRadius = std::max(2.0, 5 * u)});
  if (size >= 32) {  // an inner orbit, clear of the disc and the satellite; below 32 pixels it would merge
    QColor inner = kAmber;
    inner.setAlpha(150);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QBrush(inner), 1.6 * u));
    ui::Disc(p, centre, 19 * u);
  }
  p.restore();

  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QBrush(kBorder), border));
  p.drawPath(body);
  return image;
}

}  // namespace iruvr::icon
