// Deposits and withdrawals at the cash desk with the emulated registrar: the amounts accepted and
// refused, the questions and the password, and what the registrar's journal shows.
#include "cashdesk/cash_deposit.h"

#include <gtest/gtest.h>

#include "cashdesk/cash_totals.h"
#include "checks/cash_desk_fixture.h"
#include "files/action_log_codes.h"
#include "i18n/message_lines.h"

namespace qv {
namespace {

// Drawer is a cash desk on the emulated Atol registrar. Pok_Predupr is off here because, when it
// is on, MoveCash first asks a yes/no question (the refusal test below shows this), and Move
// answers only the amount prompt.
struct Drawer : test::CashDesk {
    Drawer() : CashDesk(FiscalRegistrarKind::Atol) {
        terminal.settings.Pok_Predupr = false;
        terminal.settings.CheckBox_IspSensor = false;
    }
    // Books a paid check of `cash` in cash.
    void HoldCash(Real cash) {
        // The paid check is dated a moment before the test's now and holds `cash` as both total
        // and cash, so it is the amount a withdrawal is measured against.
        auto paid = std::make_unique<AListKas>();
        paid->Dat = test::kTestNow - 0.01;
        paid->Sum_Itg = cash;
        paid->Nalich = cash;
        terminal.cash.CashList.push_back(std::move(paid));
    }
    bool Move(CashMovementKind kind, const char* typed) {
        // The typed text is queued as the answer to the amount prompt. MoveCash returns whether
        // the movement was booked, and the callback ignores its int argument.
        prompts.textAnswers.push_back(QString::fromUtf8(typed));
        return MoveCash(terminal, kind, [](int) {});
    }
};

// 850.00 is booked and 850.01 refused, so a withdrawal may take exactly the cash held but not one
// kopeck more. An amount of 0 is refused for either kind.
TEST(CashDeposit, AmountsAreCheckedAgainstTheDrawerWhenTheyAreBooked) {
    struct Case {
        const char* name;
        CashMovementKind kind;
        const char* typed;
        bool booked;
        int message;  // -1: none
    } cases[] = {
        {"a deposit", CashMovementKind::Deposit, "500", true, -1},
        {"a deposit of 0", CashMovementKind::Deposit, "0", false, kMsgDepositAmountWrong},
        {"a withdrawal of the whole cash", CashMovementKind::Withdrawal, "850.00", true, -1},
        {"a kopeck more than the cash", CashMovementKind::Withdrawal, "850.01", false,
         kMsgWithdrawalAmountWrong},
        {"a withdrawal of 0", CashMovementKind::Withdrawal, "0", false, kMsgWithdrawalAmountWrong},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh drawer holding 850, so a booked case never changes the cash a
        // later case sees.
        Drawer drawer;
        drawer.HoldCash(850);
        EXPECT_EQ(drawer.Move(c.kind, c.typed), c.booked);
        // A booked movement appends one record after the held check, taking the list from 1 to 2;
        // a refused one leaves it at 1.
        EXPECT_EQ(drawer.terminal.cash.CashList.size(), c.booked ? 2u : 1u);
        // Cases marked -1 show no particular message and are checked only for whether they were
        // booked.
        if (c.message >= 0) {
            EXPECT_EQ(test::MessagesShown(drawer.prompts, drawer.terminal, c.message), 1);
        }
    }
}

TEST(CashDeposit, TwoWithdrawalsNeverTakeMoreThanTheDrawerHolds) {
    Drawer drawer;
    drawer.HoldCash(850);
    // 850 - 500 leaves 350, so the second 500 is more than the drawer holds and is refused; the
    // cash total stays at 350.
    EXPECT_TRUE(drawer.Move(CashMovementKind::Withdrawal, "500"));
    EXPECT_FALSE(drawer.Move(CashMovementKind::Withdrawal, "500"));
    EXPECT_DOUBLE_EQ(CashTotals(drawer.terminal).cash, 350);
}

TEST(CashDeposit, TheMovementIsLoggedAndRegisteredOnTheRegistrar) {
    Drawer drawer;
    drawer.HoldCash(850);
    ASSERT_TRUE(drawer.Move(CashMovementKind::Deposit, "500"));
    ASSERT_TRUE(drawer.Move(CashMovementKind::Withdrawal, "200"));
    // Index 0 is the held check, so the deposit is at 1 and the withdrawal at 2. Movements carry
    // NStol -1 and a signed cash amount: +500 and -200.
    const AListKas& deposit = *drawer.terminal.cash.CashList[1];
    EXPECT_EQ(deposit.NStol, -1);
    EXPECT_DOUBLE_EQ(deposit.Nalich, 500);
    EXPECT_DOUBLE_EQ(drawer.terminal.cash.CashList[2]->Nalich, -200);
    // One log code per booked movement, in booking order.
    EXPECT_EQ(drawer.log.Codes(), (std::vector<int>{kLogCashDeposited, kLogCashWithdrawn}));
    // The emulated registrar's journal lines are joined, and they must show both a deposit heading
    // and a withdrawal heading. The first check prints the journal if it fails.
    const QString journal = drawer.Journal().join(u'\n');
    EXPECT_TRUE(journal.contains(QStringLiteral("ВНЕСЕНИЕ"))) << journal.toStdString();
    EXPECT_TRUE(journal.contains(QStringLiteral("ИЗЪЯТИЕ")));
}

TEST(CashDeposit, ANoOrARefusedPasswordChangesNothing) {
    {
        Drawer drawer;
        drawer.terminal.settings.Pok_Predupr = true;
        // Answering No to the question asked when Pok_Predupr is on stops the deposit before
        // anything is booked.
        drawer.prompts.yesNoAnswers.push_back(false);
        EXPECT_FALSE(MoveCash(drawer.terminal, CashMovementKind::Deposit, [](int) {}));
        EXPECT_TRUE(drawer.terminal.cash.CashList.empty());
    }
    {
        Drawer drawer;
        // With the password check on, typing "99" against the stored "12" is refused, and nothing
        // is booked.
        drawer.terminal.settings.CheckBox_ParolZakDen = true;
        drawer.terminal.settings.Password_ParolZakDen = QStringLiteral("12");
        drawer.prompts.passwordAnswers.push_back(QStringLiteral("99"));
        EXPECT_FALSE(MoveCash(drawer.terminal, CashMovementKind::Deposit, [](int) {}));
        EXPECT_TRUE(drawer.terminal.cash.CashList.empty());
        EXPECT_TRUE(drawer.prompts.textAnswers.empty());
    }
}

}  // namespace
}  // namespace qv
