/*
 * Turns the drawer's records into one closed-day record. ClosingPeriodOf picks the period from the
 * last closing or from WorkingDayStart. AddUpCashDay passes each drawer record dated in that
 * period through CountIntoCashDay, then calls FinishCashDayRecord once to take the advances off.
 * Every sum goes through the settings' money rounding.
 */
#include "cashdesk/cash_day_record.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "model/date_time.h"
#include "model/money.h"
#include "model/terminal.h"

namespace qv {

QString CashDateText(Integer cashDate) {
    return ToQDate(cashDate).toString(QStringLiteral("dd.MM.yyyy"));
}

namespace {

constexpr int kResponsibilities = 4;
const QChar kPoint = QLatin1Char('.');

// Clamps only from above: any Otvets of 3 or more counts into the last bucket, CeniKs.
int ResponsibilityOf(const AListStolB& line) {
    return std::min<int>(line.Otvets, kResponsibilities - 1);
}

}  // namespace

// The day number's whole part is midnight, and the settings' fractions are added to it. The two
// branches differ only when now equals today's start: a day within one date starts at that
// instant, while a day running past midnight still gives that instant to yesterday's day.
TDateTime WorkingDayStart(TDateTime now, double workDayStart, double workDayEnd) {
    const double today = std::floor(now);
    const TDateTime todayStart = today + workDayStart;
    if (workDayEnd >= workDayStart) {
        return now >= todayStart ? todayStart : todayStart - 1.0;
    }
    // Past midnight: until today's start the moment belongs to the working day begun yesterday.
    return now > todayStart ? todayStart : todayStart - 1.0;
}

ClosingPeriod ClosingPeriodOf(const Terminal& terminal, TDateTime now) {
    const Settings& s = terminal.settings;
    ClosingPeriod period{WorkingDayStart(now, s.WorkDayStart, s.WorkDayEnd), now};
    const auto& days = terminal.cash.CashDayList;
    // A last closing dated after now is skipped, so the period never runs backwards.
    if (!days.empty() && days.back()->VremZkr <= now) {
        period.from = days.back()->VremZkr;
    }
    return period;
}

void CountIntoCashDay(const Settings& settings, AListZDen& day, const AListKas& record) {
    const auto round = [&settings](Real x) { return RoundMoney(settings, x, kPoint); };
    std::array<Real, kResponsibilities> grossBy{};
    std::array<Real, kResponsibilities> excludedBy{};
    Real gross = 0;
    Real net = 0;
    for (const auto& line : *record.PLStol) {
        const int k = ResponsibilityOf(*line);
        const Real lineGross = round(line->Cena * line->Kol);
        grossBy[k] = round(grossBy[k] + lineGross);
        gross = round(gross + lineGross);
        // Net is summed line by line after each line's discount, while the discounted takings
        // below come from the gross per responsibility.
        net = round(net + round(LineAmountAfterDiscount(settings, *line, record.Skidka, kPoint)));
        // A dish that takes no discount under a discounted order: its share is taken back out of
        // the discount of its responsibility.
        if (line->NotSkid && record.Skidka > 0) {
            excludedBy[k] = round(excludedBy[k] + round(line->Kol * line->Cena / 100 * record.Skidka));
        }
    }
    day.Nalich = round(day.Nalich + record.Nalich);
    day.Avans = round(day.Avans + record.Avans);
    day.SummaZkr = round(day.SummaZkr + round(net + record.Obsluz));
    // A record numbered below 1 is a cash movement. It has already added to Nalich and SummaZkr,
    // so its sign picks deposit or withdrawal. A withdrawal's negative Nalich is negated here so
    // that IzyatDn grows.
    if (record.NChek < 1) {
        if (record.Nalich > 0) {
            day.VnesenDn = round(day.VnesenDn + record.Nalich);
            ++day.ChekVnes;
        } else {
            day.IzyatDn = round(day.IzyatDn - record.Nalich);
            ++day.ChekIzyt;
        }
        return;
    }
    ++day.Chekov;
    day.Gostey += record.Klient;
    Real discount = 0;
    const std::array<Real*, kResponsibilities> takings = {&day.CeniK, &day.CeniB, &day.CeniO, &day.CeniKs};
    for (int k = 0; k < kResponsibilities; ++k) {
        const Real part =
            record.Skidka > 0 ? round(round(grossBy[k] / 100 * record.Skidka) - excludedBy[k]) : 0.0;
        discount = round(discount + part);
        *takings[k] = round(*takings[k] + round(grossBy[k] - part));
    }
    day.Summa = round(day.Summa + round(gross - discount + record.Obsluz));
    if (record.Skidka > 0) {
        day.SummSkid = round(day.SummSkid + discount);
        ++day.ChekSkid;
        day.GostSkid += record.Klient;
    }
    if (record.Obsluz > 0) {
        day.SummObsl = round(day.SummObsl + record.Obsluz);
        ++day.ChekObsl;
        day.GostObsl += record.Klient;
    }
}

void FinishCashDayRecord(const Settings& settings, AListZDen& day) {
    // Call this exactly once, after the last record is counted; a second call would subtract the
    // advances again.
    day.SummaZkr = RoundMoney(settings, day.SummaZkr - day.Avans, kPoint);
}

AListZDen AddUpCashDay(const Terminal& terminal, TDateTime start, TDateTime now) {
    AListZDen day;
    for (const auto& record : terminal.cash.CashList) {
        // A record dated exactly at `start` is left out, since it belongs to the previous closing.
        if (record->Dat > start && record->Dat <= now) {
            CountIntoCashDay(terminal.settings, day, *record);
        }
    }
    FinishCashDayRecord(terminal.settings, day);
    return day;
}

}  // namespace qv
