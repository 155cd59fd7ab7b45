#pragma once

#include <QStringList>

namespace qv {

inline constexpr const char* kReportCommandUsage =
    "DIR NAME [--from DATE] [--to DATE] [--group days|weeks|months|cashdays|hours|weekdays] "
    "(--pdf OUT.pdf | --xlsx OUT.xlsx | --json)\n"
    "   or: qvtool report render TEMPLATE [--vars FILE.json] [--data NAME=FILE.json ...] [--foto DIR] "
    "--pdf OUT.pdf";

// qvtool report DIR NAME: a report of the cash desk on a terminal folder (cash_report_command.h).
//
// qvtool report render: lays out a report template (a .qvr file, or builtin:NAME for one shipped with
// the program) with the variables of a JSON object (name -> text) and the data sets of JSON arrays of
// rows (each an object of field name -> text), and writes it as a PDF file. Pictures named "foto:..."
// come from DIR (default: the foto folder beside the template). Exit status: 0 written, 1 wrong
// arguments, an unreadable data file or a PDF that cannot be written, 2 a template that cannot be read
// (its file and line are printed).
int RunReportCommand(const QStringList& arguments);

}  // namespace qv
