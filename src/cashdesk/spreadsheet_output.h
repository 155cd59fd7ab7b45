#pragma once

// A finished spreadsheet of the cash desk: saved in the report folder, then opened with the
// desktop's application for .xlsx (reports to the screen) or printed through the report engine on
// the report printer.

#include <QString>

#include "platform/spreadsheet.h"

namespace qv {

class Terminal;

// Saves `sheet` as `baseName`.xlsx in the report folder and shows or prints it. False when it
// could not be saved (the person has been told why).
bool FinishSpreadsheet(Terminal& terminal, const SpreadsheetSheet& sheet, const QString& baseName);

}  // namespace qv
