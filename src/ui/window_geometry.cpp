// SPDX-License-Identifier: MIT
#include "ui/window_geometry.h"

#include <algorithm>

namespace iruvr::ui {

InitialPlace InitialWindowGeometry(const AppSettings& settings, const QRect& available, const QList<QRect>& screens) {
  const int w = std::min(std::max(settings.winW, kMinWindowWidth), available.width());
  const int h = std::min(std::max(settings.winH, kMinWindowHeight), available.height());
  if (settings.winX >= 0 && settings.winY >= 0) {
    const QRect saved(settings.winX, settings.winY, w, h);
    // A monitor removed since, or a window straddling two, is not a place to reopen at.
    for (const QRect& screen : screens)
      if (screen.contains(saved)) return {saved, true};
  }
  return {{available.x() + (available.width() - w) / 2, available.y() + (available.height() - h) / 2, w, h}, false};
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
