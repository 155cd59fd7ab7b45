// Removing selected lines and the whole order: passwords, confirmations, the accounting of removed
// dishes, refusals to the kitchen, stock given back, the check reset and the check tabs.
#include <gtest/gtest.h>

#include "files/action_log_codes.h"
#include "hall/order_editing_fixture.h"
#include "hall/orders/order_removal.h"
#include "hall/orders/removal_reasons.h"
#include "support/staff.h"

namespace qv {
namespace {

using test::OrderEditingTest;
using QuestionKind = test::ScriptedPrompts::QuestionKind;
using test::kSoupId;
using test::kTeaId;

// Each test starts with check 0 of table 6 current, so `PutLine(6, 0, ...)` adds lines to
// `Current()`.
class RemovalTest : public OrderEditingTest {
  protected:
    void SetUp() override {
        OrderEditingTest::SetUp();
        MakeCurrent(6, 0);
    }
    // Returns false when nothing is removed: on a wrong or refused password, a cancelled reason,
    // or an empty selection.
    bool Remove(std::vector<int> rows) { return RemoveSelectedLines(terminal, rows); }
};

// `sent` is the line's sent quantity, `printed` sets `BPChek`, and `removalAsked` says whether the
// removal password ("55") rather than the order password ("11") is expected.
struct RemovalPasswordCase {
    const char* name;
    Real sent;
    bool printed;
    bool removalAsked;
};

// A sent quantity or a printed bill calls for the removal password; otherwise the order password
// is asked. In each case the first attempt gets the wrong password and must keep the line. The
// second attempt gets the right one and must remove it.
TEST_F(RemovalTest, RemovalPasswordForSentLinesOrAPrintedBillElseTheOrderPassword) {
    SetPasswords(&Settings::CheckBox_ParolUdalBl, &Settings::Password_ParolUdalBl, QStringLiteral("55"));
    SetPasswords(&Settings::CheckBox_ParolZakaz, &Settings::Password_ParolZakaz, QStringLiteral("11"));
    const RemovalPasswordCase cases[] = {
        {"sent line", 1, false, true},
        {"printed bill", 0, true, true},
        {"nothing sent", 0, false, false},
    };
    for (const RemovalPasswordCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the lines so that the single line of each case sits at row 0.
        Current().PLStol.clear();
        PutLine(6, 0, kSoupId, 2, c.sent);
        Current().BPChek = c.printed;
        const QString right = c.removalAsked ? QStringLiteral("55") : QStringLiteral("11");
        const QString wrong = c.removalAsked ? QStringLiteral("11") : QStringLiteral("55");
        // The wrong password is answered first, so the first `Remove` is refused and the second
        // one uses the right password.
        prompts.passwordAnswers = {wrong, right};
        EXPECT_FALSE(Remove({0}));
        EXPECT_EQ(Current().PLStol.size(), 1u);
        EXPECT_TRUE(Remove({0}));
        EXPECT_TRUE(Current().PLStol.empty());
        EXPECT_TRUE(prompts.AllAnswersUsed());
    }
}

// Checks that selected rows are handled from the last to the first, with one confirmation per
// line. Row 2 (soup, 3) is asked first and answered yes. Row 0 (soup, 1) is answered no, which
// leaves quantities {1, 2}. Only the one line actually removed is logged.
TEST_F(RemovalTest, SelectedLinesGoLastFirstAndAConfirmationMayKeepOne) {
    // With the database and orders added at once, the command ends with a refresh cycle.
    terminal.settings.DataMode = kDatabaseMode;
    terminal.settings.Pok_Predupr = true;
    PutLine(6, 0, kSoupId, 1);
    PutLine(6, 0, kTeaId, 2);
    PutLine(6, 0, kSoupId, 3);
    Current().BPChek = true;
    Current().BPChekR = true;
    // The first answer goes to row 2 and the second to row 0, because the removal runs last-first.
    prompts.yesNoAnswers = {true, false};
    // Rows beyond the lines (blank, total) and repeated rows count once or not at all.
    ASSERT_TRUE(Remove({0, 2, 2, 7}));
    ASSERT_EQ(prompts.questions.size(), 2u);
    EXPECT_TRUE(prompts.questions[0].text.contains(QStringLiteral("Вы хотите удалить из заказа Борщ ?")));
    EXPECT_EQ(Quantities(Current()), (std::vector<Real>{1, 2}));
    const AListStol& check = Current();
    EXPECT_FALSE(check.BPChek);
    EXPECT_FALSE(check.BPChekR);
    EXPECT_FALSE(check.ZapBD);
    EXPECT_EQ(check.DAT_IZM, test::kEditNow);
    // One log entry, because the kept line logs nothing.
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(logged[0].code, kLogDishRemoved);
    EXPECT_EQ(logged[0].objectId, kSoupId);
    EXPECT_EQ(logged[0].text, QStringLiteral("Борщ - 7.1"));
    // A single refresh cycle for the whole command, not one per removed line.
    EXPECT_EQ(syncs, 1);
    EXPECT_TRUE(terminal.run.TableStateDirty);
    // An empty selection removes nothing and reports false.
    EXPECT_FALSE(Remove({}));
}

// `onlyAfterCheck` drives `CheckBox_VnUdBlChek`, and `recorded` says whether the soup should reach
// `RemovedDishList`.
struct AccountingCase {
    const char* name;
    bool onlyAfterCheck;
    Real sent;
    bool recorded;
};

// The tea is never recorded because barman dishes are off. The soup is recorded according to the
// rule in each case. When only 0.5 of its 2 portions was sent, the record still carries the whole
// `Kol` of 2.
TEST_F(RemovalTest, RemovedDishesAreRecordedByTheAccountingRules) {
    Settings& s = terminal.settings;
    s.CheckBox_VUchetUdal = true;
    s.CheckBox_VUchetUdalB = false;  // barman dishes are not accounted
    const AccountingCase cases[] = {
        {"every removal counts", false, 0, true},
        {"only sent: not sent", true, 0, false},
        {"only sent: sent", true, 0.5, true},
    };
    for (const AccountingCase& c : cases) {
        SCOPED_TRACE(c.name);
        // `RemovedDishList` keeps growing across removals, so each case starts from an empty list.
        terminal.cash.RemovedDishList.clear();
        s.CheckBox_VnUdBlChek = c.onlyAfterCheck;
        PutLine(6, 0, kSoupId, 2, c.sent);
        PutLine(6, 0, kTeaId, 1, c.sent);
        ASSERT_TRUE(Remove({0, 1}));
        ASSERT_EQ(terminal.cash.RemovedDishList.size(), c.recorded ? 1u : 0u);
        if (c.recorded) {
            EXPECT_EQ(terminal.cash.RemovedDishList[0]->NaimBl, QStringLiteral("Борщ"));
            EXPECT_EQ(terminal.cash.RemovedDishList[0]->Kol, 2);
        }
    }
}

// With the reason prompt enabled, cancelling the reason window cancels the whole removal. The line
// is neither recorded nor synced.
TEST_F(RemovalTest, ReasonWindowCancelKeepsTheLine) {
    Settings& s = terminal.settings;
    s.CheckBox_VUchetUdal = true;
    s.CheckBox_VUchetUdalPS = true;
    PutLine(6, 0, kSoupId, 2);
    prompts.removalReasonAnswers = {std::nullopt};
    EXPECT_FALSE(Remove({0}));
    EXPECT_EQ(Current().PLStol.size(), 1u);
    EXPECT_TRUE(terminal.cash.RemovedDishList.empty());
    EXPECT_EQ(syncs, 0);
}

// The record's `Kto` is the staff member whose personal code was entered last ("9090" gives Вера),
// not the check's waiter Анна. The log entry points at that staff member, and the quantity 1.5 is
// written as "1.500".
TEST_F(RemovalTest, WhoRemovesIsTheSignedInStaffMember) {
    Settings& s = terminal.settings;
    s.CheckBox_VUchetUdal = true;
    test::UsePersonalPasswords(s);
    test::AddStaffMember(terminal, 12, QStringLiteral("Вера"), kResponsibleKitchen, QStringLiteral("9090"));
    terminal.hall.LastEnteredCode = QStringLiteral("9090");
    Current().Naim_OB = QStringLiteral("Анна");
    PutLine(6, 0, kSoupId, 1.5);
    ASSERT_TRUE(Remove({0}));
    ASSERT_EQ(terminal.cash.RemovedDishList.size(), 1u);
    EXPECT_EQ(terminal.cash.RemovedDishList[0]->Kto, QStringLiteral("Вера"));
    EXPECT_EQ(terminal.cash.RemovedDishList[0]->DatUdl, test::kEditNow);
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(logged[0].code, kLogDishRemoved);
    EXPECT_EQ(logged[0].objectKind, kLogObjectStaffMember);
    EXPECT_EQ(logged[0].objectId, 12);
    EXPECT_EQ(logged[0].text, QStringLiteral("Борщ - 1.500 - Вера - 7.1"));
    EXPECT_EQ(RemovedDishesBooked(), 1);
}

// Only the sent part is refused to the kitchen: 1 of the soup's 2, and nothing for the unsent tea.
// The stop list gets back the line's whole quantity.
TEST_F(RemovalTest, SentQuantityIsRefusedAndStockReturned) {
    Settings& s = terminal.settings;
    s.CheckBox_ChekUdlBl = true;
    s.CheckBox_IspStopList = true;
    s.RadioBox_StopListBl = 1;
    AListBl& soup = Dish(kSoupId);
    soup.KolSL = 0;
    soup.Blud_Isp = false;
    PutLine(6, 0, kSoupId, 2, 1);
    PutLine(6, 0, kTeaId, 1);
    ASSERT_TRUE(Remove({0, 1}));
    ASSERT_EQ(refusals.size(), 1u);
    EXPECT_EQ(refusals[0].line.ID, kSoupId);
    EXPECT_EQ(refusals[0].quantity, 1);
    // 0 + 2 = 2: the whole line quantity is returned, not just the sent 1, and the dish becomes
    // available again.
    EXPECT_DOUBLE_EQ(soup.KolSL, 2);
    EXPECT_TRUE(soup.Blud_Isp);
    EXPECT_EQ(menuSpy->count(), 1);

    // The database keeps the stock itself.
    s.DataMode = 2;
    // This line is removed while `KolSL` stays at 2.
    PutLine(6, 0, kSoupId, 1);
    ASSERT_TRUE(Remove({0}));
    EXPECT_DOUBLE_EQ(soup.KolSL, 2);
}

// Check 1 holds tea and check 3 holds soup. Emptying check 3 while the tabs are shown moves the
// current check, the table's `PozZak` and the tabs all to check 1.
TEST_F(RemovalTest, EmptiedCheckGivesWayToTheFirstCheckWithLines) {
    PutLine(6, 1, kTeaId, 1);
    MakeCurrent(6, 3);
    PutLine(6, 3, kSoupId, 1);
    strip = TabsForTable(terminal, 6);
    ASSERT_TRUE(Remove({0}));
    EXPECT_EQ(terminal.hall.CurrentCheckIndex, 1);
    EXPECT_EQ(Table(6).PozZak, 1);
    EXPECT_EQ(strip.checks, std::vector<int>{1});

    // Without tabs shown the emptied check stays current.
    MakeCurrent(8, 0);
    PutLine(8, 0, kSoupId, 1);
    strip = TabsForTable(terminal, 8);
    ASSERT_TRUE(Remove({0}));
    EXPECT_EQ(terminal.hall.CurrentTableIndex, 8);
    EXPECT_EQ(terminal.hall.CurrentCheckIndex, 0);
}

// Checks the whole-order removal. A "no" to the confirmation keeps every line. After a "yes", the
// discount and the guest count are reset and `NChek` is cleared. The waiter (`ID_OB`, `Naim_OB`)
// stays with the check.
TEST_F(RemovalTest, WholeOrderIsRecordedRefusedAndTheCheckReset) {
    Settings& s = terminal.settings;
    s.Pok_Predupr = true;
    s.CheckBox_VUchetUdal = true;
    s.CheckBox_VnUdBlChek = true;
    s.CheckBox_VUchetUdalPS = true;
    s.CheckBox_ChekUdlBl = true;
    PutLine(6, 0, kSoupId, 2, 2);
    PutLine(6, 0, kTeaId, 1);
    AListStol& check = Current();
    check.ID_OB = 3;
    check.Naim_OB = QStringLiteral("Анна");
    check.Skidka = 10;
    check.Klient = 4;
    // The first confirmation is declined and the second is accepted; the single reason is used
    // only by the accepted removal.
    prompts.yesNoAnswers = {false, true};
    prompts.removalReasonAnswers = {RemovalReasonChoice{QStringLiteral("Ушли"), false}};

    EXPECT_FALSE(RemoveWholeOrder(terminal));
    EXPECT_EQ(check.PLStol.size(), 2u);
    ASSERT_TRUE(RemoveWholeOrder(terminal));
    EXPECT_TRUE(prompts.questions[0].text.contains(QStringLiteral("Вы хотите удалить весь заказ?")));
    EXPECT_TRUE(check.PLStol.empty());
    EXPECT_EQ(check.ID_OB, 3);
    EXPECT_EQ(check.Naim_OB, QStringLiteral("Анна"));
    EXPECT_EQ(check.Skidka, 0);
    EXPECT_EQ(check.Klient, 1);
    // The check is reset but its waiter is kept.
    EXPECT_EQ(check.NChek, 0);
    // Only the sent soup counts while removals count after the check only.
    ASSERT_EQ(terminal.cash.RemovedDishList.size(), 1u);
    EXPECT_EQ(terminal.cash.RemovedDishList[0]->Prim, QStringLiteral("Ушли"));
    EXPECT_EQ(RemovedDishesBooked(), 1);
    // No per-line refusals are sent; the kitchen instead gets one refusal for the whole order.
    EXPECT_TRUE(refusals.empty());
    EXPECT_EQ(services.kitchen.orderRefusals, 1);
    // One dish-removal entry for the recorded soup, followed by the entry for the deleted table
    // order.
    EXPECT_EQ(LoggedCodes(), (std::vector<int>{kLogDishRemoved, kLogTableOrderDeleted}));
    EXPECT_EQ(logged.back().text, QStringLiteral("7.1"));
    EXPECT_EQ(logged.front().objectId, 0);
    // Once the check is empty, removing the whole order reports false.
    EXPECT_FALSE(RemoveWholeOrder(terminal));  // nothing left
}

// Removing the whole order of check 5, whose soup has a sent quantity, asks once for the removal
// password. Afterwards check 2, the first one with lines, becomes current and is the only tab.
TEST_F(RemovalTest, WholeOrderRemovalWithTabsShowsTheFirstCheckWithLines) {
    PutLine(6, 2, kTeaId, 1);
    MakeCurrent(6, 5);
    PutLine(6, 5, kSoupId, 1);
    strip = TabsForTable(terminal, 6);
    SetPasswords(&Settings::CheckBox_ParolUdalBl, &Settings::Password_ParolUdalBl, QStringLiteral("55"));
    Current().PLStol[0]->BilPet = 1;
    prompts.passwordAnswers = {QStringLiteral("55")};
    ASSERT_TRUE(RemoveWholeOrder(terminal));
    EXPECT_EQ(terminal.hall.CurrentCheckIndex, 2);
    EXPECT_EQ(strip.checks, std::vector<int>{2});
    EXPECT_TRUE(prompts.AllAnswersUsed());
}

// The typed reason is trimmed. It is matched against the known reasons regardless of case, so
// "брак" finds "Брак" and adds nothing. The returned text keeps its typed form, and `writtenOff`
// passes through unchanged.
TEST_F(RemovalTest, TypedReasonIsCleanedAndNewOnesJoinTheList) {
    auto known = std::make_unique<AListPrimUdalBl>();
    known->ID = 4;
    known->Prim = QStringLiteral("Брак");
    terminal.catalogue.RemovalReasonList.push_back(std::move(known));

    const RemovalReasonChoice same = AcceptRemovalReason(terminal, QStringLiteral("  брак\t"), true);
    EXPECT_EQ(same.reason, QStringLiteral("брак"));
    EXPECT_TRUE(same.writtenOff);
    EXPECT_EQ(terminal.catalogue.RemovalReasonList.size(), 1u);
    EXPECT_FALSE(terminal.run.DataChanged);

    // An apostrophe is dropped and the line break becomes a space. The new reason is appended with
    // ID 0 and marks the data as changed.
    const RemovalReasonChoice fresh = AcceptRemovalReason(terminal, QStringLiteral("Гость's\nотказ"), false);
    EXPECT_EQ(fresh.reason, QStringLiteral("Гостьs отказ"));
    ASSERT_EQ(terminal.catalogue.RemovalReasonList.size(), 2u);
    EXPECT_EQ(terminal.catalogue.RemovalReasonList[1]->ID, 0);
    EXPECT_EQ(terminal.catalogue.RemovalReasonList[1]->Prim, QStringLiteral("Гостьs отказ"));
    EXPECT_TRUE(terminal.run.DataChanged);

    // A blank reason comes back empty and is not added to the list.
    EXPECT_TRUE(AcceptRemovalReason(terminal, QStringLiteral("   "), false).reason.isEmpty());
    EXPECT_EQ(terminal.catalogue.RemovalReasonList.size(), 2u);
}

}  // namespace
}  // namespace qv
