// A waiter's whole order in the running window, driven by the named widgets and actions: signing
// in, opening a table by its typed number, adding dishes from the lists, by function key and by bar
// code, a modifier (chosen and typed) and a note, a quantity on the keypad, a removal with a reason,
// a discount and a service charge, a split, moving the order to another table, and finding that
// table exactly as left after the program is closed and started again.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "app/main_controller.h"
#include "files/local_data_file.h"
#include "hall/orders/order_view.h"
#include "model/record_operations.h"
#include "model/terminal.h"
#include "support/running_window.h"
#include "support/scripted_prompts.h"
#include "support/waiter_run.h"
#include "ui/hall/hall_page.h"
#include "ui/hall/order_list_view.h"
#include "ui/main/main_window.h"

namespace qv {
namespace {

using test::ScriptedPrompts;

using ProgramRun = test::WaiterRun;

struct LineSnapshot {
    QString name;
    Real quantity;
    Real price;
    Byte notes;
    QString modifier;
    bool operator==(const LineSnapshot&) const = default;
};

std::vector<LineSnapshot> Snapshot(const AListStol& check) {
    std::vector<LineSnapshot> lines;
    for (const auto& l : check.PLStol) {
        lines.push_back({l->Naim, l->Kol, l->Cena, l->Prim, l->Modif});
    }
    return lines;
}

TEST(WaiterOrderPath, AWholeOrderIsTakenMovedAndFoundAgainAfterARestart) {
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    test::PrepareWaiterFolder(home.path());
    std::vector<LineSnapshot> left;
    Real totalLeft = 0;
    Byte discountLeft = 0;
    Real serviceLeft = 0;
    {
        ProgramRun run(home.path());
        run.start();
        ASSERT_EQ(run.window.currentPage(), MainPage::Hall);
        run.signIn();
        ASSERT_FALSE(run.terminal.hall.HallSignedOut);

        // Table 5 by its typed number.
        run.typeTable(Qt::Key_5);
        ASSERT_EQ(run.terminal.hall.CurrentTableIndex, 4);

        // From the lists: the second type, its first dish by a double click.
        auto* types = run.find<QListWidget>(QStringLiteral("ListBox1"));
        QTest::mouseClick(types->viewport(), Qt::LeftButton, {},
                          types->visualItemRect(types->item(1)).center());
        auto* dishes = run.find<QListWidget>(QStringLiteral("ListBox2"));
        ASSERT_EQ(dishes->item(0)->text().left(7), QStringLiteral("Котлета"));
        const QPoint first = dishes->visualItemRect(dishes->item(0)).center();
        QTest::mouseClick(dishes->viewport(), Qt::LeftButton, {}, first);
        EXPECT_TRUE(run.check().PLStol.empty());  // a single click only selects
        QTest::mouseDClick(dishes->viewport(), Qt::LeftButton, {}, first);
        ASSERT_EQ(run.check().PLStol.size(), 1u);

        // By function key and by bar code (the same cutlet again joins its line).
        run.trigger("BAction1");
        auto* barCode = run.find<QLineEdit>(QStringLiteral("Edit_Strih"));
        barCode->setText(QStringLiteral("4600000000011"));
        QTest::keyClick(barCode, Qt::Key_Return);
        ASSERT_EQ(run.check().PLStol.size(), 2u);
        EXPECT_DOUBLE_EQ(run.line(QStringLiteral("Котлета"))->Kol, 2);
        EXPECT_DOUBLE_EQ(run.line(QStringLiteral("Плов"))->Kol, 1);

        // The first type's soup, then a modifier chosen in its window and a note.
        QTest::mouseClick(types->viewport(), Qt::LeftButton, {},
                          types->visualItemRect(types->item(0)).center());
        QTest::mouseDClick(dishes->viewport(), Qt::LeftButton, {},
                           dishes->visualItemRect(dishes->item(0)).center());
        run.selectLine(QStringLiteral("Борщ"));
        run.script.modifierAnswers.push_back(ModifierChoice{QStringLiteral("без сметаны"), 0});
        run.trigger("Dobav_Modif");
        EXPECT_EQ(run.line(QStringLiteral("Борщ"))->Modif, QStringLiteral("без сметаны"));
        run.selectLine(QStringLiteral("Плов"));
        run.trigger("NaVinos");
        EXPECT_EQ(run.line(QStringLiteral("Плов"))->Prim, 2);
        // A modifier by its typed number.
        run.selectLine(QStringLiteral("Плов"));
        run.key(Qt::Key_Shift);
        run.key(Qt::Key_1);
        run.key(Qt::Key_Return);
        EXPECT_EQ(run.line(QStringLiteral("Плов"))->Modif, QStringLiteral("без лука"));

        // The cutlets become three on the keypad.
        run.selectLine(QStringLiteral("Котлета"));
        run.script.keypadAnswers.push_back(3);
        run.trigger("Vvod_Kol");
        EXPECT_DOUBLE_EQ(run.line(QStringLiteral("Котлета"))->Kol, 3);

        // Another soup is ordered and taken off again with a reason.
        QTest::mouseDClick(dishes->viewport(), Qt::LeftButton, {},
                           dishes->visualItemRect(dishes->item(1)).center());
        ASSERT_NE(run.line(QStringLiteral("Солянка")), nullptr);
        run.selectLine(QStringLiteral("Солянка"));
        run.script.yesNoAnswers.push_back(true);
        run.script.removalReasonAnswers.push_back(
            RemovalReasonChoice{QStringLiteral("Гость передумал"), false});
        run.trigger("UdalL3");
        EXPECT_EQ(run.line(QStringLiteral("Солянка")), nullptr);
        ASSERT_EQ(run.terminal.cash.RemovedDishList.size(), 1u);
        EXPECT_EQ(run.terminal.cash.RemovedDishList[0]->Prim, QStringLiteral("Гость передумал"));

        // 10 % off and a service charge, on the keypad.
        run.script.keypadAnswers.push_back(10);
        run.trigger("Skidka_Zak");
        run.script.keypadAnswers.push_back(50);
        run.trigger("Obsluz_Zak");
        EXPECT_EQ(run.check().Skidka, 10);
        EXPECT_DOUBLE_EQ(run.check().Obsluz, 50);

        // The three cutlets are split into portions.
        run.selectLine(QStringLiteral("Котлета"));
        run.trigger("RazdelBl");
        EXPECT_EQ(run.check().PLStol.size(), 5u);

        // The whole order goes to table 7.
        run.script.keypadAnswers.push_back(70);
        run.trigger("PerenesZakaz");
        ASSERT_EQ(run.terminal.hall.CurrentTableIndex, 6);
        EXPECT_TRUE(run.terminal.hall.TableList[4]->PLStol[0]->PLStol.empty());
        left = Snapshot(run.check());
        discountLeft = run.check().Skidka;
        serviceLeft = run.check().Obsluz;
        totalLeft = RebuildOrderView(run.terminal, false).total;
        EXPECT_GT(totalLeft, 0);
        EXPECT_TRUE(run.script.AllAnswersUsed());
        run.window.close();
        ASSERT_TRUE(run.terminal.run.ClosingFlag);
    }
    {
        ProgramRun again(home.path());
        again.start();
        const AListStol& table7 = *again.terminal.hall.TableList[6]->PLStol[0];
        EXPECT_EQ(Snapshot(table7), left);
        EXPECT_EQ(table7.Skidka, discountLeft);
        EXPECT_DOUBLE_EQ(table7.Obsluz, serviceLeft);
        again.terminal.hall.CurrentTableIndex = 6;
        again.terminal.hall.CurrentCheckIndex = 0;
        EXPECT_DOUBLE_EQ(RebuildOrderView(again.terminal, false).total, totalLeft);
    }
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

TEST(WaiterOrderPath, WithSoundOffAddingADishIsSilent) {
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    test::PrepareWaiterFolder(home.path());
    ProgramRun run(home.path());
    run.start();
    run.terminal.settings.IspolZvuk = false;
    run.signIn();
    ASSERT_FALSE(run.terminal.hall.HallSignedOut);
    run.typeTable(Qt::Key_5);
    auto* dishes = run.find<QListWidget>(QStringLiteral("ListBox2"));
    QTest::mouseDClick(dishes->viewport(), Qt::LeftButton, {},
                       dishes->visualItemRect(dishes->item(0)).center());
    ASSERT_EQ(run.check().PLStol.size(), 1u);
    EXPECT_TRUE(run.script.beeps.empty());
}

}  // namespace
}  // namespace qv
