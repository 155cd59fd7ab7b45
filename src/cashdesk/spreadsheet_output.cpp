/*
 * Saves a cash-desk spreadsheet as an .xlsx file in a folder under the user's documents, then
 * opens or prints it. FinishSpreadsheet is the usual entry. It adds the current moment to the base
 * name, applies the page margins, and saves through SaveInReportFolder. Only a successful save
 * reaches ShowSavedSpreadsheet. A failed save is logged and the person is warned. A refused print
 * is logged and goes to the preview.
 */
#include "cashdesk/spreadsheet_output.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "i18n/message_lines.h"
#include "model/clock.h"
#include "model/date_time.h"
#include "model/services.h"
#include "model/startup_rules.h"
#include "model/terminal.h"
#include "platform/spreadsheet_report.h"
#include "ports/report_printer.h"
#include "report/rendered_report.h"

namespace qv {

namespace {

constexpr double kTopMarginPt = 71;
constexpr double kBottomMarginPt = 71;
constexpr double kRightMarginPt = 12;
constexpr char16_t kForbiddenInFileName[] = u"/\\:*?\"<>|";

QString DocumentsFolder() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return documents.isEmpty() ? QDir::homePath() : documents;
}

// The report folder, created when missing; a new folder also gets a link on the desktop, so the
// person finds the reports there. False when the folder cannot be made.
bool MakeReportFolder(const QString& folder) {
    // An existing folder returns at once, so only the call that creates the folder makes the
    // desktop link.
    if (QFileInfo(folder).isDir()) {
        return true;
    }
    if (!QDir().mkpath(folder)) {
        return false;
    }
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    // A folder that already lies directly on the desktop gets no link, because the link would take
    // that folder's own name.
    if (!desktop.isEmpty() && QFileInfo(desktop).isDir() &&
        QDir::cleanPath(desktop) != QDir::cleanPath(QFileInfo(folder).absolutePath())) {
        const QString link = QDir(desktop).filePath(QFileInfo(folder).fileName());
        // An existing file or link of that name is left alone. A failed link is only logged, and
        // the folder still counts as made.
        if (!QFileInfo(link).exists() && !QFileInfo(link).isSymLink() && !QFile::link(folder, link)) {
            qWarning("No link to the report folder on the desktop: %s", qPrintable(link));
        }
    }
    return true;
}

// A file of the folder not yet taken: a report made twice within a second keeps both files.
QString FreeFilePath(const QDir& folder, const QString& name) {
    QString path = folder.filePath(name + QStringLiteral(".xlsx"));
    // Both checks are needed because exists() is false for a dangling link. With "X.xlsx" and "X
    // (2).xlsx" taken, the result is "X (3).xlsx".
    for (int copy = 2; QFileInfo(path).exists() || QFileInfo(path).isSymLink(); ++copy) {
        path = folder.filePath(QStringLiteral("%1 (%2).xlsx").arg(name).arg(copy));
    }
    return path;
}

// The sheet on paper through the report engine; the preview when the printer does not take it.
void PrintSpreadsheet(Terminal& terminal, const SpreadsheetSheet& sheet, const QString& title) {
    const std::shared_ptr<const RenderedReport> rendered = RenderSpreadsheet(sheet);
    const PrintJob job{terminal.settings.ReportPrinter.trimmed(), title, QString(), 1};
    const PrintOutcome outcome = terminal.services.printer().Print(*rendered, job);
    if (outcome.accepted) {
        return;
    }
    qWarning("Spreadsheet \"%s\" not printed: %s", qPrintable(title), qPrintable(outcome.reason));
    terminal.reportOutput().ShowReport(rendered, title);
}

}  // namespace

CellStyle ReportCellStyle(const QString& fontName, const ReportCellFormat& format) {
    CellStyle style;
    style.bold = format.bold;
    style.size = format.size;
    style.fontName = fontName;
    style.horizontal = format.horizontal;
    // Vertical alignment is always centred, since ReportCellFormat has no field for it.
    style.vertical = VerticalAlignment::Center;
    style.wrap = format.wrap;
    style.textFormat = format.textFormat;
    return style;
}

SpreadsheetSheet WithReportPageMargins(SpreadsheetSheet sheet) {
    sheet.margins.top = kTopMarginPt;
    sheet.margins.bottom = kBottomMarginPt;
    sheet.margins.right = kRightMarginPt;
    return sheet;
}

QString UsableFileName(const QString& name) {
    QString usable;
    usable.reserve(name.size());
    for (const QChar c : name) {
        // Each control character and each listed character becomes '_', so "A/B: 1" gives "A_B_
        // 1".
        const bool forbidden =
            c.category() == QChar::Other_Control || QStringView(kForbiddenInFileName).contains(c);
        usable += forbidden ? QChar(u'_') : c;
    }
    usable = usable.trimmed();
    // Leading dots go after the trim, so "..report" gives "report", and a name made only of dots
    // ends as "_".
    while (usable.startsWith(u'.')) {
        usable.remove(0, 1);
    }
    return usable.isEmpty() ? QStringLiteral("_") : usable;
}

QString ReportFolderPath(const Terminal& terminal) {
    const QString name =
        UsableFileName(terminal.Message(kMsgCashClosing) + u' ' + QString::fromLatin1(kApplicationTitle));
    return QDir(DocumentsFolder()).filePath(name);
}

std::optional<QString> SaveInReportFolder(Terminal& terminal, const SpreadsheetSheet& sheet,
                                          const QString& fileName) {
    const QString folder = ReportFolderPath(terminal);
    QString error;
    if (!MakeReportFolder(folder)) {
        error = QStringLiteral("the folder cannot be created");
    } else {
        // The file takes the cleaned name, while the log line keeps the name as it was given.
        const QString path = FreeFilePath(QDir(folder), UsableFileName(fileName));
        if (WriteXlsx(sheet, path, &error)) {
            return path;
        }
    }
    qWarning("Spreadsheet \"%s\" not saved in %s: %s", qPrintable(fileName), qPrintable(folder),
             qPrintable(error));
    ShowWarning(terminal, terminal.Message(kMsgReportFileNotSaved) + u'\n' + folder);
    return std::nullopt;
}

void ShowSavedSpreadsheet(Terminal& terminal, const SpreadsheetSheet& sheet, const QString& path,
                          const QString& title) {
    // With reports to the screen the saved file is opened. Otherwise the in-memory `sheet` is
    // printed, not the saved file.
    if (terminal.settings.ReportsToScreen) {
        terminal.reportOutput().OpenDocument(path);
    } else {
        PrintSpreadsheet(terminal, sheet, title);
    }
    if (terminal.settings.IspolZvuk) {
        terminal.prompts().Beep(MessageKind::Information);
    }
}

bool FinishSpreadsheet(Terminal& terminal, const SpreadsheetSheet& sheet, const QString& baseName) {
    // The time uses dots, because UsableFileName would turn ':' into '_'.
    const QString stamp = ToQDateTime(CurrentTime(terminal)).toString(QStringLiteral("yyyy-MM-dd hh.mm.ss"));
    const SpreadsheetSheet finished = WithReportPageMargins(sheet);
    const std::optional<QString> path = SaveInReportFolder(terminal, finished, baseName + u' ' + stamp);
    if (path) {
        ShowSavedSpreadsheet(terminal, finished, *path, baseName);
    }
    return path.has_value();
}

}  // namespace qv
