// SPDX-License-Identifier: MIT
// The page table against what names its pages from outside C++: the command line's rule and the scripts' list.
#include <QFile>
#include <QRegularExpression>
#include <QSet>

#include "ui/page_table.h"
#include "ui_test_main.h"

namespace iruvr::ui {

class PageTableTest : public QObject {
  Q_OBJECT

 private slots:
  // The command line lowers what it is given and reads digits as a number: a name with a capital or only digits
  // could never be asked for, and a name used twice would hide a page.
  void namesAreDistinctLowerCaseWords() {
    QSet<QString> seen;
    for (const PageRow& row : kPages) {
      for (const char* name : {row.id, row.alias}) {
        if (!name) continue;
        const QString text = QString::fromLatin1(name);
        QVERIFY2(QRegularExpression(QStringLiteral("^[a-z]+$")).match(text).hasMatch(), name);
        QVERIFY2(!seen.contains(text), name);
        seen.insert(text);
      }
    }
  }

  void scriptsListTheIdsInOrder() {
    QFile file(QStringLiteral(IRUVR_SOURCE_DIR "/scripts/lib/pages.sh"));
    QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
    const QRegularExpressionMatch list =
        QRegularExpression(QStringLiteral("^iruvr_pages=\\(([^)]*)\\)$"), QRegularExpression::MultilineOption)
            .match(QString::fromUtf8(file.readAll()));
    QVERIFY(list.hasMatch());
    QStringList ids;
    for (const PageRow& row : kPages) ids.append(QString::fromLatin1(row.id));
    QCOMPARE(list.captured(1).split(QLatin1Char(' '), Qt::SkipEmptyParts), ids);
  }
};

}  // namespace iruvr::ui

IRUVR_UI_TEST_MAIN(iruvr::ui::PageTableTest)
#include "page_table_test.moc"
