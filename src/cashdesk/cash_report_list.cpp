/*
 * Holds the fixed list of cash-desk reports and runs one of them. An entry is found by its caption
 * and checked against the settings for availability. RunCashReport then asks for the period,
 * builds either the spreadsheet or the template report, and sends it out. The list is built once
 * on first use and kept until the program ends, so FindCashReport can hand out pointers into it.
 * Each entry's history test and availability rule decide what the period dialog checks and whether
 * the page offers the report.
 */
#include "cashdesk/cash_report_list.h"

#include "cashdesk/cash_day_reports.h"
#include "cashdesk/dish_reports.h"
#include "cashdesk/event_log_report.h"
#include "cashdesk/menu_spreadsheet.h"
#include "cashdesk/order_reports.h"
#include "cashdesk/report_output.h"
#include "cashdesk/report_period.h"
#include "cashdesk/spreadsheet_output.h"
#include "i18n/languages.h"
#include "model/data_mode_policy.h"
#include "model/terminal.h"

namespace qv {

namespace {

bool WithCards(const Settings& s) {
    return s.CheckBox_IspDK;
}
bool WithDelivery(const Settings& s) {
    return s.CheckBox_IspDostavka;
}
bool WithActionLog(const Settings& s) {
    return s.CheckBox_VestiLog;
}
bool WithRemovedDishes(const Settings& s) {
    return s.CheckBox_VUchetUdal;
}
bool WithStopListByQuantity(const Settings& s) {
    // Offered only when the stop list is switched on and its radio choice is 1.
    return s.CheckBox_IspStopList && s.RadioBox_StopListBl == 1;
}

std::vector<CashReportEntry> MakeEntries() {
    using B = ReportBar;
    std::vector<CashReportEntry> entries;
    // Each entry is copied into the vector; the lambda only keeps the calls short.
    auto add = [&entries](CashReportEntry entry) { entries.push_back(entry); };
    // The fields go in this order: bar, item name, caption line, whether the period is asked,
    // grouping, history test, availability rule, then the builder.
    add({B::Orders, "LinkBar_FasReportItems1", 232, true, false, HistoryTest::Always, nullptr,
         BuildAllOrdersReport});
    add({B::Orders, "LinkBar_FasReportItems2", 233, true, true, HistoryTest::Always, nullptr,
         BuildOrdersByReport});
    add({B::Orders, "LinkBar_FasReportItems3", 234, true, false, HistoryTest::DatabaseModeOnly, nullptr,
         BuildHourlyReport});
    add({B::Orders, "LinkBar_FasReportItems6", 235, true, false, HistoryTest::Always, nullptr,
         BuildOrdersByStaffReport});
    add({B::Orders, "LinkBar_FasReportItems8", 239, true, false, HistoryTest::Never, WithActionLog,
         BuildEventLogReport});
    add({B::Orders, "LinkBar_FasReportItems9", 236, true, false, HistoryTest::Always, WithCards,
         BuildCardReport});
    add({B::Orders, "LinkBar_FasReportItems10", 237, true, false, HistoryTest::Always, WithDelivery,
         BuildDeliveryReport});
    add({B::Cash, "LinkBar_KasItems2", 225, true, false, HistoryTest::Never, nullptr, BuildShortCashReport});
    add({B::Cash, "LinkBar_KasItems4", 226, true, false, HistoryTest::Always, nullptr,
         BuildMediumCashReport});
    add({B::Cash, "LinkBar_KasItems6", 227, true, false, HistoryTest::Always, nullptr, BuildFullCashReport});
    // No template builder is given, only a sheet builder after it, so RunCashReport takes its
    // spreadsheet branch. The period dialog is skipped.
    add({B::Cash, "LinkBar_KasItems9", 228, false, false, HistoryTest::Never, nullptr, nullptr,
         BuildSimpleMenu});
    add({B::Dishes, "LinkBar_ZakPoBlItems1", 240, true, false, HistoryTest::Always, nullptr,
         BuildDishReport});
    add({B::Dishes, "LinkBar_ZakPoBlItems2", 241, true, false, HistoryTest::Always, nullptr,
         BuildResponsibleReport});
    add({B::Dishes, "LinkBar_ZakPoBlItems3", 242, true, false, HistoryTest::Never, WithRemovedDishes,
         BuildRemovedDishReport});
    // No period is asked, and the report is offered only under WithStopListByQuantity.
    add({B::Dishes, "LinkBar_ZakPoBlItems4", 243, false, false, HistoryTest::Never, WithStopListByQuantity,
         BuildStopListReport});
    add({B::Dishes, "LinkBar_ZakPoBlItems5", 244, true, false, HistoryTest::Never, nullptr,
         BuildReturnsReport});
    return entries;
}

}  // namespace

const std::vector<CashReportEntry>& CashReportEntries() {
    // A function-local static is built once, on the first call. The returned reference and the
    // pointers into it stay valid until the program ends.
    static const std::vector<CashReportEntry> entries = MakeEntries();
    return entries;
}

const CashReportEntry* FindCashReport(const Terminal& terminal, const QString& caption) {
    const QString wanted = caption.trimmed();
    // The Russian captions work whatever language the terminal runs in.
    static const QStringList russian = ReadBuiltInCatalogue(BuiltInCatalogueFile(0)).value_or(QStringList());
    for (const CashReportEntry& entry : CashReportEntries()) {
        // Both captions are trimmed before the comparison, and the first entry in list order that
        // matches in either language is returned.
        if (terminal.Message(entry.captionLine).trimmed() == wanted ||
            russian.value(entry.captionLine).trimmed() == wanted) {
            return &entry;
        }
    }
    return nullptr;
}

bool ReportTestsHistory(const Terminal& terminal, const CashReportEntry& entry) {
    switch (entry.historyTest) {
        case HistoryTest::Always:
            return true;
        case HistoryTest::DatabaseModeOnly:
            return DatabaseReportsOffered(terminal.settings);
        case HistoryTest::Never:
            return false;
    }
    // Reached only for a value outside the three kinds, which then counts as no test.
    return false;
}

bool CashReportAvailable(const CashReportEntry& entry, const Settings& settings) {
    return entry.available == nullptr || entry.available(settings);
}

std::optional<CashReport> BuildCashReport(Terminal& terminal, const CashReportEntry& entry) {
    // Entries that only make a sheet have no template builder, so they give nothing here.
    if (entry.build == nullptr) {
        return std::nullopt;
    }
    std::optional<CashReport> report = entry.build(terminal);
    if (report) {
        // The common variables are added only to a report that was built, using the period that
        // the prelude stored in the cash state.
        SetCommonReportVariables(terminal, *report, terminal.cash.ChosenPeriod());
    }
    return report;
}

void RunCashReport(Terminal& terminal, const CashReportEntry& entry) {
    // When a period is asked, the prelude can end the command before anything is built. The
    // entry's history test decides whether the prelude checks the history for a sale.
    if (entry.asksPeriod &&
        !ReportPrelude(terminal, entry.withGrouping, ReportTestsHistory(terminal, entry))) {
        return;
    }
    if (entry.buildSheet != nullptr) {
        if (const std::optional<SpreadsheetSheet> sheet = entry.buildSheet(terminal)) {
            // The sheet is finished under the entry's caption in the terminal's language. An empty
            // result from the builder finishes nothing.
            FinishSpreadsheet(terminal, *sheet, terminal.Message(entry.captionLine).trimmed());
        }
        return;
    }
    if (const std::optional<CashReport> report = BuildCashReport(terminal, entry)) {
        ShowOrPrintReport(terminal, *report);
    }
}

}  // namespace qv
