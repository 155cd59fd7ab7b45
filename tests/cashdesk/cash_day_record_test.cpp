// Adding the drawer up into a closed day: the period of the closing and every counter of the record.
#include "cashdesk/cash_day_record.h"

#include <gtest/gtest.h>

#include <memory>

#include "cashdesk/cash_movement.h"
#include "model/terminal.h"
#include "support/scripted_prompts.h"
#include "support/test_terminal.h"

namespace qv {
namespace {

constexpr TDateTime kToday = 45001;
// Times are counted in days, so an hour is a twenty-fourth of one.
constexpr TDateTime kHour = 1.0 / 24;

TEST(CashDayRecord, TheWorkingDayStartsAtItsHourAndRunsPastMidnightWhenItEndsEarlier) {
    struct Case {
        const char* name;
        double start, end;  // hours of the working day
        TDateTime now, expected;
    };
    // With start 10 and end 23 the working day lies within one date: 12:00 gives today's 10:00 and
    // 09:00 gives yesterday's. With end 3 the day runs past midnight, so 02:00, 05:00 and even
    // exactly 10:00 belong to the day begun yesterday at 10:00. Only after 10:00, as at 12:00,
    // does today's start apply.
    const Case cases[] = {
        {"within one date, after the start", 10, 23, kToday + 12 * kHour, kToday + 10 * kHour},
        {"within one date, before the start: yesterday's", 10, 23, kToday + 9 * kHour,
         kToday - 1 + 10 * kHour},
        {"within one date, exactly at the start", 10, 23, kToday + 10 * kHour, kToday + 10 * kHour},
        {"past midnight, in the night part", 10, 3, kToday + 2 * kHour, kToday - 1 + 10 * kHour},
        {"past midnight, between its end and the next start", 10, 3, kToday + 5 * kHour,
         kToday - 1 + 10 * kHour},
        {"past midnight, exactly at the start", 10, 3, kToday + 10 * kHour, kToday - 1 + 10 * kHour},
        {"past midnight, after the start", 10, 3, kToday + 12 * kHour, kToday + 10 * kHour},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Compared within 1e-9 because the hours are fractions of a day.
        EXPECT_NEAR(WorkingDayStart(c.now, c.start * kHour, c.end * kHour), c.expected, 1e-9);
    }
}

TEST(CashDayRecord, TheClosingRunsFromTheLastClosingOrTheWorkingDayToNow) {
    const TDateTime now = kToday + 20 * kHour;
    struct Case {
        const char* name;
        std::optional<TDateTime> lastClosing;
        TDateTime from;
    };
    // With no closed day, the period starts at the working day's 10:00; otherwise it starts at the
    // last VremZkr. A VremZkr after now is ignored and the working day's start is taken instead.
    const Case cases[] = {
        {"no day closed: the working day", std::nullopt, kToday + 10 * kHour},
        {"from the last closing", kToday - 1 + 23 * kHour, kToday - 1 + 23 * kHour},
        {"a last closing after now never ends the period before it starts", now + kHour, kToday + 10 * kHour},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::ScriptedPrompts prompts;
        Terminal terminal;
        ASSERT_TRUE(test::PrepareTestTerminal(terminal, prompts, now));
        terminal.settings.WorkDayStart = 10 * kHour;
        terminal.settings.WorkDayEnd = 23 * kHour;
        if (c.lastClosing) {
            auto day = std::make_unique<AListZDen>();
            day->VremZkr = *c.lastClosing;
            terminal.cash.CashDayList.push_back(std::move(day));
        }
        const ClosingPeriod period = ClosingPeriodOf(terminal, now);
        EXPECT_NEAR(period.from, c.from, 1e-9);
        // In every case the period ends at the time passed in.
        EXPECT_EQ(period.to, now);
    }
}

// One sold line; takesDiscount false sets NotSkid on it.
struct Line {
    Real price, quantity;
    Byte responsible;
    bool takesDiscount = true;
};

// Builds a paid check from its fields and lines, giving each line ID 1, Cena, Kol and Otvets.
std::unique_ptr<AListKas> PaidCheck(TDateTime at, Byte discount, Real service, Byte guests, Real cash,
                                    Real advance, std::initializer_list<Line> lines) {
    auto check = std::make_unique<AListKas>();
    check->Dat = at;
    check->NChek = 1;
    check->Skidka = discount;
    check->Obsluz = service;
    check->Klient = guests;
    check->Nalich = cash;
    check->Avans = advance;
    for (const Line& l : lines) {
        auto line = std::make_unique<AListStolB>();
        line->ID = 1;
        line->Cena = l.price;
        line->Kol = l.quantity;
        line->Otvets = l.responsible;
        line->NotSkid = !l.takesDiscount;
        check->PLStol->push_back(std::move(line));
    }
    return check;
}

TEST(CashDayRecord, EveryCounterOfTheDayFromItsChecksAndMovements) {
    test::ScriptedPrompts prompts;
    Terminal terminal;
    ASSERT_TRUE(test::PrepareTestTerminal(terminal, prompts, kToday + 20 * kHour));
    const TDateTime start = kToday + 10 * kHour;
    const TDateTime now = kToday + 20 * kHour;
    auto& drawer = terminal.cash.CashList;
    // Plain: kitchen 150 × 2 and barman 40, two guests.
    drawer.push_back(PaidCheck(start + kHour, 0, 0, 2, 340, 0,
                               {{150, 2, kResponsibleKitchen}, {40, 1, kResponsibleBarman}}));
    // 10 % off, but the wine takes no discount: only the kitchen's 15.00 is a discount.
    drawer.push_back(PaidCheck(start + 2 * kHour, 10, 0, 3, 435, 0,
                               {{150, 1, kResponsibleKitchen}, {300, 1, kResponsibleBarman, false}}));
    // A service charge of 50 and 100 paid from an advance.
    drawer.push_back(PaidCheck(start + 3 * kHour, 0, 50, 1, 150, 100, {{200, 1, kResponsibleWaiter}}));
    drawer.push_back(CashMovementRecord(QStringLiteral("Внесение денег в кассу"), 500, start + 4 * kHour));
    drawer.push_back(CashMovementRecord(QStringLiteral("Изъятие денег из кассы"), -200, start + 5 * kHour));
    // Outside the period: before the start and after now.
    drawer.push_back(PaidCheck(start, 0, 0, 9, 999, 0, {{999, 1, kResponsibleKitchen}}));
    drawer.push_back(PaidCheck(now + kHour, 0, 0, 9, 999, 0, {{999, 1, kResponsibleKitchen}}));

    const AListZDen day = AddUpCashDay(terminal, start, now);
    EXPECT_EQ(day.Chekov, 3) << "movements are no checks";
    EXPECT_EQ(day.Gostey, 6);
    // 340 + (450 − 15) + (200 + 50) = 1025.
    EXPECT_EQ(day.Summa, 1025.0) << "gross less discount plus service, no movements";
    EXPECT_EQ(day.ChekSkid, 1);
    EXPECT_EQ(day.GostSkid, 3);
    EXPECT_EQ(day.SummSkid, 15.0) << "the dish that takes no discount counts none";
    EXPECT_EQ(day.ChekObsl, 1);
    EXPECT_EQ(day.GostObsl, 1);
    EXPECT_EQ(day.SummObsl, 50.0);
    // The lines are split by responsible after discount: kitchen 300 + 135 = 435 in CeniK, barman
    // 40 + 300 = 340 in CeniB, and waiter 200 in CeniO.
    EXPECT_EQ(day.CeniK, 435.0);
    EXPECT_EQ(day.CeniB, 340.0);
    EXPECT_EQ(day.CeniO, 200.0);
    EXPECT_EQ(day.CeniKs, 0.0);
    EXPECT_EQ(day.Avans, 100.0);
    EXPECT_EQ(day.ChekVnes, 1);
    EXPECT_EQ(day.VnesenDn, 500.0);
    EXPECT_EQ(day.ChekIzyt, 1);
    EXPECT_EQ(day.IzyatDn, 200.0);
    // Nalich is 340 + 435 + 150 from the checks, plus 500 and minus 200 from the movements: 1225.
    EXPECT_EQ(day.Nalich, 1225.0);
    // SummaZkr is 1025 + 500 − 200 − 100 of advance, also 1225.
    EXPECT_EQ(day.SummaZkr, 1225.0) << "discounted lines, service and movements, less the advances";
}

}  // namespace
}  // namespace qv
