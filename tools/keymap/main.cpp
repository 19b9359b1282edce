// SPDX-License-Identifier: MIT
// Draws the keymap image of a preset from its .binds file.
// Usage: iruvr_keymap KIND binds.json PRESET_FILE OUT.png FONT_DIR   (KIND: keyboard-mouse, gamepad, x56)
//        iruvr_keymap player BINDS_FILE OUT.png FONT_DIR                 (a player's own file, as "我的绑定" draws it)
// The title and subtitle come from the preset's manifest entry, as the bindings page shows them. The page's
// preview of the image goes to previews/ beside it.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPixmap>
#include <cstdio>

#include "keymap/keymap.h"
#include "keymap/preview.h"

namespace {

bool LoadFonts(const QString& fontDir) {
  for (const QString& f : QDir(fontDir).entryList({QStringLiteral("*.otf")}, QDir::Files)) {
    if (QFontDatabase::addApplicationFont(QDir(fontDir).filePath(f)) < 0) {
      std::fprintf(stderr, "cannot load font %s\n", qPrintable(f));
      return false;
    }
  }
  return true;
}

// Lets a player's file, or a fixture shaped like one, be looked at outside the window.
int DrawPlayer(const QString& bindsPath, const QString& outPath, const QString& fontDir) {
  if (!LoadFonts(fontDir)) return 1;
  const auto binds = iruvr::keymap::ReadBinds(bindsPath);
  if (!binds.error.isEmpty()) {
    std::fprintf(stderr, "%s: %s %s\n", qPrintable(bindsPath), qPrintable(binds.error), qPrintable(binds.detail));
    return 1;
  }
  const auto keymap =
      iruvr::keymap::DrawPlayerKeymap(binds, QStringLiteral("我的绑定 键位图"), QFileInfo(bindsPath).fileName());
  if (!keymap.image.save(outPath, "PNG")) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(outPath));
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const QStringList args = app.arguments();
  if (args.size() == 5 && args[1] == u"player") return DrawPlayer(args[2], args[3], args[4]);
  if (args.size() != 6) {
    std::fprintf(stderr, "usage: iruvr_keymap KIND binds.json PRESET_FILE OUT.png FONT_DIR\n");
    return 2;
  }
  QFile manifestFile(args[2]);
  if (!manifestFile.open(QIODevice::ReadOnly)) {
    std::fprintf(stderr, "cannot read %s\n", qPrintable(args[2]));
    return 1;
  }
  QJsonObject entry;
  for (const auto v : QJsonDocument::fromJson(manifestFile.readAll()).object().value("presets").toArray())
    if (v.toObject().value("file").toString() == args[3]) entry = v.toObject();
  if (entry.isEmpty()) {
    std::fprintf(stderr, "%s lists no preset %s\n", qPrintable(args[2]), qPrintable(args[3]));
    return 1;
  }
  const QString title = entry.value("name").toString() + QStringLiteral(" 键位图");
  const QString subtitle =
      entry.value("device").toString() + QStringLiteral("  ·  预设名 ") + entry.value("presetName").toString();
  const QString bindsPath = QFileInfo(args[2]).dir().filePath(args[3]);
  const QString outPath = args[4];
  const QString fontDir = args[5];
  const auto kind = iruvr::keymap::KindFromName(args[1]);
  if (!kind) {
    std::fprintf(stderr, "unknown kind %s\n", qPrintable(args[1]));
    return 2;
  }
  if (!LoadFonts(fontDir)) return 1;
  const auto binds = iruvr::keymap::ReadBinds(bindsPath);
  if (!binds.error.isEmpty()) {
    std::fprintf(stderr, "%s: %s\n", qPrintable(bindsPath), qPrintable(binds.error));
    return 1;
  }
  const auto keymap = iruvr::keymap::DrawKeymap(*kind, binds, title, subtitle);
  if (!keymap.image.save(outPath, "PNG")) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(outPath));
    return 1;
  }
  // The page's preview, scaled from the saved picture just as the page would scale it.
  const QString previewPath = iruvr::keymap::PreviewFileOf(outPath);
  if (!QDir().mkpath(QFileInfo(previewPath).path()) ||
      !iruvr::keymap::PreviewOf(QPixmap(outPath)).save(previewPath, "PNG")) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(previewPath));
    return 1;
  }
  return 0;
}
