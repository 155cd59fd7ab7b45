// A deposit or withdrawal booked in the cash drawer, its history copy and its part in the totals.
#include "cashdesk/cash_movement.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "cashdesk/cash_totals.h"
#include "model/terminal.h"
#include "support/scripted_prompts.h"
#include "support/test_terminal.h"

namespace qv {
namespace {

TEST(CashMovement, IsARecordOfTheDrawerWithOneLineAndAHistoryCopyOfItsOwn) {
    QTemporaryDir folder;
    test::ScriptedPrompts prompts;
    auto terminal = test::NewTerminalIn(folder.path(), prompts);
    // With CheckBox_IstorZakz on, each movement is also copied into CashHistoryList, which holds
    // two records after the two calls.
    terminal->settings.CheckBox_IstorZakz = true;

    const AListKas& deposit = AddCashMovement(*terminal, QStringLiteral("Внесение денег в кассу"), 500);
    AddCashMovement(*terminal, QStringLiteral("Изъятие денег из кассы"), -120.5);

    // A movement is a drawer record with NStol -1, NChek 0 and the terminal's now. Its signed
    // amount is in Nalich, Summa and Sum_Itg, and it has one line named after the label.
    EXPECT_EQ(deposit.NStol, -1);
    EXPECT_EQ(deposit.NChek, 0);
    EXPECT_EQ(deposit.Dat, test::kTestNow);
    EXPECT_DOUBLE_EQ(deposit.Nalich, 500);
    EXPECT_DOUBLE_EQ(deposit.Summa, 500);
    EXPECT_DOUBLE_EQ(deposit.Sum_Itg, 500);
    ASSERT_EQ(deposit.PLStol->size(), 1u);
    EXPECT_EQ((*deposit.PLStol)[0]->Naim, QStringLiteral("Внесение денег в кассу"));
    EXPECT_DOUBLE_EQ((*deposit.PLStol)[0]->Cena, 500);

    ASSERT_EQ(terminal->cash.CashHistoryList.size(), 2u);
    // The history copy has a line list of its own rather than sharing the drawer record's list.
    EXPECT_NE(terminal->cash.CashHistoryList[0]->PLStol, deposit.PLStol);
    EXPECT_DOUBLE_EQ(terminal->cash.CashHistoryList[1]->Sum_Itg, -120.5);

    const CashDrawerTotals totals = CashTotals(*terminal);
    // 500 - 120.5 = 379.5, counted both as takings and as cash.
    EXPECT_DOUBLE_EQ(totals.takings, 379.5);
    EXPECT_DOUBLE_EQ(totals.cash, 379.5);
}

}  // namespace
}  // namespace qv
