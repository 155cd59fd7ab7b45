// The running check number and its start-up value.
#include <gtest/gtest.h>

#include <limits>

#include "model/record_operations.h"
#include "model/terminal.h"

namespace qv {
namespace {

TEST(CheckNumberTest, ACheckWithoutNumberTakesTheNextOne) {
    // The counter holds the last number given. A check without a number gets the counter plus one,
    // wrapping to 1 after 999999. Any counter outside 0..999998, including negative and extreme
    // values, also gives 1.
    const struct {
        Integer counter;
        Integer given;
        Integer counterAfter;
    } cases[] = {
        {0, 1, 1},
        {41, 42, 42},
        {999998, 999999, 999999},
        {999999, 1, 1},  // after the last number the numbers start again
        {1000000, 1, 1},
        {-5, 1, 1},
        {std::numeric_limits<Integer>::max(), 1, 1},
        {std::numeric_limits<Integer>::min(), 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.counter);
        Terminal terminal;
        terminal.settings.CurrentCheckNumber = c.counter;
        // A default Terminal already has tables with orders; the last test reaches table 300,
        // order 9.
        AListStol& order = *terminal.hall.TableList[0]->PLStol[0];
        EXPECT_EQ(AssignCheckNumber(terminal, order), c.given);
        EXPECT_EQ(order.NChek, c.given);
        EXPECT_EQ(terminal.settings.CurrentCheckNumber, c.counterAfter);
    }
}

TEST(CheckNumberTest, ANumberedCheckKeepsItsNumber) {
    Terminal terminal;
    terminal.settings.CurrentCheckNumber = 10;
    AListStol& order = *terminal.hall.TableList[5]->PLStol[2];
    order.NChek = 3;
    EXPECT_EQ(AssignCheckNumber(terminal, order), 3);
    EXPECT_EQ(terminal.settings.CurrentCheckNumber, 10);

    // Zero and negative numbers mean "none yet".
    AListStol& other = *terminal.hall.TableList[5]->PLStol[3];
    other.NChek = -7;
    // -7 counts as no number, so the order takes 10 + 1 = 11. The second call finds 11 on the
    // order and returns it without moving the counter again.
    EXPECT_EQ(AssignCheckNumber(terminal, other), 11);
    EXPECT_EQ(AssignCheckNumber(terminal, other), 11);
    EXPECT_EQ(terminal.settings.CurrentCheckNumber, 11);
}

TEST(CheckNumberTest, CounterFromOrdersIsTheLargestNumberOfAllChecks) {
    // The counter starts at 777 in every case and is always replaced, so the old value never
    // survives.
    const struct {
        const char* name;
        Integer atFirst;
        Integer atLast;
        Integer counter;
    } cases[] = {
        {"no numbers", 0, 0, 0},
        {"last table, last check", 17, 250, 250},
        {"first check", 900, 12, 900},
        {"upper bound", 999999, 5, 999999},
        {"beyond the range", 1000000, 5, 0},
        {"only negative", -3, -9, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Terminal terminal;
        terminal.settings.CurrentCheckNumber = 777;
        terminal.hall.TableList[0]->PLStol[0]->NChek = c.atFirst;
        terminal.hall.TableList[300]->PLStol[9]->NChek = c.atLast;
        SetCheckCounterFromOrders(terminal);
        EXPECT_EQ(terminal.settings.CurrentCheckNumber, c.counter);
    }
}

}  // namespace
}  // namespace qv
