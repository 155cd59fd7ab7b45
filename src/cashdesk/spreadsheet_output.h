#pragma once

// A finished spreadsheet of the cash desk: saved in the report folder, then opened with the
// desktop's application for .xlsx (reports to the screen) or printed through the report engine on
// the report printer.

#include <QString>

#include <optional>

#include "platform/spreadsheet.h"

namespace qv {

class Terminal;

// The style the cash desk writes its cells in: the report font, centred vertically.
struct ReportCellFormat {
    HorizontalAlignment horizontal = HorizontalAlignment::General;
    double size = 11;
    bool bold = false;
    bool wrap = false;
    bool textFormat = false;
};
CellStyle ReportCellStyle(const QString& fontName, const ReportCellFormat& format);

// The sheet with the page margins every spreadsheet of the cash desk is saved and printed with:
// top and bottom 71 points, right 12, left as in a new workbook.
SpreadsheetSheet WithReportPageMargins(SpreadsheetSheet sheet);

// A name that stays one file name inside its folder: the characters a file name cannot hold
// (/ \ : * ? " < > | and control characters) become "_", blanks at either end and leading dots
// are dropped, and an empty result becomes "_".
QString UsableFileName(const QString& name);

// The folder the cash desk saves its spreadsheets in: a folder named after message 136 and the
// program in the user's documents folder.
QString ReportFolderPath(const Terminal& terminal);

// Saves `sheet` as `fileName`.xlsx in the report folder (made when missing), never over a file
// already there: the next free name gets " (2)", " (3)" ... The saved file's path, or nothing when
// it could not be saved (the person has been told why).
std::optional<QString> SaveInReportFolder(Terminal& terminal, const SpreadsheetSheet& sheet,
                                          const QString& fileName);

// The saved workbook opened with the desktop's application (reports to the screen), or `sheet`
// printed on the report printer.
void ShowSavedSpreadsheet(Terminal& terminal, const SpreadsheetSheet& sheet, const QString& path,
                          const QString& title);

// Saves `sheet` with the report page margins as `baseName` and the moment in the report folder and
// shows or prints it. False when it could not be saved (the person has been told why).
bool FinishSpreadsheet(Terminal& terminal, const SpreadsheetSheet& sheet, const QString& baseName);

}  // namespace qv
