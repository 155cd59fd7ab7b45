// A waiter's hall in the running window: signing in with the access button, choosing a table and
// one of its checks on the board, adding a check, and finding the board as it was after the program
// is closed and started again.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "app/main_controller.h"
#include "files/table_state.h"
#include "model/terminal.h"
#include "support/running_window.h"
#include "support/scripted_prompts.h"
#include "support/staff.h"
#include "ui/hall/hall_page.h"
#include "ui/hall/order_list_view.h"
#include "ui/hall/table_scheme_page.h"
#include "ui/main/main_window.h"

namespace qv {
namespace {

using test::ScriptedPrompts;

// The dish name goes into both Naim and Naim_nBl, the price is fixed at 100, and the quantity is
// left at AListStolB's default.
void AddLine(AListStol& check, Integer dish, const QString& name) {
    auto line = std::make_unique<AListStolB>();
    line->ID = dish;
    line->Naim = name;
    line->Naim_nBl = name;
    line->Cena = 100;
    check.PLStol.push_back(std::move(line));
}

// One run of the program on a folder: a waiter with a personal password signs in.
struct ProgramRun : test::RunningWindow {
    // The settings are changed before start(), so the window starts with personal passwords and
    // the waiter Анна.
    explicit ProgramRun(const QString& folder) : RunningWindow(folder) {
        terminal.settings.CheckBox_PokPriv = false;
        test::UsePersonalPasswords(terminal.settings);
        test::AddWaiterAnna(terminal);
    }
    void signIn() {
        // The password is queued before the click so the scripted prompt can answer the question
        // the access button asks.
        script.passwordAnswers.push_back(QStringLiteral("111"));
        QTest::mouseClick(find<QPushButton>(QStringLiteral("ButtonLabel_Dostup")), Qt::LeftButton);
    }
    void clickTable(int index) {
        // Tables are addressed by zero-based index, so clickTable(4) clicks SpeedButtonN4, the
        // table the label shows as 5.
        QTest::mouseClick(find<QWidget>(QStringLiteral("SpeedButtonN%1").arg(index)), Qt::LeftButton);
    }
    void clickTab(int position) {
        QTabBar* tabs = find<QTabBar>(QStringLiteral("PageControlKZ"));
        // Tabs have no widgets of their own, so the click goes to the centre of the tab's
        // rectangle on the bar.
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(position).center());
    }
};

TEST(HallWaiter, SignsInPicksATableAndACheckAndFindsTheBoardAgainAfterARestart) {
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    {
        // Two open checks on table 5, left by an earlier run.
        Terminal earlier;
        // The earlier terminal saves only table state to the folder: two checks at index 4, the
        // first with one line and the second with two.
        earlier.Paths = ProgramPaths::FromFolder(home.path());
        AddLine(*earlier.hall.TableList[4]->PLStol[0], 1, QStringLiteral("Борщ"));
        AddLine(*earlier.hall.TableList[4]->PLStol[1], 2, QStringLiteral("Чай"));
        AddLine(*earlier.hall.TableList[4]->PLStol[1], 3, QStringLiteral("Сырники"));
        // The state is marked dirty before the save, which must report Saved.
        earlier.run.TableStateDirty = true;
        ASSERT_EQ(SaveTableState(earlier), TableStateSaveOutcome::Saved);
    }
    {
        ProgramRun run(home.path());
        run.start();
        ASSERT_TRUE(run.terminal.hall.HallSignedOut);
        // While signed out, the board's buttons are disabled, including the one holding the saved
        // checks.
        EXPECT_FALSE(run.find<QWidget>(QStringLiteral("SpeedButtonN4"))->isEnabled());

        run.signIn();
        ASSERT_FALSE(run.terminal.hall.HallSignedOut);
        // After sign-in, the access button's caption changes to Выйти.
        EXPECT_EQ(run.find<QPushButton>(QStringLiteral("ButtonLabel_Dostup"))->text(),
                  QStringLiteral("Выйти"));

        run.clickTable(4);
        EXPECT_EQ(run.terminal.hall.CurrentTableIndex, 4);
        QTabBar* tabs = run.find<QTabBar>(QStringLiteral("PageControlKZ"));
        ASSERT_TRUE(tabs->isVisible());
        // Two tabs, one for each saved check.
        ASSERT_EQ(tabs->count(), 2);
        run.clickTab(1);
        EXPECT_EQ(run.terminal.hall.CurrentCheckIndex, 1);
        // The second check has two lines, so its order list has at least two rows.
        EXPECT_GE(run.controller->hallPage()->orderList()->model()->rowCount(), 2);

        // The call goes straight to the hall page, not through a button, and the new check becomes
        // current at index 2.
        run.controller->hallPage()->AddCheckToCurrentTable();
        EXPECT_EQ(tabs->count(), 3);
        EXPECT_EQ(run.terminal.hall.CurrentCheckIndex, 2);
        run.clickTab(1);  // the check the table is left on
        run.window.close();
        ASSERT_TRUE(run.terminal.run.ClosingFlag);
    }
    {
        ProgramRun again(home.path());
        again.start();
        const AListStolK& table = *again.terminal.hall.TableList[4];
        // The second check's two lines survive the restart in their order.
        EXPECT_EQ(table.PLStol[1]->PLStol.size(), 2u);
        EXPECT_EQ(table.PLStol[1]->PLStol[1]->Naim, QStringLiteral("Сырники"));
        // The first check, saved with no waiter name, comes back carrying Анна's name after her
        // session.
        EXPECT_EQ(table.PLStol[0]->Naim_OB, QStringLiteral("Анна"));
        again.signIn();
        again.clickTable(4);
        // A new run shows each table's first check with lines.
        EXPECT_EQ(again.terminal.hall.CurrentCheckIndex, 0);
        // The run ended with three checks, but only two tabs come back: the empty third check is
        // not restored.
        EXPECT_EQ(again.find<QTabBar>(QStringLiteral("PageControlKZ"))->count(), 2);
        EXPECT_TRUE(again.find<QLabel>(QStringLiteral("Label_Stol"))->text().contains(QStringLiteral("5")));
    }
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

TEST(HallWaiter, SigningOutReleasesThePressedTableAndTakesItsHint) {
    QTemporaryDir home;
    ProgramRun run(home.path());
    // The note on table index 3 is what gives its button a hint while signed in.
    run.terminal.hall.TableList[3]->Prim = QStringLiteral("У окна");
    run.start();
    run.signIn();
    run.clickTable(3);
    auto* table = run.find<QAbstractButton>(QStringLiteral("SpeedButtonN3"));
    ASSERT_TRUE(table->isChecked());
    ASSERT_FALSE(table->toolTip().isEmpty()) << "a table with a note has its hint";

    // A second click on the access button signs the waiter out.
    QTest::mouseClick(run.find<QPushButton>(QStringLiteral("ButtonLabel_Dostup")), Qt::LeftButton);
    ASSERT_TRUE(run.terminal.hall.HallSignedOut);
    EXPECT_FALSE(table->isChecked());
    EXPECT_TRUE(table->toolTip().isEmpty());
    EXPECT_FALSE(table->isEnabled());
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

TEST(HallWaiter, TheTableSchemeObeysTheSameAccessAsTheBoard) {
    QTemporaryDir home;
    ProgramRun run(home.path());
    // The scheme can only be opened when Check_PokStoli is set.
    run.terminal.settings.Check_PokStoli = true;
    // Index 2 belongs to another waiter by name, so Анна must not be able to take it on either
    // view.
    AListStol& boris = *run.terminal.hall.TableList[2]->PLStol[0];
    AddLine(boris, 1, QStringLiteral("Борщ"));
    boris.Naim_OB = QStringLiteral("Борис");
    AddLine(*run.terminal.hall.TableList[5]->PLStol[0], 2, QStringLiteral("Чай"));  // nobody's yet
    run.start();

    // Signed out: neither the button nor the shortcut opens the scheme.
    QTest::keyClick(&run.window, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    // The shortcut is pressed while signed out, so the window stays on the hall page.
    EXPECT_EQ(run.window.currentPage(), MainPage::Hall);

    run.signIn();
    QTest::mouseClick(run.find<QPushButton>(QStringLiteral("ButtonLabel_Stoli")), Qt::LeftButton);
    ASSERT_EQ(run.window.currentPage(), MainPage::TableScheme);
    // Scheme buttons use the same index as board buttons: SpeedButtonS2 stands for table index 2.
    auto* borisOnScheme = run.find<QAbstractButton>(QStringLiteral("SpeedButtonS2"));
    EXPECT_FALSE(borisOnScheme->isEnabled()) << "another waiter's table, as on the board";
    EXPECT_TRUE(run.find<QAbstractButton>(QStringLiteral("SpeedButtonS5"))->isEnabled());

    // Whatever reaches the scheme's choice, the board's guard holds.
    const int before = run.terminal.hall.CurrentTableIndex;
    // Emitting the signal directly bypasses the disabled button. The index must stay unchanged,
    // which shows the guard sits in the handling of the choice.
    emit run.controller->tableSchemePage()->tableChosen(QStringLiteral("SpeedButtonS2"));
    EXPECT_EQ(run.terminal.hall.CurrentTableIndex, before);
    QTest::mouseClick(run.find<QPushButton>(QStringLiteral("ButtonLabel_Stoli")), Qt::LeftButton);
    // Choosing an allowed table on the scheme returns to the hall with that table current, index 5
    // here.
    QTest::mouseClick(run.find<QAbstractButton>(QStringLiteral("SpeedButtonS5")), Qt::LeftButton);
    EXPECT_EQ(run.window.currentPage(), MainPage::Hall);
    EXPECT_EQ(run.terminal.hall.CurrentTableIndex, 5);

    // Signing out releases the scheme's buttons with the board's.
    QTest::mouseClick(run.find<QPushButton>(QStringLiteral("ButtonLabel_Dostup")), Qt::LeftButton);
    // The button is looked up again after the sign-out, then checked for both its pressed state
    // and its access.
    auto* fifth = run.find<QAbstractButton>(QStringLiteral("SpeedButtonS5"));
    EXPECT_FALSE(fifth->isChecked());
    EXPECT_FALSE(fifth->isEnabled());
}

}  // namespace
}  // namespace qv
