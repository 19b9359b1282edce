// SPDX-License-Identifier: MIT
// The planned-feature pages: the item grid, milestone badges, pages without items and the voice page's footer.
#include <QGridLayout>
#include <QLabel>

#include "sandbox.h"
#include "snapshots.h"
#include "ui/feature_page.h"
#include "ui/kit.h"
#include "ui_test_main.h"
#include "widget_finders.h"

namespace iruvr::ui {
namespace {

using test::LabelsNamed;
using test::WithRole;

// The `_data` functions refer to these entries by position, 0 for holo up to 3 for bindings, so a
// change of order has to be made there as well. The entries are functions; a plan is fetched when
// a test calls one.
const FeaturePlan& (*const kFeatures[])() = {&HoloPlan, &VrPlan, &VoicePlan, &BindingsPlan};

// The footer is known as the page's single muted label. With none or several the answer is null,
// so a second muted label on the page would fail the tests that read the footer.
QLabel* FooterOf(const FeaturePage& page) {
  const QList<QLabel*> muted = WithRole(&page, "muted");
  return muted.size() == 1 ? muted.first() : nullptr;
}

// The item card of the grid's page that is named `title`.
QWidget* CardTitled(const QGridLayout& grid, const QString& title) {
  return test::WidgetNamed(grid.parentWidget(), title);
}

}  // namespace

// The pages are built straight from a plan and a footer function, without the main window. An
// empty footer function leaves the plan's fixed note in place; the voice page passes VoiceFooter,
// which writes the text anew from the snapshot at each refresh.
class FeaturePagesTest : public QObject {
  Q_OBJECT

 private slots:
  void itemsFillTheGridInReadingOrder_data() {
    QTest::addColumn<int>("feature");
    QTest::newRow("holo") << 0;
    QTest::newRow("vr") << 1;
    QTest::newRow("voice") << 2;
    QTest::newRow("bindings") << 3;
  }

  void itemsFillTheGridInReadingOrder() {
    QFETCH(int, feature);
    const FeaturePlan& s = kFeatures[feature]();
    // A guard for the checks below: the grid is expected to hold four cards.
    QCOMPARE(s.itemCount, 4);
    FeaturePage page(s, {});
    auto* grid = page.findChild<QGridLayout*>();
    QVERIFY(grid);
    QCOMPARE(grid->count(), 4);
    QCOMPARE(grid->columnStretch(0), 1);
    QCOMPARE(grid->columnStretch(1), 1);
    for (int k = 0; k < s.itemCount; ++k) {
      QWidget* card = CardTitled(*grid, U8(s.items[k].title));
      QVERIFY2(card, s.items[k].title);
      // Row and column start at -1, which no cell has, so a position that was not filled in fails
      // the comparison.
      int row = -1, column = -1, rowSpan = 0, columnSpan = 0;
      grid->getItemPosition(grid->indexOf(card), &row, &column, &rowSpan, &columnSpan);
      // Two cards to a row: item 0 is at (0, 0), item 1 at (0, 1), item 2 at (1, 0) and item 3 at
      // (1, 1).
      QCOMPARE(row, k / 2);
      QCOMPARE(column, k % 2);
      const QList<QLabel*> badges = LabelsNamed(card, "badge");
      QCOMPARE(badges.size(), 1);
      QCOMPARE(badges.first()->text(), U8(s.items[k].tag));
      QCOMPARE(badges.first()->property("tone").toString(), QStringLiteral("tag"));
    }
  }

  void emptyTagShowsNoBadge() {
    // An empty tag and a null tag must both give a card without a badge. The arrays are static
    // because the constexpr plan below keeps a pointer to the items, which needs an address fixed
    // at compile time.
    static constexpr FeatureItem kItems[] = {{"A", "a", "M9"}, {"B", "b", ""}, {"C", "c", nullptr}};
    static constexpr FeaturePlan kFeature = {"K", "T", "D", "B", "info", kItems, 3, "N"};
    FeaturePage page(kFeature, {});
    auto* grid = page.findChild<QGridLayout*>();
    QVERIFY(grid);
    const struct {
      const char* title;
      qsizetype badges;
    } cases[] = {{"A", 1}, {"B", 0}, {"C", 0}};
    for (const auto& c : cases) {
      QWidget* card = CardTitled(*grid, c.title);
      QVERIFY2(card, c.title);
      QCOMPARE(LabelsNamed(card, "badge").size(), c.badges);
    }
    // An odd item starts a new row on the left.
    int row = -1, column = -1, rowSpan = 0, columnSpan = 0;
    // The third item has index 2, so it goes to row 2 / 2 = 1, column 2 % 2 = 0.
    grid->getItemPosition(grid->indexOf(CardTitled(*grid, "C")), &row, &column, &rowSpan, &columnSpan);
    QCOMPARE(row, 1);
    QCOMPARE(column, 0);
  }

