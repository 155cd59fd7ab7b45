#include "cashdesk/spreadsheet_output.h"

#include "model/terminal.h"

namespace qv {

// Filled in by the spreadsheet output's own change.
bool FinishSpreadsheet(Terminal&, const SpreadsheetSheet&, const QString&) {
    return false;
}

}  // namespace qv
