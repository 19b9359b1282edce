// SPDX-License-Identifier: MIT
#include "ui/window_geometry.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

namespace iruvr::ui {

InitialPlace InitialPlaceOf(const QRect& saved, const QSize& minimum, const QRect& available,
                            const QList<QRect>& screens) {
  const int w = std::min(std::max(saved.width(), minimum.width()), available.width());
  const int h = std::min(std::max(saved.height(), minimum.height()), available.height());
  if (saved.x() >= 0 && saved.y() >= 0) {
    const QRect place(saved.x(), saved.y(), w, h);
    // A monitor removed since, or a window straddling two, is not a place to reopen at.
    for (const QRect& screen : screens)
      if (screen.contains(place)) return {place, true};
  }
  return {{available.x() + (available.width() - w) / 2, available.y() + (available.height() - h) / 2, w, h}, false};
}

InitialPlace InitialWindowGeometry(const AppSettings& settings, const QRect& available, const QList<QRect>& screens) {
  return InitialPlaceOf(QRect(settings.winX, settings.winY, settings.winW, settings.winH),
                        QSize(kMinWindowWidth, kMinWindowHeight), available, screens);
}

QRect PrimaryWorkArea() {
  const QScreen* primary = QGuiApplication::primaryScreen();
  return primary ? primary->availableGeometry() : QRect(0, 0, 1920, 1080);
}

QList<QRect> WorkAreas() {
  QList<QRect> screens;
  for (const QScreen* s : QGuiApplication::screens()) screens.append(s->availableGeometry());
  return screens;
}

void PlaceWindow(QWidget& window, const InitialPlace& place) {
  if (place.saved) {
    window.setGeometry(place.rect);  // closing saved geometry(): restoring the frame there would creep down
    return;
  }
  window.resize(place.rect.size());
  window.move(place.rect.topLeft());
}

}  // namespace iruvr::ui
