#pragma once

#include <QString>

namespace qv {

class Terminal;

// Loads a terminal's program folder as the program does at start — the settings and catalogue,
// the language they name, the open orders and cash drawer, the order history (aged as at start)
// and the report period of the working day — without changing a file of it: a damaged or foreign
// file is a problem to report, not a file to set aside, since the terminal itself may be running.
// False with the reason in `error` when the folder or its data file cannot be used.
bool LoadTerminalFolder(const QString& folder, Terminal& terminal, QString& error);

}  // namespace qv
