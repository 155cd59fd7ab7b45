#pragma once

// Every report of the cash closing and reports page, in one list: the link bar and item that
// offer it, its caption, when it is offered, and how it is built. The page's link bars, the
// availability rule and the command-line tool all read this list.

#include <QString>

#include <optional>
#include <vector>

#include "cashdesk/cash_report.h"
#include "platform/spreadsheet.h"

namespace qv {

class Terminal;
struct Settings;

// The three link bars of the page.
enum class ReportBar {
    Orders,  // LinkBar_FasReport, "Отчёты по заказам"
    Cash,    // LinkBar_Kas, "Отчёты по кассе"
    Dishes,  // LinkBar_ZakPoBl, "Отчёты по блюдам"
};

// When a report asks whether the history holds a sale in its period before it is built.
enum class HistoryTest { Always, DatabaseModeOnly, Never };

struct CashReportEntry {
    ReportBar bar = ReportBar::Orders;
    const char* objectName = "";  // the link bar item, e.g. "LinkBar_FasReportItems1"
    int captionLine = 0;          // the item's caption in the catalogue
    bool asksPeriod = true;
    bool withGrouping = false;  // the period dialog offers the grouping of "Заказы по"
    HistoryTest historyTest = HistoryTest::Always;
    bool (*available)(const Settings& settings) = nullptr;  // null: always offered
    // A report through its template, built once the period is set; nothing when there is nothing
    // to show (the builder has then told the person why).
    std::optional<CashReport> (*build)(Terminal& terminal) = nullptr;
    // A spreadsheet in place of a template report ("Простое меню").
    std::optional<SpreadsheetSheet> (*buildSheet)(Terminal& terminal) = nullptr;
};

const std::vector<CashReportEntry>& CashReportEntries();

// The entry whose caption in the terminal's language (or in the built-in Russian) is `caption`.
const CashReportEntry* FindCashReport(const Terminal& terminal, const QString& caption);

// Whether the page offers the report under the terminal's settings.
bool CashReportAvailable(const CashReportEntry& entry, const Settings& settings);

// Whether the report first asks the history for a sale in its period (message 1241 when there is
// none): by its entry, some only in database mode.
bool ReportTestsHistory(const Terminal& terminal, const CashReportEntry& entry);

// The whole command of a link bar item: the period, the rows, the common variables, and out to
// the screen or the printer (a spreadsheet to the report folder).
void RunCashReport(Terminal& terminal, const CashReportEntry& entry);

// The report of an entry for the period already set, with the common variables, as the
// command-line tool and the benchmarks make it.
std::optional<CashReport> BuildCashReport(Terminal& terminal, const CashReportEntry& entry);

}  // namespace qv
