// SPDX-License-Identifier: MIT
#include "ui/art.h"

#include <QApplication>
#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>

#include "emblem/emblem.h"
#include "theme/palette.h"

namespace iruvr::ui {
namespace {

using palette::kAmber;
using palette::kCardFill;
using palette::kHoverBorder;
using palette::kLightAmber;

// The side of the logical square that the shapes in PaintNavIcon are drawn for, centred on (20,
// 20). Their coordinates are plain numbers, so changing this value alone would shift the question
// mark and leave the other shapes where they are.
constexpr int kNavIconSize = 40;
// The divisor for AppIconImage's scale; it has to match the square PaintAppIcon draws in.
constexpr int kAppIconSize = 64;
constexpr QSize kBrandLogoSize(36, 36);
constexpr QSize kOrbitArtSize(230, 160);

// Solid brush, Qt's default square cap and bevel join.
QPen Pen(const QColor& colour, qreal width) {
  return QPen(QBrush(colour), width);
}

// The colour comes in by value, so the shared palette constant keeps its own alpha.
QColor WithAlpha(QColor colour, int alpha) {
  colour.setAlpha(alpha);
  return colour;
}

void RoundedRect(QPainter& p, const QRectF& rect, qreal radius) {
  p.drawRoundedRect(rect, radius, radius, Qt::AbsoluteSize);
}

// Starts with a solid brush and no outline. Cases that draw outlines swap the two, and must do so
// before their first stroked shape.
void PaintNavIcon(QPainter& p, NavGlyph glyph, const QColor& colour) {
  p.setPen(Qt::NoPen);
  p.setBrush(QBrush(colour));
  switch (glyph) {
    case NavGlyph::tiles:  // overview: four tiles
      // k % 2 is the column and k / 2 the row: k = 3 lands at (21.5, 21.5). The block runs from
      // 12.5 to 27.5, which centres it on 20.
      for (int k = 0; k < 4; ++k) RoundedRect(p, QRectF(12.5 + 9 * (k % 2), 12.5 + 9 * (k / 2), 6, 6), 1.5);
      break;
    case NavGlyph::diamond: {  // holographic controls: a diamond with a hole
      QPainterPath path;
      // Under the odd-even rule a point inside both the diamond and the small ellipse is enclosed
      // twice and stays unpainted, which makes the hole.
      path.setFillRule(Qt::OddEvenFill);
      path.moveTo(20, 11);
      path.lineTo(29, 20);
      path.lineTo(20, 29);
      path.lineTo(11, 20);
      path.closeSubpath();
      path.addEllipse(QRectF(17.7, 17.7, 4.6, 4.6));
      p.drawPath(path);
      break;
    }
    case NavGlyph::keys:  // bindings: three keys and an empty slot
      for (const QPointF& at : {QPointF(11, 12), QPointF(22, 12), QPointF(11, 22)}) {
        RoundedRect(p, QRectF(at, QSizeF(7, 7)), 1.5);
      }
      // From here the square is stroked, not filled, so that the fourth slot reads as empty.
      p.setBrush(Qt::NoBrush);
      p.setPen(Pen(colour, 1.4));
      RoundedRect(p, QRectF(22, 22, 7, 7), 1.5);
      break;
    case NavGlyph::headset:  // VR: a headset
      p.setBrush(Qt::NoBrush);
      p.setPen(Pen(colour, 1.8));
      RoundedRect(p, QRectF(10, 14, 20, 13), 4);
      p.setPen(Qt::NoPen);
      p.setBrush(QBrush(colour));
      // The two lenses mirror each other about x = 20: 13.4 to 18.2 on the left, 21.8 to 26.6 on
      // the right.
      p.drawEllipse(QRectF(13.4, 18.1, 4.8, 4.8));
      p.drawEllipse(QRectF(21.8, 18.1, 4.8, 4.8));
      break;
    case NavGlyph::levels: {  // voice: level bars centred on y = 20
      constexpr qreal kHeights[] = {7, 12, 18, 11, 6};
      // The loop count has to match kHeights. For k = 2 the height 18 gives y from 11 to 29; the
      // radius 1.2 is half the bar's width, so the ends are round.
      for (int k = 0; k < 5; ++k) RoundedRect(p, QRectF(11 + 4 * k, 20 - kHeights[k] / 2, 2.4, kHeights[k]), 1.2);
      break;
    }
    case NavGlyph::questionMark:  // help
    default: {
      p.setBrush(Qt::NoBrush);
      p.setPen(Pen(colour, 1.8));
      p.drawEllipse(QRectF(11, 11, 18, 18));
      QFont font = QApplication::font();
      // A size in pixels keeps the mark in proportion to the circle, where a size in points would
      // follow the screen's DPI.
      font.setPixelSize(13);
      font.setWeight(QFont::Bold);
      p.setFont(font);
      p.setPen(colour);
      p.drawText(QRectF(0, 0, kNavIconSize, kNavIconSize), Qt::AlignCenter, QStringLiteral("?"));
      break;
    }
  }
}

// The 64 x 64 window icon drawing.
void PaintAppIcon(QPainter& p) {
  p.setPen(Pen(kHoverBorder, 1));
  p.setBrush(QBrush(kCardFill));
  // The 1-pixel outline is centred on the edge and reaches from 0.5 to 63.5, so it is not cut off
  // at the image border.
  RoundedRect(p, QRectF(1, 1, 62, 62), 14);
  PaintEmblem(p, QRectF(14, 14, 36, 36), {.ringWidth = 3, .coreRadius = 4.5, .satelliteRadius = 4});
}

// The sidebar logo: the emblem 4 pixels in from the edges of its fixed size, whatever the widget is given.
void PaintBrandLogo(QPainter& p, const QRectF& area) {
  // With the area at the origin this is the square from 4 to 32, 28 pixels a side.
  const QRectF orbit = QRectF(area.topLeft(), QSizeF(kBrandLogoSize)).adjusted(4, 4, -4, -4);
  PaintEmblem(p, orbit, {.ringWidth = 2.2, .coreRadius = 3.4, .satelliteRadius = 3});
}

void PaintOrbitArt(QPainter& p, const QRectF& area) {
  // In the 230 x 160 widget the centre falls at (119.6, 83.2).
  const QPointF c = area.topLeft() + QPointF(0.52 * area.width(), 0.52 * area.height());

  p.setPen(Qt::NoPen);
  p.setBrush(QBrush(WithAlpha(kAmber, 10)));
  Disc(p, c, 92);

  p.setBrush(Qt::NoBrush);
  // The rings get 42, 70 and 98 with alpha 70, 54 and 38, fading outwards. The two satellites
  // below are placed with 70 and 98, so these numbers have to change together.
  for (int i = 0; i < 3; ++i) {
    p.setPen(Pen(WithAlpha(kAmber, 70 - 16 * i), 1.3));
    Disc(p, c, 42 + 28 * i);
  }

  p.setPen(Pen(WithAlpha(kAmber, 165), 1.6));
  p.setBrush(QBrush(WithAlpha(kAmber, 26)));
  Disc(p, c, 28);

  p.setPen(Qt::NoPen);
  p.setBrush(QBrush(kAmber));
  Disc(p, c, 6);

  p.setBrush(QBrush(kLightAmber));
  Disc(p, OnCircle(c, 70, 0.55, true), 3.4);

  p.setBrush(QBrush(WithAlpha(kAmber, 150)));
  Disc(p, OnCircle(c, 98, 2.35, false), 2.6);
}

}  // namespace

// The fixed size keeps layouts from stretching the dot into an ellipse, and clicks on it pass to
// the widget beneath.
Dot::Dot(const QColor& colour, int diameter, QWidget* parent) : QWidget(parent), colour_(colour), diameter_(diameter) {
  setFixedSize(diameter_, diameter_);
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Dot::setColor(const QColor& colour) {
  // The window sets every dot once a second; only a real change is worth a repaint.
  if (colour == colour_) return;
  colour_ = colour;
  // update() only queues a repaint; the new colour appears when the event loop delivers the paint
  // event.
  update();
}

QSize Dot::sizeHint() const {
  return QSize(diameter_, diameter_);
}

void Dot::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(QBrush(colour_));
  p.drawEllipse(QRectF(0, 0, diameter_, diameter_));
}

// painting is a plain function pointer that paintEvent calls without a check, so it must not be
// null. A subclass needs nothing beyond a size and a paint function.
FixedArt::FixedArt(QSize size, Painting painting, QWidget* parent) : QWidget(parent), size_(size), painting_(painting) {
  setFixedSize(size_);
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

QSize FixedArt::sizeHint() const {
  return size_;
}

void FixedArt::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  painting_(p, QRectF(rect()));
}

BrandLogo::BrandLogo(QWidget* parent) : FixedArt(kBrandLogoSize, PaintBrandLogo, parent) {}

OrbitArt::OrbitArt(QWidget* parent) : FixedArt(kOrbitArtSize, PaintOrbitArt, parent) {}

QPixmap NavIconPixmap(NavGlyph glyph, const QColor& colour, qreal devicePixelRatio) {
  // Written as a negated comparison so that NaN falls back to 1.0 too, along with zero and
  // negative ratios.
  if (!(devicePixelRatio > 0)) devicePixelRatio = 1.0;
  // A ratio of 1.25 gives a pixmap of 50 device pixels a side.
  const int side = qRound(kNavIconSize * devicePixelRatio);
  QPixmap pixmap(side, side);
  // Painting then happens in the 40 x 40 logical coordinates at the device's resolution.
  pixmap.setDevicePixelRatio(devicePixelRatio);
  // A new pixmap's contents are undefined, so it has to be cleared before painting on it.
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  PaintNavIcon(p, glyph, colour);
  // The painter has to let go of the pixmap before it is handed out.
  p.end();
  return pixmap;
}

QIcon NavIcon(NavGlyph glyph, const QColor& colour, qreal devicePixelRatio) {
  return QIcon(NavIconPixmap(glyph, colour, devicePixelRatio));
}

QImage AppIconImage(int size) {
  // A size of zero or less gives a null image, and AppIconPixmap then returns a null pixmap.
  if (size <= 0) return QImage();
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  // The conversion to qreal prevents integer division: 16 / 64 would be 0 and nothing would show,
  // while here the scale is 0.25. At 256 it is 4.
  p.scale(size / qreal(kAppIconSize), size / qreal(kAppIconSize));
  PaintAppIcon(p);
  p.end();
  return image;
}

QPixmap AppIconPixmap(int size) {
  return QPixmap::fromImage(AppIconImage(size));
}

std::vector<QImage> AppIconImages() {
  std::vector<QImage> images;
  for (int size : kIconSizes) images.push_back(AppIconImage(size));
  return images;
}

// The second half of the icon's making. Converting to QPixmap belongs on the GUI thread, which is
// why the drawing in AppIconImages stays with QImage.
QIcon AppIconOf(const std::vector<QImage>& images) {
  // One image per size a window icon is asked for, so the taskbar never scales one up.
  QIcon icon;
  for (const QImage& image : images) icon.addPixmap(QPixmap::fromImage(image));
  return icon;
}

QIcon AppIcon() {
  return AppIconOf(AppIconImages());
}

}  // namespace iruvr::ui
