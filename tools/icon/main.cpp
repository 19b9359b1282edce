// SPDX-License-Identifier: MIT
// Draws the program's file icon in every size it ships: the Windows .ico and the hicolor theme's PNGs.
// Usage: iruvr_icon OUT.ico HICOLOR_DIR NAME   (writes HICOLOR_DIR/<n>x<n>/apps/NAME.png)
#include <QDir>
#include <QGuiApplication>
#include <QSaveFile>
#include <cstdio>
#include <vector>

#include "emblem/emblem.h"
#include "ico_file.h"
#include "icon_art.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const QStringList args = app.arguments();
  if (args.size() != 4) {
    std::fprintf(stderr, "usage: iruvr_icon OUT.ico HICOLOR_DIR NAME\n");
    return 2;
  }
  std::vector<QImage> images;
  for (int size : iruvr::ui::kIconSizes) {
    images.push_back(iruvr::icon::DrawIcon(size));
    const QString dir = QStringLiteral("%1/%2x%2/apps").arg(args[2]).arg(size);
    const QString png = dir + QLatin1Char('/') + args[3] + QStringLiteral(".png");
    if (!QDir().mkpath(dir) || !images.back().save(png, "PNG")) {
      std::fprintf(stderr, "cannot write %s\n", qPrintable(png));
      return 1;
    }
  }
  const QByteArray ico = iruvr::icon::IcoFile(images);
  QSaveFile out(args[1]);
  if (ico.isEmpty() || !out.open(QIODevice::WriteOnly) || out.write(ico) != ico.size() || !out.commit()) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(args[1]));
    return 1;
  }
  return 0;
}
