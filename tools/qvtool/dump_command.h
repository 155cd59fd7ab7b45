#pragma once

#include <QStringList>

namespace qv {

inline constexpr const char* kDumpCommandUsage = "[--secrets] [--as NAME] FILE";

// qvtool dump: prints a local file of a terminal as JSON on standard output. The reader is chosen
// by --as NAME, else by the file's name ("Posl.qv9", "Stol.qv9", "log.qv9", "Istr.qv9", also a
// set-aside copy such as "Stol.qv9.damaged-..."), else by the content: a whole table-state file,
// action log or order history is
// recognised under any name (the data file needs its name). Passwords and card codes are shown as
// "***" unless --secrets is given. Exit status: 0 printed, 1 wrong arguments, a file that cannot be
// read or no reader for it, 2 a damaged file, 3 a file of another program version.
int RunDumpCommand(const QStringList& arguments);

}  // namespace qv
