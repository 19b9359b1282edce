// SPDX-License-Identifier: MIT
#include "core/startup.h"

#include <QFont>
#include <QFontDatabase>
#include <QStyleFactory>

#include "core/event_log.h"
#include "core/theme.h"
#include "platform/paths.h"
#include "ui/kit.h"

namespace iruvr {

QString RegisterBundledFonts(const QString& fontDir) {
  QString family = QString::fromLatin1(kFallbackFamily);
  for (const char* file : {"NotoSansSC-Medium.otf", "NotoSansCJKsc-Bold.otf"}) {
    const int id = QFontDatabase::addApplicationFont(fontDir + QString::fromLatin1(file));
    if (id < 0) continue;
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    if (!families.isEmpty() && family == QLatin1String(kFallbackFamily)) family = families.first();
  }
  return family;
}

Startup StartUp(QApplication& app) {
  QApplication::setApplicationName(QStringLiteral("IRU-VR"));
  QApplication::setOrganizationName(QStringLiteral("Tolvik"));
  // Wayland matches the window to the installed desktop entry by this name.
  QGuiApplication::setDesktopFileName(QStringLiteral("com.tolvik.IruVr"));
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));

  Startup s;
  s.family = RegisterBundledFonts(ui::FromWide(ResourceDir()) + QStringLiteral("/fonts/"));
  QFont font(s.family);
  font.setPixelSize(14);
  QApplication::setFont(font);
  app.setStyleSheet(theme::StyleSheet(s.family));

  s.options = ParseLaunchOptions(QApplication::arguments());
  LogInfo(std::string("Qt 桌面壳启动，Qt ") + qVersion() + "，界面字体：" + s.family.toStdString());
  return s;
}

}  // namespace iruvr
