/*
 * Turns the period dialog's fields into a report period, stores a chosen period in the terminal's
 * cash state, and lists the history records that lie in a period. ApplyReportPeriod writes the
 * fields that ReportPrelude reads back. ResetReportPeriodAfterCount rewrites the same two ends
 * after a cash count. PaidChecksOf asks the sales ledger for the drawer history and keeps only the
 * records that pass IsHistoryOrder.
 */
#include "cashdesk/report_period.h"

#include <QTime>
#include <cmath>
#include <utility>

#include "model/data_mode_policy.h"
#include "model/date_time.h"
#include "model/startup_rules.h"
#include "model/terminal.h"

namespace qv {

namespace {

// `time` is taken by value so that blanks can become zeros, e.g. " 9:05" reads as "09:05". An
// invalid date or time gives nothing, and the caller picks its own default.
std::optional<TDateTime> FieldMoment(const QDate& date, QString time) {
    time.replace(u' ', u'0');
    const QTime clock = QTime::fromString(time, QStringLiteral("hh:mm"));
    if (!date.isValid() || !clock.isValid()) {
        return std::nullopt;
    }
    return FromQDateAndTime(date, clock);
}

}  // namespace

ReportPeriodChoice PeriodFromDialogFields(const QDate& fromDate, const QString& fromTime, const QDate& toDate,
                                          const QString& toTime, int grouping, bool showAllTerminals,
                                          TDateTime now) {
    // floor drops the time of day, so today - 1.0 is yesterday 00:00 and today + 1.0 is tomorrow
    // 00:00.
    const double today = std::floor(now);
    ReportPeriodChoice choice;
    choice.from = FieldMoment(fromDate, fromTime).value_or(today - 1.0);
    choice.to = FieldMoment(toDate, toTime).value_or(today + 1.0);
    // A reversed period is swapped rather than rejected: a from of 18:00 and a to of 09:00 on the
    // same day give 09:00 to 18:00.
    if (choice.to < choice.from) {
        std::swap(choice.from, choice.to);
    }
    choice.grouping = grouping;
    choice.showAllTerminals = showAllTerminals;
    return choice;
}

QString PeriodTimeText(TDateTime value) {
    return ToQTime(value).toString(QStringLiteral("hh:mm"));
}

void ApplyReportPeriod(Terminal& terminal, const ReportPeriodChoice& choice) {
    CashState& cash = terminal.cash;
    cash.ReportPeriodFrom = choice.from;
    cash.ReportPeriodTo = choice.to;
    cash.PeriodGrouping = choice.grouping;
    cash.ShowAllTerminals = choice.showAllTerminals;
    // The times are cut only after both ends are stored, so an end at day D 14:30 becomes D 00:00.
    if (choice.grouping == kGroupCashDaysOnly) {
        cash.ReportPeriodFrom = DatePart(cash.ReportPeriodFrom);
        cash.ReportPeriodTo = DatePart(cash.ReportPeriodTo);
    }
}

void ResetReportPeriodAfterCount(Terminal& terminal) {
    const TDateTime now = CurrentTime(terminal);
    const ReportPeriod workingDay = StartupReportPeriod(now, terminal.settings.WorkDayStart);
    CashState& cash = terminal.cash;
    cash.ReportPeriodTo = workingDay.to;
    cash.ReportPeriodFrom = workingDay.from;
    // This applies only in file mode with at least one closed day. The last entry of the list is
    // taken as the latest closing.
    if (HistoryKeptLocally(terminal.settings) && !cash.CashDayList.empty()) {
        const TDateTime lastClosed = cash.CashDayList.back()->VremZkr;
        // A closing stamped later than today (a clock set back since) would end the period before
        // it starts; the working day stands then.
        if (lastClosed <= cash.ReportPeriodTo) {
            cash.ReportPeriodFrom = lastClosed;
        }
    }
}

bool IsHistoryOrder(const AListKas& record) {
    return record.NChek >= 1;
}

std::vector<const AListKas*> PaidChecksOf(const Terminal& terminal, const ReportPeriod& period) {
    std::vector<const AListKas*> checks = terminal.services.ledger().DrawerHistory(terminal, period);
    std::erase_if(checks, [](const AListKas* record) { return !IsHistoryOrder(*record); });
    return checks;
}

bool HistoryHasOrderInPeriod(const Terminal& terminal, const ReportPeriod& period) {
    return !PaidChecksOf(terminal, period).empty();
}

}  // namespace qv
