// The staff combo of the hall (`OfficeComboBoxOB`) in the running window: adding a check keeps the
// waiter it shows, and a waiter picked in it shows on the table's button at once.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QTabBar>
#include <QTest>
#include <memory>

#include "model/colour.h"
#include "model/records.h"
#include "model/terminal.h"
#include "support/running_window.h"
#include "support/staff.h"
#include "ui/hall/table_button.h"
#include "ui/main/main_window.h"

namespace qv {
namespace {

constexpr TColor kAnnaColour = 0x0000C0;   // dark red
constexpr TColor kBorisColour = 0xC00000;  // dark blue

// A hall that records its waiters by name: Анна's order is open at table 1.
struct StaffHall : test::RunningWindow {
    StaffHall() {
        Settings& s = terminal.settings;
        s.CheckBox_PokPriv = false;
        s.Panel_IspDanBO = true;
        test::AddStaffMember(terminal, 5, QStringLiteral("Анна"), kResponsibleWaiter).Color = kAnnaColour;
        test::AddStaffMember(terminal, 6, QStringLiteral("Борис"), kResponsibleWaiter).Color = kBorisColour;
        AListStol& check = *terminal.hall.TableList[0]->PLStol[0];
        auto line = std::make_unique<AListStolB>();
        line->ID = 1;
        line->Naim = QStringLiteral("Борщ");
        line->Kol = 1;
        line->Cena = 300;
        check.PLStol.push_back(std::move(line));
        check.Naim_OB = QStringLiteral("Анна");
        check.ID_OB = 5;
    }
    QComboBox* staff() { return find<QComboBox>("OfficeComboBoxOB"); }
    TableButton* table(int index) { return find<TableButton>(QStringLiteral("SpeedButtonN%1").arg(index)); }
};

TEST(HallStaffCombo, AddingACheckKeepsTheWaiterItShows) {
    StaffHall run;
    run.start();
    QTest::mouseClick(run.table(0), Qt::LeftButton);
    ASSERT_EQ(run.terminal.hall.CurrentTableIndex, 0);
    ASSERT_EQ(run.staff()->currentText(), QStringLiteral("Анна"));

    run.trigger("Dobav_Chek");
    ASSERT_EQ(run.terminal.hall.CurrentCheckIndex, 1);
    EXPECT_EQ(run.find<QTabBar>("PageControlKZ")->count(), 2);
    EXPECT_EQ(run.staff()->currentText(), QStringLiteral("Анна"));
}

TEST(HallStaffCombo, APickedWaiterShowsOnTheTableButtonAtOnce) {
    StaffHall run;
    run.terminal.settings.CheckBox_IspCvOf = true;  // table buttons in their waiter's colour
    run.start();
    QTest::mouseClick(run.table(0), Qt::LeftButton);
    ASSERT_EQ(run.staff()->currentText(), QStringLiteral("Анна"));
    ASSERT_EQ(run.table(0)->look().captionColour, ToQColor(kAnnaColour));

    // The person picks the next name in the combo.
    run.staff()->setFocus();
    QTest::keyClick(run.staff(), Qt::Key_Down);
    ASSERT_EQ(run.staff()->currentText(), QStringLiteral("Борис"));
    EXPECT_EQ(run.terminal.hall.TableList[0]->PLStol[0]->Naim_OB, QStringLiteral("Борис"));
    EXPECT_EQ(run.table(0)->look().captionColour, ToQColor(kBorisColour));
    EXPECT_EQ(run.find<QLabel>("Label_Stol")->palette().color(QPalette::WindowText), ToQColor(kBorisColour));
}

}  // namespace
}  // namespace qv
