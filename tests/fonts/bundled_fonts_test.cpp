// SPDX-License-Identifier: MIT
// The shipped faces: cut down, they still hold every character of the program's own texts, and the text is drawn
// from them, not from a same-named system face.
#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QRawFont>
#include <QSet>

#include "fonts/bundled_fonts.h"

namespace iruvr {
namespace {

const QString kSource = QStringLiteral(IRUVR_SOURCE_DIR);
const QString kFonts = QStringLiteral(IRUVR_BUILT_RESOURCES "/fonts/");
const char* const kFaces[] = {"NotoSansSC-Medium.otf", "NotoSansCJKsc-Bold.otf", "NotoSansCJKsc-Regular.otf"};

quint16 BigEndian16(const QByteArray& table, int at) {
  return static_cast<quint16>((static_cast<quint8>(table.at(at)) << 8) | static_cast<quint8>(table.at(at + 1)));
}

// Every character above ASCII in the program's sources and shipped presets, with one file that holds it.
QMap<char32_t, QString> TextsCharacters() {
  QMap<char32_t, QString> found;
  for (const QString& folder : {kSource + QStringLiteral("/src"), kSource + QStringLiteral("/resources/binds")}) {
    QDirIterator it(
        folder, {QStringLiteral("*.cpp"), QStringLiteral("*.h"), QStringLiteral("*.binds"), QStringLiteral("*.json")},
        QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
      QFile file(it.next());
      if (!file.open(QIODevice::ReadOnly)) continue;
      for (const char32_t c : QString::fromUtf8(file.readAll()).toUcs4())
        if (c > 0x7E && !found.contains(c)) found.insert(c, it.fileName());
    }
  }
  return found;
}

TEST(BundledFonts, HoldEveryCharacterOfTheProgramsTexts) {
  const QMap<char32_t, QString> characters = TextsCharacters();
  ASSERT_GT(characters.size(), 300);  // the Chinese of the interface was read
  for (const char* face : kFaces) {
    const QRawFont raw(kFonts + QString::fromLatin1(face), 14);
    ASSERT_TRUE(raw.isValid()) << face;
    for (auto c = characters.cbegin(); c != characters.cend(); ++c)
      EXPECT_TRUE(raw.supportsCharacter(c.key())) << face << " lacks U+" << std::hex << static_cast<unsigned>(c.key())
                                                  << " used in " << c.value().toStdString();
  }
}

TEST(BundledFonts, TheTextIsDrawnFromTheCompactFaces) {
  // Asked first, before anything reads the font database: the order of reading is part of what is tested.
  const QString family = RegisterBundledFonts(kFonts);
  ASSERT_EQ(family, QStringLiteral("Noto Sans CJK SC"));
  // Normal text keeps the face it had: Regular where the system has one (Debian's Noto CJK), else Medium.
  const bool systemRegular = QFontDatabase::styles(family).contains(QLatin1String(kSystemRegularStyle));
  for (const bool bold : {false, true}) {
    QFont font(family);
    font.setPixelSize(14);
    font.setBold(bold);
    const QRawFont raw = QRawFont::fromFont(font);
    const QByteArray maxp = raw.fontTable("maxp");
    const QByteArray os2 = raw.fontTable("OS/2");
    ASSERT_GE(maxp.size(), 6);
    ASSERT_GE(os2.size(), 6);
    EXPECT_LT(BigEndian16(maxp, 4), 20000) << (bold ? "bold" : "normal") << " text comes from a whole collection";
    EXPECT_EQ(BigEndian16(os2, 4), bold ? 700 : (systemRegular ? 400 : 500)) << (bold ? "bold" : "normal");
  }
}

}  // namespace
}  // namespace iruvr

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
