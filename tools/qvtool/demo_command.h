#pragma once

#include <QStringList>

namespace qv {

inline constexpr const char* kDemoCommandUsage = "[--force] [--history DAYS] [--language INDEX] DIR";

// qvtool demo: writes the data file of a demo establishment (file mode, 25 tables, a menu of six
// dish types, units, modifiers, removal reasons, three staff members, two kitchen stations and a
// few discount-card clients) into the program folder DIR, creating DIR. An existing data file is
// replaced only with --force. With --history DAYS (1..179) it also writes the order history file of
// that many cash days of sales before today (demo/demo_history.h), always the same for the
// same day. With --language INDEX (a built-in language, 0..11) the terminal starts in that language. Exit
// status: 0 written, 1 wrong arguments, an existing data file or a folder or file that cannot be written.
int RunDemoCommand(const QStringList& arguments);

}  // namespace qv
