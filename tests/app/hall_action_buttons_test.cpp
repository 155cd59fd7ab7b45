// The row of action buttons under the table board in the running window: the table scheme may take
// the board's place, never the buttons a waiter needs to sign in, open the scheme and take payment.
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QPushButton>
#include <QTest>

#include "model/terminal.h"
#include "support/running_window.h"
#include "support/staff.h"
#include "ui/main/main_window.h"

namespace qv {
namespace {

TEST(HallActionButtons, StayWhenTheSchemeHidesTheBoardAndTheBoardComesBack) {
    test::RunningWindow run;
    Settings& s = run.terminal.settings;
    s.CheckBox_PokPriv = false;
    test::UsePersonalPasswords(s);
    test::AddWaiterAnna(run.terminal);
    s.Check_PokStoli = true;     // tables are chosen on the scheme
    s.Check_PokStoliBO = false;  // and the board is not shown beside it
    run.start();
    ASSERT_EQ(run.window.currentPage(), MainPage::Hall);

    EXPECT_FALSE(run.find<QGroupBox>("GroupBox3")->isVisible());
    auto* panel = run.find<QWidget>("Panel_StolBO");
    auto* buttons = run.find<QWidget>("Panel_KnopBO");
    ASSERT_TRUE(panel->isVisible());
    ASSERT_TRUE(buttons->isVisible());
    for (const char* name : {"ButtonLabel_Stoli", "ButtonLabel_Dostup", "ButtonLabel_Oplat"}) {
        EXPECT_TRUE(run.find<QPushButton>(name)->isVisible()) << name;
    }
    EXPECT_LE(panel->height(), buttons->height() + 8) << "the panel shrinks to the buttons' height";
    EXPECT_GE(panel->height(), buttons->height());

    // The waiter signs in with the button that is still there.
    run.answer(QStringLiteral("111"));
    QTest::mouseClick(run.find<QPushButton>("ButtonLabel_Dostup"), Qt::LeftButton);
    EXPECT_FALSE(run.terminal.hall.HallSignedOut);

    // The board beside the scheme: it is back at its height with the buttons under it.
    s.Check_PokStoliBO = true;
    emit run.terminal.notifications.settingsApplied();
    QApplication::processEvents();
    EXPECT_TRUE(run.find<QGroupBox>("GroupBox3")->isVisible());
    EXPECT_GE(panel->height(), 251);
    EXPECT_TRUE(run.find<QPushButton>("ButtonLabel_Oplat")->isVisible());
}

}  // namespace
}  // namespace qv
