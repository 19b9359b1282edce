// SPDX-License-Identifier: MIT
// The floor the program is measured against: the same fonts, registered the same way, and a 1400 x 880 window showing
// the program's own screenshot, so that both paint, grab and encode the same picture. With OUT.png it runs the
// screenshot run's three timers, one grab and one save; without it the window stays open until it is ended. Usage:
// shot_floor RESOURCES_DIR PICTURE.png [OUT.png]
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QPixmap>
#include <QTimer>

#include "fonts/bundled_fonts.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc < 3) return 2;
  iruvr::RegisterBundledFonts(QString::fromLocal8Bit(argv[1]) + QStringLiteral("/fonts/"));
  QMainWindow window;
  auto* picture = new QLabel;
  picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  picture->setPixmap(QPixmap(QString::fromLocal8Bit(argv[2])));
  window.setCentralWidget(picture);
  window.resize(1400, 880);
  window.show();
  if (argc < 4) return QApplication::exec();
  QTimer::singleShot(180, &window, [&window] { window.resize(1400, 880); });
  QTimer::singleShot(260, &window, [] {});
  const QString out = QString::fromLocal8Bit(argv[3]);
  QTimer::singleShot(800, &window, [&window, out] {
    window.centralWidget()->grab().toImage().save(out);
    QApplication::quit();
  });
  return QApplication::exec();
}
