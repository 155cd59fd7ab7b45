#pragma once

#include <QStringList>

namespace qv {

inline constexpr const char* kDumpCommandUsage = "[--secrets] [--as NAME] FILE";

// qvtool dump: prints a local file of a terminal as JSON on standard output. The reader is chosen
// by the file's name ("Posl.qv9", also a set-aside copy such as "Posl.qv9.damaged-..."), or by
// --as NAME for a file named otherwise. Passwords are shown as "***" unless --secrets is given.
// Exit status: 0 printed, 1 wrong arguments, a file that cannot be read or no reader for its
// name, 2 a damaged file, 3 a file of another program version.
int RunDumpCommand(const QStringList& arguments);

}  // namespace qv
