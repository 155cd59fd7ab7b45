/*
 * Runs the report subcommand of qvtool. ParseRequest turns the arguments into a Request; then the
 * terminal folder is loaded, the named report is found, and the report period is set from the
 * options or from the terminal's stored period. A report with a sheet builder yields a
 * SpreadsheetSheet; any other yields a CashReport. The result goes to stdout as JSON, or to a PDF
 * or XLSX file. The two forms cross over: a sheet becomes a report for JSON, and a report's first
 * table becomes a sheet for XLSX. Each failure prints one stderr line and returns one of the
 * kCashReportExit statuses.
 */
#include "cash_report_command.h"

#include <QDateTime>
#include <QJsonDocument>

#include <cstdio>
#include <memory>
#include <optional>

#include "cashdesk/cash_report_list.h"
#include "cashdesk/report_output.h"
#include "cashdesk/report_period.h"
#include "cashdesk/spreadsheet_output.h"
#include "model/date_time.h"
#include "model/terminal.h"
#include "platform/spreadsheet_report.h"
#include "report/rendered_report.h"
#include "report/report_pdf.h"
#include "storage/local_file_storage.h"
#include "terminal_folder.h"

namespace qv {

namespace {

// None only marks that no output option has been read yet; ParseRequest refuses to finish while it
// is still None.
enum class Output { None, Pdf, Xlsx, Json };

// An empty from, to or grouping means the terminal's stored value is used later. outputPath is set
// only by --pdf and --xlsx, so it stays empty for --json.
struct Request {
    QString folder;
    QString name;
    std::optional<TDateTime> from;
    std::optional<TDateTime> to;
    std::optional<int> grouping;
    Output output = Output::None;
    QString outputPath;
};

// Prefixes the message with "qvtool report:" on stderr and returns the status, so a caller can
// return Fail(...) in one step.
int Fail(int status, const QString& message) {
    std::fprintf(stderr, "qvtool report: %s\n", qPrintable(message));
    return status;
}

// Adds the usage line to the message and always exits with the usage status.
int UsageError(const QString& message) {
    return Fail(
        kCashReportExitUsage,
        QStringLiteral("%1\nusage: qvtool report %2").arg(message, QLatin1String(kCashReportCommandUsage)));
}

// "YYYY-MM-DD" or "YYYY-MM-DD hh:mm" (also with a "T" between); a date alone is the start of the day,
// or with `endOfDay` its last moment.
std::optional<TDateTime> ParseDate(const QString& text, bool endOfDay) {
    const QString trimmed = text.trimmed();
    // The two forms with a time are tried first. A bare date matches neither of them and falls
    // through to the date-only form below.
    for (const char* format : {"yyyy-MM-dd hh:mm", "yyyy-MM-ddThh:mm"}) {
        const QDateTime moment = QDateTime::fromString(trimmed, QLatin1String(format));
        if (moment.isValid()) {
            return FromQDateAndTime(moment.date(), moment.time());
        }
    }
    const QDate date = QDate::fromString(trimmed, QStringLiteral("yyyy-MM-dd"));
    if (!date.isValid()) {
        return std::nullopt;
    }
    // With endOfDay a bare date ends at 23:59:59.999, so "--to" with a date alone takes in the
    // whole of that day. "--from" starts at midnight.
    return endOfDay ? FromQDateAndTime(date, QTime(23, 59, 59, 999)) : FromQDate(date);
}

std::optional<int> ParseGrouping(const QString& text) {
    // Names must match exactly and are case-sensitive. kGroupCashDaysOnly has no name in this
    // table, so it cannot be chosen from the command line.
    const std::pair<const char*, int> groupings[] = {
        {"days", kGroupByDays},         {"weeks", kGroupByWeeks}, {"months", kGroupByMonths},
        {"cashdays", kGroupByCashDays}, {"hours", kGroupByHours}, {"weekdays", kGroupByWeekdays},
    };
    for (const auto& [name, value] : groupings) {
        if (text == QLatin1String(name)) {
            return value;
        }
    }
    return std::nullopt;
}

// Reads the arguments into `request`; an empty text when they make sense, else what is wrong.
QString ParseRequest(const QStringList& arguments, Request& request) {
    // The first two arguments are always the folder and the report name; options are read from
    // index 2 on.
    if (arguments.size() < 2) {
        return QStringLiteral("a terminal folder and a report name are needed");
    }
    request.folder = arguments[0];
    request.name = arguments[1];
    for (qsizetype k = 2; k < arguments.size(); ++k) {
        const QString& option = arguments[k];
        // --json is the only option that takes no value, so it is handled before the check that a
        // value follows.
        if (option == u"--json") {
            if (request.output != Output::None) {
                return QStringLiteral("give one of --pdf, --xlsx and --json");
            }
            request.output = Output::Json;
            continue;
        }
        // For example, "--pdf" as the last argument returns "--pdf needs a value".
        if (k + 1 >= arguments.size()) {
            return QStringLiteral("%1 needs a value").arg(option);
        }
        // The pre-increment consumes the value, so the loop does not read it again as an option.
        const QString value = arguments[++k];
        if (option == u"--from" || option == u"--to") {
            const bool to = option == u"--to";
            // "--to" is parsed as the end of its day and "--from" as the start. A repeated option
            // overwrites the earlier value.
            const std::optional<TDateTime> date = ParseDate(value, to);
            if (!date) {
                return QStringLiteral("%1 \"%2\" is not a date (YYYY-MM-DD or \"YYYY-MM-DD hh:mm\")")
                    .arg(option, value);
            }
            (to ? request.to : request.from) = date;
        } else if (option == u"--group") {
            // A name that is not in the table leaves grouping empty, and that empty value is what
            // rejects it.
            request.grouping = ParseGrouping(value);
            if (!request.grouping) {
                return QStringLiteral(
                           "--group takes days, weeks, months, cashdays, hours or weekdays, not \"%1\"")
                    .arg(value);
            }
        } else if (option == u"--pdf" || option == u"--xlsx") {
            // Any two of --pdf, --xlsx and --json together are refused, in whichever order they
            // are given.
            if (request.output != Output::None) {
                return QStringLiteral("give one of --pdf, --xlsx and --json");
            }
            request.output = option == u"--pdf" ? Output::Pdf : Output::Xlsx;
            request.outputPath = value;
        } else {
            return QStringLiteral("unknown option %1").arg(option);
        }
    }
    // An output choice is required; options alone, such as only --from, are not enough.
    if (request.output == Output::None) {
        return QStringLiteral("give one of --pdf OUT.pdf, --xlsx OUT.xlsx and --json");
    }
    // The empty text signals that the request is usable.
    return {};
}

// Lists every report caption, indented by two spaces and one per line, for the message about an
// unknown report name.
QString ReportNames(const Terminal& terminal) {
    QStringList names;
    for (const CashReportEntry& entry : CashReportEntries()) {
        names << QStringLiteral("  ") + terminal.Message(entry.captionLine).trimmed();
    }
    return names.join(u'\n');
}

QString PeriodText(const Terminal& terminal) {
    const QString format = QStringLiteral("yyyy-MM-dd hh:mm");
    // Reads the terminal's stored period fields and shows them to the minute.
    return ToQDateTime(terminal.cash.ReportPeriodFrom).toString(format) + QStringLiteral(" - ") +
           ToQDateTime(terminal.cash.ReportPeriodTo).toString(format);
}

// The column part of a cell name: 1 → "A", 28 → "AB".
QString ColumnLetters(int column) {
    // CellName for row 1 gives, for example, "AB1". chopped(1) drops the single row digit, which
    // is always one character because the row is fixed at 1.
    return CellName({1, column}).chopped(1);
}

// A sheet as a report's data: one data set "sheet" with a record per row that holds a text.
CashReport SheetAsReport(const QString& title, const SpreadsheetSheet& sheet) {
    CashReport report;
    report.title = title;
    int lastColumn = 0;
    // The highest used column is found first, so every record shares one field list: "row"
    // followed by A up to that column.
    for (const auto& [address, cell] : sheet.cells()) {
        lastColumn = std::max(lastColumn, address.column);
    }
    QStringList fields{QStringLiteral("row")};
    for (int column = 1; column <= lastColumn; ++column) {
        fields << ColumnLetters(column);
    }
    ReportTable& table = report.AddTable(QStringLiteral("sheet"), fields);
    int shownRow = 0;
    // A new record starts each time the row changes. This needs the cells of one row to come
    // together in cells()' order. Because shownRow starts at 0, the first row that has text always
    // opens a record.
    for (const auto& [address, cell] : sheet.cells()) {
        // Cells without text are skipped, so a row holding no text produces no record.
        if (cell.text.isEmpty()) {
            continue;
        }
        if (address.row != shownRow) {
            shownRow = address.row;
            table.Add({QString::number(address.row)});
        }
        // Field 0 is "row", so the column number is used directly as the field index: column 1 (A)
        // goes to index 1.
        table.rows.back()[address.column] = cell.text;
    }
    return report;
}

// A template report as a sheet: its main data set, field names in a bold head row.
SpreadsheetSheet MainDataSetSheet(const ReportTable& table) {
    // Row 1 holds the field names, bold and bordered, and record r goes to sheet row r + 2. Field
    // f goes to column f + 1, and every column gets width 14.
    SpreadsheetSheet sheet;
    sheet.name = UsableSheetName(table.name);
    CellStyle head;
    head.bold = true;
    head.border = true;
    CellStyle text;
    text.textFormat = true;  // the report's texts stay as the report shows them
    for (int field = 0; field < table.fields.size(); ++field) {
        sheet.SetCell({1, field + 1}, table.fields[field], head);
        sheet.SetColumnWidth(field + 1, 14);
    }
    for (int row = 0; row < table.Count(); ++row) {
        for (int field = 0; field < table.fields.size(); ++field) {
            // value(field) gives an empty text for a record shorter than the field list.
            sheet.SetCell({row + 2, field + 1}, table.rows[static_cast<std::size_t>(row)].value(field), text);
        }
    }
    return sheet;
}

int PrintJson(const CashReport& report) {
    // Writes indented JSON to stdout; this path always returns 0.
    std::fputs(QJsonDocument(ReportJson(report)).toJson(QJsonDocument::Indented).constData(), stdout);
    return 0;
}

int WritePdf(const RenderedReport& rendered, const Request& request, const QString& title) {
    const QString error = WriteReportPdf(rendered, request.outputPath, title);
    if (!error.isEmpty()) {
        return Fail(kCashReportExitOutput, error);
    }
    std::printf("%s: %d page(s)\n", qPrintable(request.outputPath), rendered.PageCount());
    return 0;
}

int WriteSheet(const SpreadsheetSheet& sheet, const Request& request) {
    QString error;
    if (!WriteXlsx(sheet, request.outputPath, &error)) {
        return Fail(kCashReportExitOutput, error);
    }
    // The count is the row of the last cell in cells()' order, and it includes the head row. For
    // example, a head plus three records gives 4.
    const int rows = sheet.cells().empty() ? 0 : sheet.cells().rbegin()->first.row;
    std::printf("%s: %d row(s)\n", qPrintable(request.outputPath), rows);
    return 0;
}

int OutputSheet(const QString& title, const SpreadsheetSheet& built, const Request& request) {
    // The margins are added before the switch, so JSON, PDF and XLSX all come from the same
    // adjusted sheet.
    const SpreadsheetSheet sheet = WithReportPageMargins(built);
    switch (request.output) {
        case Output::Json:
            return PrintJson(SheetAsReport(title, sheet));
        case Output::Pdf:
            return WritePdf(*RenderSpreadsheet(sheet), request, title);
        case Output::Xlsx:
        // None cannot reach this point because ParseRequest rejects it; it falls through to the
        // XLSX write together with Xlsx.
        case Output::None:
            break;
    }
    return WriteSheet(sheet, request);
}

int OutputReport(const Terminal& terminal, const CashReport& report, const Request& request) {
    switch (request.output) {
        case Output::Json:
            return PrintJson(report);
        case Output::Pdf:
            return WritePdf(*RenderCashReport(terminal, report), request, report.title);
        case Output::Xlsx:
        case Output::None:
            break;
    }
    // Only the first table is written for XLSX; a report with no tables fails with the output
    // status.
    if (report.tables.empty()) {
        return Fail(kCashReportExitOutput, QStringLiteral("%1 has no data set to write").arg(report.title));
    }
    return WriteSheet(MainDataSetSheet(report.tables.front()), request);
}

}  // namespace

int RunCashReportCommand(const QStringList& arguments) {
    Request request;
    // The arguments are checked before the folder is touched, so a usage error never loads
    // anything.
    if (const QString problem = ParseRequest(arguments, request); !problem.isEmpty()) {
        return UsageError(problem);
    }
    // The reports read the folder's history as the program's files keep it; nothing is booked, so
    // nothing is written.
    LocalFileStorage storage;
    Terminal terminal;
    QString error;
    if (!LoadTerminalFolder(request.folder, terminal, error)) {
        return Fail(kCashReportExitFolder, error);
    }
    // Storage is connected only after the folder has loaded successfully.
    terminal.services.ConnectStorage(&storage);
    const CashReportEntry* entry = FindCashReport(terminal, request.name);
    if (entry == nullptr) {
        return Fail(kCashReportExitUsage, QStringLiteral("there is no report \"%1\"; the reports are:\n%2")
                                              .arg(request.name, ReportNames(terminal)));
    }
    const QString title = terminal.Message(entry->captionLine).trimmed();

    ReportPeriodChoice period;
    // An option that was not given falls back to the period and grouping stored in the terminal's
    // cash data.
    period.from = request.from.value_or(terminal.cash.ReportPeriodFrom);
    period.to = request.to.value_or(terminal.cash.ReportPeriodTo);
    period.grouping = request.grouping.value_or(terminal.cash.PeriodGrouping);
    // The check runs after the fallbacks, so a --to earlier than the stored start is also refused.
    if (period.to < period.from) {
        return UsageError(QStringLiteral("the period ends before it starts"));
    }
    // The period is applied before either kind of report is built, and both builders read it from
    // the terminal.
    ApplyReportPeriod(terminal, period);

    // Sheet reports skip the history check and report "nothing to report" only when the builder
    // returns no sheet.
    if (entry->buildSheet != nullptr) {
        const std::optional<SpreadsheetSheet> sheet = entry->buildSheet(terminal);
        if (!sheet) {
            return Fail(kCashReportExitNothing, QStringLiteral("%1: nothing to report").arg(title));
        }
        return OutputSheet(title, *sheet, request);
    }
    // Only reports that ask for a period and test the history can stop early with "no sale"; all
    // others go straight to building.
    if (entry->asksPeriod && ReportTestsHistory(terminal, *entry) &&
        !HistoryHasOrderInPeriod(terminal, terminal.cash.ChosenPeriod())) {
        return Fail(kCashReportExitNothing,
                    QStringLiteral("%1: no sale in the period %2").arg(title, PeriodText(terminal)));
    }
    // An empty result also ends with the nothing status, and the message names the period.
    const std::optional<CashReport> report = BuildCashReport(terminal, *entry);
    if (!report) {
        return Fail(
            kCashReportExitNothing,
            QStringLiteral("%1: nothing to report in the period %2").arg(title, PeriodText(terminal)));
    }
    return OutputReport(terminal, *report, request);
}

}  // namespace qv
