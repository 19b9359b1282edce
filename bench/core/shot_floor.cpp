// SPDX-License-Identifier: MIT
// The floor for the screenshot run: a plain 1400 x 880 window with the same fonts, the same three timers, one
// grab and one save. Usage: shot_floor RESOURCES_DIR OUT.png
#include <QApplication>
#include <QFontDatabase>
#include <QMainWindow>
#include <QTimer>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc < 3) return 2;
  const QString fonts = QString::fromLocal8Bit(argv[1]) + QStringLiteral("/fonts/");
  QFontDatabase::addApplicationFont(fonts + QStringLiteral("NotoSansSC-Medium.otf"));
  QFontDatabase::addApplicationFont(fonts + QStringLiteral("NotoSansCJKsc-Bold.otf"));
  QMainWindow window;
  window.setCentralWidget(new QWidget);
  window.resize(1400, 880);
  window.show();
  QTimer::singleShot(180, &window, [&window] { window.resize(1400, 880); });
  QTimer::singleShot(260, &window, [] {});
  const QString out = QString::fromLocal8Bit(argv[2]);
  QTimer::singleShot(800, &window, [&window, out] {
    window.centralWidget()->grab().save(out);
    QApplication::quit();
  });
  return QApplication::exec();
}
