// SPDX-License-Identifier: MIT
// Vector-painted artwork in the theme's palette; no image files.
#pragma once

#include <vector>

#include <QColor>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QRectF>
#include <QWidget>

class QPainter;

namespace iruvr::ui {

// The status dot.
class Dot : public QWidget {
 public:
  Dot(const QColor& colour, int diameter, QWidget* parent = nullptr);
  void setColor(const QColor& colour);  // repaints only when the colour changes
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QColor colour_;
  int diameter_ = 0;
};

// Painted art of one fixed size that lets the mouse through; `painting` fills the widget's rectangle.
class FixedArt : public QWidget {
 public:
  QSize sizeHint() const override;

 protected:
  using Painting = void (*)(QPainter& p, const QRectF& area);
  FixedArt(QSize size, Painting painting, QWidget* parent);
  void paintEvent(QPaintEvent* event) override;

 private:
  QSize size_;
  Painting painting_;
};

// The sidebar logo: the emblem, 36 x 36.
class BrandLogo : public FixedArt {
 public:
  explicit BrandLogo(QWidget* parent = nullptr);
};

// The overview page's orbit decoration, 230 x 160, centred at 52 % of its size.
class OrbitArt : public FixedArt {
 public:
  explicit OrbitArt(QWidget* parent = nullptr);
};

// The navigation icons' drawings; a value outside them draws the question mark.
enum class NavGlyph { tiles, diamond, keys, headset, levels, questionMark };

// A navigation icon (40 x 40 logical pixels), painted at `devicePixelRatio` times the logical size so it stays
// sharp on scaled screens.
QIcon NavIcon(NavGlyph glyph, const QColor& colour, qreal devicePixelRatio = 1.0);
QPixmap NavIconPixmap(NavGlyph glyph, const QColor& colour, qreal devicePixelRatio = 1.0);

// The window icon: the 64 x 64 drawing, plus the same drawing at the larger sizes a window icon is asked for.
QIcon AppIcon();
// The window icon drawn at `size` x `size` device pixels (geometry scaled from the 64-pixel drawing).
QPixmap AppIconPixmap(int size);
// The same drawing into a plain image, which any thread may draw: the window has it drawn while it builds.
QImage AppIconImage(int size);
// The drawing at every size of kIconSizes, and the window icon made of those images.
std::vector<QImage> AppIconImages();
QIcon AppIconOf(const std::vector<QImage>& images);

}  // namespace iruvr::ui
