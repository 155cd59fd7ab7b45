// Taps on a dish of the menu in the running window: a quick double tap, as Qt delivers it, adds a
// portion for every press in single-click mode and one in double-click mode.
#include <gtest/gtest.h>

#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>

#include "support/waiter_run.h"

namespace qv {
namespace {

// A quick double tap: press, release, then the second press as a double click, release.
void DoubleTap(QListWidget* list, int row) {
    const QPoint at = test::ListRowCentre(list, row);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, at);
}

TEST(DishTaps, InSingleClickModeEveryPressOfAQuickDoubleTapAddsAPortion) {
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    test::PrepareWaiterFolder(home.path(), [](Settings& s) { s.RadioBox_KolKlik1 = 1; });
    test::WaiterRun run(home.path());
    run.start();
    run.signIn();
    run.typeTable(Qt::Key_5);
    auto* dishes = run.find<QListWidget>(QStringLiteral("ListBox2"));
    DoubleTap(dishes, 0);
    ASSERT_NE(run.line(QStringLiteral("Борщ")), nullptr);
    EXPECT_DOUBLE_EQ(run.line(QStringLiteral("Борщ"))->Kol, 2);

    // The same taps in double-click mode add once.
    run.terminal.settings.RadioBox_KolKlik1 = 0;
    DoubleTap(dishes, 1);
    ASSERT_NE(run.line(QStringLiteral("Солянка")), nullptr);
    EXPECT_DOUBLE_EQ(run.line(QStringLiteral("Солянка"))->Kol, 1);
    EXPECT_DOUBLE_EQ(run.line(QStringLiteral("Борщ"))->Kol, 2);
}

}  // namespace
}  // namespace qv
