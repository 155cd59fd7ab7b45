/*
 * Produces the closing report of a closed cash day in the form the settings choose, and finds a
 * past day to produce it again. Both forms start from the same collected rows. The template form
 * is shown or printed at once. The spreadsheet form is saved in the report folder and then shown.
 */
#include "cashdesk/closing_output.h"

#include "cashdesk/cash_day_record.h"
#include "cashdesk/closing_report.h"
#include "cashdesk/closing_rows.h"
#include "cashdesk/closing_spreadsheet.h"
#include "cashdesk/report_output.h"
#include "cashdesk/spreadsheet_output.h"
#include "i18n/message_lines.h"
#include "model/data_mode_policy.h"
#include "model/date_time.h"
#include "model/terminal.h"
#include "ports/program_folder_file.h"

namespace qv {

QString ClosingReportFileName(const Terminal& terminal, const AListZDen& day, bool reprint) {
    // The name is the catalogue title followed by the cash date. A reprint appends "_copy".
    QString name = terminal.Message(kMsgCashDayClosingTitle).trimmed() + u' ' + CashDateText(day.KasDen);
    if (reprint) {
        name += QStringLiteral("_copy");
    }
    return name;
}

std::optional<QString> ProduceClosingReport(Terminal& terminal, const AListZDen& day, bool reprint) {
    const Settings& s = terminal.settings;
    const ClosingRows rows = CollectClosingRows(terminal, day);
    // Any non-zero radio choice selects the template form; 0 selects the spreadsheet.
    if (s.RadioBox_ZK2 != 0) {
        CashReport report = BuildClosingTemplateReport(terminal, day, rows);
        // A template file named in the settings is resolved against the program folder. An empty
        // setting leaves templateFile empty.
        if (!s.EditF_ZK.trimmed().isEmpty()) {
            report.templateFile = ProgramFolderFilePath(s.EditF_ZK.trimmed(), terminal.Paths.ProgramFolder);
        }
        ShowOrPrintReport(terminal, report);
        // The template form returns nothing, so there is no saved file to pass on.
        return std::nullopt;
    }
    const SpreadsheetSheet sheet = BuildClosingSpreadsheet(terminal, day, rows);
    const std::optional<QString> path =
        SaveInReportFolder(terminal, sheet, ClosingReportFileName(terminal, day, reprint));
    if (path) {
        ShowSavedSpreadsheet(terminal, sheet, *path, terminal.Message(kMsgBalanceReport));
    }
    return path;
}

bool ShowClosedDayReport(Terminal& terminal, const QDate& cashDate, int shift) {
    const AListZDen* found = nullptr;
    // Closed days are searched only where the history is kept locally. Otherwise found stays null
    // and the warning follows.
    if (HistoryKeptLocally(terminal.settings)) {
        const double date = FromQDate(cashDate);
        for (const AListZDen* day :
             terminal.services.ledger().ClosedDays(terminal, ReportPeriod{date, date})) {
            // If several closed days share that date and shift, the last one listed wins.
            if (day->Smena == shift) {
                found = day;
            }
        }
    }
    if (found == nullptr) {
        ShowWarning(terminal, terminal.Message(kMsgNoSuchCashDay), MessageKind::Information);
        return false;
    }
    // The reprint flag gives the saved file the "_copy" suffix.
    ProduceClosingReport(terminal, *found, true);
    return true;
}

}  // namespace qv
