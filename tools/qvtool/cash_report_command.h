#pragma once

#include <QStringList>

namespace qv {

inline constexpr const char* kCashReportCommandUsage =
    "DIR NAME [--from DATE] [--to DATE] [--group days|weeks|months|cashdays|hours|weekdays] "
    "(--pdf OUT.pdf | --xlsx OUT.xlsx | --json)";

// Exit statuses of qvtool report DIR NAME.
inline constexpr int kCashReportExitUsage = 1;    // wrong arguments, unknown report, bad date
inline constexpr int kCashReportExitFolder = 2;   // the folder or its files cannot be used
inline constexpr int kCashReportExitNothing = 3;  // nothing to report in the period
inline constexpr int kCashReportExitOutput = 4;   // the output file cannot be written

// qvtool report DIR NAME: runs a report of the cash desk on the terminal folder DIR without the
// window. NAME is the report's caption on the link bar ("Все заказы", "Простое меню", ...), in the
// terminal's language or in Russian. The period runs from --from (default: the start of the working
// day, as the program starts with) to --to (default: the end of today; a date without a time means
// the end of that day); dates are YYYY-MM-DD or "YYYY-MM-DD hh:mm". --group sets the grouping of
// "Заказы по".
//
// --json prints {"report": NAME, "variables": {...}, "datasets": {name: [rows as objects]}}; a
// spreadsheet report gives one data set "sheet" with a record per written row ("row" and the
// column letters). --pdf lays the report out as the program prints it. --xlsx writes a spreadsheet
// report as the program saves it; a template report is written as a sheet of its first (main)
// data set: a head row of the field names, then one row per record.
int RunCashReportCommand(const QStringList& arguments);

}  // namespace qv
