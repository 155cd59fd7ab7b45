#pragma once

// The cash desk's own dialogs: the period of a report and the closing of the cash day.

#include <QString>
#include <optional>

#include "model/types.h"

namespace qv {

class Terminal;

// How "Заказы по" groups its rows (`PeriodGrouping`); 10 is the period dialog's "Кассовые дни"
// without grouping.
enum PeriodGroupingValue : int {
    kGroupByDays = 1,
    kGroupByWeeks = 2,
    kGroupByMonths = 3,
    kGroupByCashDays = 4,
    kGroupByHours = 5,
    kGroupByWeekdays = 6,
    kGroupCashDaysOnly = 10,
};

// What the period dialog gives back when the person applies it.
struct ReportPeriodChoice {
    TDateTime from = 0;
    TDateTime to = 0;
    int grouping = kGroupByDays;
    bool showAllTerminals = false;  // database mode: the orders of every terminal
};

// What the closing dialog gives: the person closing, the cash date (a day number) and the shift.
struct CashDayClosingChoice {
    QString closer;
    Integer cashDate = 0;
    int shift = 1;
};

class CashDeskPrompts {
  public:
    virtual ~CashDeskPrompts() = default;
    // The period dialog of the reports, preset from the terminal's period; with `withGrouping` it
    // offers the grouping of "Заказы по", else the "Кассовые дни" box. Nothing when cancelled.
    virtual std::optional<ReportPeriodChoice> AskReportPeriod(Terminal& terminal, bool withGrouping) = 0;
    // The closing dialog of the cash day: who closes, the cash date, the shift. It stays open until
    // its choice can be taken (CashDayChoiceProblem). Nothing when cancelled.
    virtual std::optional<CashDayClosingChoice> AskCashDayClosing(Terminal& terminal) = 0;
};

}  // namespace qv
