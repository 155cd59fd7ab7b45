// The cash drawer's totals and the start of the cash day they are counted from.
#include "cashdesk/cash_totals.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <memory>
#include <vector>

#include "model/date_time.h"
#include "model/terminal.h"
#include "support/scripted_prompts.h"
#include "support/test_terminal.h"

namespace qv {
namespace {

// TDateTime counts in days, so an hour is 1/24 and kNow - 1 is one day earlier.
constexpr TDateTime kHour = 1.0 / 24;
const TDateTime kNow = test::kTestNow;  // midday

// One drawer record: its date, the Sum_Itg total, Nalich cash, Sdacha change and Avans advance.
struct Record {
    TDateTime at;
    Real total, cash, change, advance;
};

TEST(CashTotals, CountedFromTheStartOfTheCashDay) {
    struct Case {
        const char* name;
        std::vector<TDateTime> closings;
        std::vector<Record> records;
        TDateTime start;
        CashDrawerTotals totals;
    };
    // With no closing, takings are 850 + 379.99 = 1229.99, cash is 1000 - 150 change = 850, and
    // advances are 20. With the closing at now - 2h, the 500 at now - 3h is left out: takings 300
    // - 50 = 250, cash 200 - 50 = 150, advance 100. A zero closing starts 24 months back: the
    // record 400 days old counts and the one 800 days old does not. A future closing starts the
    // day at now, which drops the record from an hour ago.
    const Case cases[] = {
        {"an empty drawer starts a day ago", {}, {}, kNow - 1, {0, 0, 0}},
        {"no day closed: the first record counts",
         {},
         {{kNow - 3 * kHour, 850, 1000, 150, 0}, {kNow - kHour, 379.99, 0, 0, 20}},
         kNow - 3 * kHour,
         {1229.99, 850, 20}},
        {"a closed day: only what came after its closing",
         {kNow - 30, kNow - 2 * kHour},
         {{kNow - 3 * kHour, 500, 500, 0, 0},
          {kNow - kHour, 300, 200, 0, 100},
          {kNow - kHour, -50, -50, 0, 0}},
         kNow - 2 * kHour,
         {250, 150, 100}},
        {"a closing without a valid date falls back to 24 months ago",
         {0},
         {{kNow - 400, 10, 10, 0, 0}, {kNow - 800, 20, 20, 0, 0}},
         FromQDateTime(ToQDateTime(kNow).addMonths(-24)),
         {10, 10, 0}},
        {"a closing later than now starts now", {kNow + 1}, {{kNow - kHour, 10, 10, 0, 0}}, kNow, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir folder;
        test::ScriptedPrompts prompts;
        auto terminal = test::NewTerminalIn(folder.path(), prompts, kNow);
        for (const TDateTime closing : c.closings) {
            auto day = std::make_unique<AListZDen>();
            day->VremZkr = closing;
            terminal->cash.CashDayList.push_back(std::move(day));
        }
        for (const Record& r : c.records) {
            auto entry = std::make_unique<AListKas>();
            entry->Dat = r.at;
            entry->Sum_Itg = r.total;
            entry->Nalich = r.cash;
            entry->Sdacha = r.change;
            entry->Avans = r.advance;
            terminal->cash.CashList.push_back(std::move(entry));
        }
        // Only when there are records and no closing is the start taken from a record. In that
        // case it is checked as a narrow range below c.start rather than as an exact value.
        if (c.records.empty() || !c.closings.empty()) {
            EXPECT_NEAR(CashDayStart(*terminal), c.start, 1e-6);
        } else {
            EXPECT_LT(CashDayStart(*terminal), c.start);  // just before the first record
            EXPECT_GT(CashDayStart(*terminal), c.start - 1e-6);
        }
        const CashDrawerTotals totals = CashTotals(*terminal);
        EXPECT_DOUBLE_EQ(totals.takings, c.totals.takings);
        EXPECT_DOUBLE_EQ(totals.cash, c.totals.cash);
        EXPECT_DOUBLE_EQ(totals.advances, c.totals.advances);
    }
}

}  // namespace
}  // namespace qv
