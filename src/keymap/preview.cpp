// SPDX-License-Identifier: MIT
#include "keymap/preview.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>

namespace iruvr::keymap {

QPixmap PreviewOf(const QPixmap& image, const QSize& box) {
  return image.isNull() ? QPixmap() : image.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

QPixmap ScrollingPreviewOf(const QPixmap& image, const QSize& box) {
  if (image.isNull() || image.size().scaled(box, Qt::KeepAspectRatio).width() == box.width())
    return PreviewOf(image, box);
  return image.scaledToWidth(box.width(), Qt::SmoothTransformation);
}

QString PreviewFileOf(const QString& imageFile) {
  const QFileInfo image(imageFile);
  return image.dir().filePath(QStringLiteral("previews/") + image.fileName());
}

QPixmap ReadyPreview(const QString& imageFile, const QSize& box) {
  // The header alone gives the full size: a preview of another size was made for another picture or box.
  const QSize full = QImageReader(imageFile).size();
  if (!full.isValid()) return {};
  QPixmap ready(PreviewFileOf(imageFile));
  return ready.size() == full.scaled(box, Qt::KeepAspectRatio) ? ready : QPixmap();
}

}  // namespace iruvr::keymap
