#pragma once

// The closing report of a closed cash day, made at the closing and again on request: as a
// spreadsheet saved in the report folder, or laid out by its template, then shown or printed.

#include <QDate>
#include <QString>

#include <optional>

namespace qv {

class Terminal;
struct AListZDen;

// "Закрытие кассового дня 15.03.2023", with "_copy" for a report made again.
QString ClosingReportFileName(const Terminal& terminal, const AListZDen& day, bool reprint);

// The report of `day` over the report period, in the form the settings choose. Returns the saved
// spreadsheet's path; nothing for the template form or when the spreadsheet could not be saved (the
// person has been told why). A report made again never replaces a file already there.
std::optional<QString> ProduceClosingReport(Terminal& terminal, const AListZDen& day, bool reprint);

// A past day's report again: the closed day of that cash date and shift over its own period. False,
// with message 513 shown, when there is no such day (always in database mode, where closed days are
// not kept here).
bool ShowClosedDayReport(Terminal& terminal, const QDate& cashDate, int shift);

}  // namespace qv
