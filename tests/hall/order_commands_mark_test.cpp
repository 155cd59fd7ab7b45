// Every command of the hall that changes an order marks the check it changed the one way: the
// check's change stamp becomes now, it is to be written (`ZapBD` off), the table state is to be
// saved, and its table is redrawn once the command is over.

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <functional>

#include "hall/access/hall_sign_in.h"
#include "hall/order_editing_fixture.h"
#include "hall/orders/discount_service.h"
#include "hall/orders/order_adding.h"
#include "hall/orders/order_moving.h"
#include "hall/orders/order_notes.h"
#include "hall/orders/order_quantity.h"
#include "hall/orders/order_removal.h"
#include "hall/orders/order_sorting.h"
#include "hall/orders/order_splitting.h"
#include "hall/orders/order_view.h"
#include "hall/orders/table_board.h"

namespace qv {
namespace {

using test::kEditNow;
using test::kSaladId;
using test::kSoupId;
using test::kTeaId;

constexpr QChar kPoint = QLatin1Char('.');

class OrderCommandsMarkTest : public test::OrderEditingTest {
  protected:
    // Table `table` holds two lines on its first check, stored and unchanged since earlier, and is
    // the current one; nothing is waiting to be saved or redrawn.
    void Prepare(int table) {
        PutLine(table, 0, kSoupId, 2);
        PutLine(table, 0, kTeaId, 1);
        MakeCurrent(table, 0);
        terminal.run.TableStateDirty = false;
        tableSpy->clear();
    }

    void ExpectMarked(int table, int check, const char* command, bool stamped = true) {
        const AListStol& order = Check(table, check);
        EXPECT_EQ(order.DAT_IZM, stamped ? kEditNow : test::kEditEarlier) << command;
        EXPECT_FALSE(order.ZapBD) << command;
        EXPECT_TRUE(terminal.run.TableStateDirty) << command;
        bool redrawn = false;
        for (const QList<QVariant>& emitted : *tableSpy) {
            redrawn = redrawn || emitted.at(0).toInt() == table;
        }
        EXPECT_TRUE(redrawn) << command;
    }
};

TEST_F(OrderCommandsMarkTest, EveryCommandThatChangesAnOrderMarksItsCheck) {
    terminal.settings.CheckBox_Klient = true;
    terminal.settings.SpinEdit_Klient = 8;
    terminal.settings.CheckBox_NadbObsluz = true;
    terminal.settings.CheckBox_IzmNadbObsluz = true;
    struct Case {
        const char* command;
        std::function<bool()> run;
        // The check the command changed when it is not the current one: table and check.
        int markedTable = -1;
        int markedCheck = 0;
        // Sorting only arranges the lines: the check keeps the stamp of its last change.
        bool stamped = true;
    };
    const Case cases[] = {
        {"adding a dish",
         [&] { return AddDishToOrder(terminal, Dish(kSoupId), true, nullptr, true, 1) != nullptr; }},
        {"adding a one-off dish",
         [&] {
             OneOffDish pie;
             pie.name = QStringLiteral("Пирог");
             pie.price = 50;
             prompts.oneOffDishAnswers.push_back(pie);
             return AddOneOffDish(terminal);
         }},
        {"correcting a quantity",
         [&] {
             prompts.textAnswers.push_back(QStringLiteral("3"));
             return CorrectQuantity(terminal, 0, kPoint);
         }},
        {"a note", [&] { return SetLineNote(terminal, LineNoteCommand::TakeAway, {0}, false); }},
        {"a modifier",
         [&] {
             prompts.modifierAnswers.push_back(ModifierChoice{QStringLiteral("без лука"), 6});
             return AddModifierToLines(terminal, {0});
         }},
        {"splitting", [&] { return SplitLines(terminal, {0}); }},
        {"removing a line", [&] { return RemoveSelectedLines(terminal, {1}); }},
        {"sorting", [&] { return SortOrderLines(terminal, static_cast<int>(OrderColumn::Quantity), kPoint); },
         -1, 0, false},
        {"the discount",
         [&] {
             prompts.textAnswers.push_back(QStringLiteral("10"));
             return SetDiscountByHand(terminal, kPoint);
         }},
        {"the service charge",
         [&] {
             prompts.textAnswers.push_back(QStringLiteral("15"));
             return SetServiceByHand(terminal, kPoint);
         }},
        {"the guests", [&] { return ChooseGuests(terminal, 3); }},
        {"moving lines",
         [&] {
             prompts.textAnswers.push_back(QStringLiteral("19.2"));
             return MoveLines(terminal, {0}, kPoint);
         },
         18, 1},
        {"moving the order",
         [&] {
             prompts.textAnswers.push_back(QStringLiteral("20.3"));
             return MoveOrder(terminal, kPoint);
         },
         19, 2},
    };
    int table = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        Prepare(table);
        ASSERT_TRUE(c.run()) << c.command;
        ExpectMarked(c.markedTable >= 0 ? c.markedTable : table, c.markedTable >= 0 ? c.markedCheck : 0,
                     c.command, c.stamped);
        ++table;
    }
}

// Choosing another waiter for the check marks it too; choosing the one it has changes nothing.
TEST_F(OrderCommandsMarkTest, ChoosingTheWaiterMarksTheCheckOnlyWhenItChanges) {
    auto waiter = std::make_unique<AListOB>();
    waiter->ID = 4;
    waiter->Naim_OB = QStringLiteral("Анна");
    waiter->Otvets = kResponsibleWaiter;
    terminal.catalogue.StaffList.push_back(std::move(waiter));
    Prepare(3);
    const std::vector<StaffComboItem> items = StaffComboItems(terminal);
    int anna = -1;
    for (int i = 0; i < static_cast<int>(items.size()); ++i) {
        if (items[i].caption.trimmed() == QStringLiteral("Анна")) {
            anna = i;
        }
    }
    ASSERT_GE(anna, 0);
    PickStaffMember(terminal, anna, true);
    ExpectMarked(3, 0, "the waiter");

    Current().ZapBD = true;
    terminal.run.TableStateDirty = false;
    PickStaffMember(terminal, anna, true);
    EXPECT_TRUE(Current().ZapBD) << "the same waiter again";
    EXPECT_FALSE(terminal.run.TableStateDirty);
}

}  // namespace
}  // namespace qv
