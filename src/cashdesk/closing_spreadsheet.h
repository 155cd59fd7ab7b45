#pragma once

// The closing report of a cash day as a spreadsheet: the day's figures in a bordered table under
// the establishment, the report's name, the cash day and the period; who closed and what the
// drawer took; then the staff and the dishes removed from orders.

#include "platform/spreadsheet.h"

namespace qv {

class Terminal;
struct AListZDen;
struct ClosingRows;

SpreadsheetSheet BuildClosingSpreadsheet(const Terminal& terminal, const AListZDen& day,
                                         const ClosingRows& rows);

}  // namespace qv