  void noItemsBuildsNoGrid_data() {
    QTest::addColumn<bool>("nullItems");
    QTest::addColumn<int>("count");
    // Either a null pointer or a count below one is enough to mean "no items". With the null
    // pointer the count of 4 must not be believed, or the page would read through null.
    QTest::newRow("null items with a count") << true << 4;
    QTest::newRow("items with count 0") << false << 0;
    QTest::newRow("items with a negative count") << false << -1;
  }

  void noItemsBuildsNoGrid() {
    static constexpr FeatureItem kOne[] = {{"A", "a", "M2"}};
    QFETCH(bool, nullItems);
    QFETCH(int, count);
    const FeaturePlan feature = {"K", "T", "D", "B", "info", nullItems ? nullptr : kOne, count, "N"};
    FeaturePage page(feature, {});
    QVERIFY(!page.findChild<QGridLayout*>());
    QCOMPARE(WithRole(&page, "h2").size(), 0);
    // Header and footer only.
    QStringList cards;
    // QLabel is a QFrame too, so the search also returns the labels; the name prefix keeps the
    // cards alone. Sorting makes the comparison independent of the order in which they are found.
    for (QFrame* frame : page.findChildren<QFrame*>())
      if (frame->objectName().startsWith(QLatin1String("card"))) cards.append(frame->objectName());
    cards.sort();
    QCOMPARE(cards, QStringList({"card", "cardSoft"}));
    QVERIFY(FooterOf(page));
    QCOMPARE(FooterOf(page)->text(), QStringLiteral("N"));
  }

  void voiceFooterFollowsTheIruHome() {
    FeaturePage page(VoicePlan(), VoiceFooter);
    QLabel* footer = FooterOf(page);
    QVERIFY(footer);
    QVERIFY(footer->text().isEmpty());  // until the first refresh

    // The path holds a space and Chinese characters and must appear in the sentence unchanged.
    const std::wstring home = test::W(test::SandboxDir() / "IRU 便携包");
    const QString found = QString::fromUtf8("已发现 IRU 数据目录：") + QString::fromStdWString(home) +
                          QString::fromUtf8("。M2 阶段将直接读取其中的配置、指令表与音色包。");
    const QString missing = QString::fromUtf8(
        "尚未找到 IRU 数据目录：可把 IRU 便携包放到程序目录的 IRU 文件夹，或设置环境变量 IRU_VR_IRU_HOME。");

    // Found, missing, found and found again: the text has to change in both directions, and a
    // repeated snapshot must leave it as it is.
    page.refresh(test::IruHomeSnapshot(true, home));
    QCOMPARE(footer->text(), found);
    page.refresh(test::IruHomeSnapshot(false, home));
    QCOMPARE(footer->text(), missing);
    page.refresh(test::IruHomeSnapshot(true, home));
    QCOMPARE(footer->text(), found);
    page.refresh(test::IruHomeSnapshot(true, home));
    QCOMPARE(footer->text(), found);
    // A path holding a placeholder of its own is inserted as it is.
    page.refresh(test::IruHomeSnapshot(true, L"/x/%1%2"));
    QVERIFY(footer->text().contains(QStringLiteral("：/x/%1%2。")));
  }

  void fixedNotesSurviveRefresh_data() {
    QTest::addColumn<int>("feature");
    QTest::newRow("holo") << 0;
    QTest::newRow("vr") << 1;
  }

  void fixedNotesSurviveRefresh() {
    QFETCH(int, feature);
    // No footer function is passed, so neither a found nor a missing IRU folder may touch the
    // note.
    FeaturePage page(kFeatures[feature](), {});
    QLabel* footer = FooterOf(page);
    QVERIFY(footer);
    const QString note = U8(kFeatures[feature]().note);
    QVERIFY(!note.isEmpty());
    page.refresh(test::IruHomeSnapshot(true, L"/iru"));
    page.refresh(test::IruHomeSnapshot(false, {}));
    QCOMPARE(footer->text(), note);
  }
};

}  // namespace iruvr::ui

IRUVR_UI_TEST_MAIN(iruvr::ui::FeaturePagesTest)
#include "feature_pages_test.moc"
