#pragma once

// What a terminal loads while its main window is being created, in this order: temporary files a
// cut-off run left behind are removed, the settings and catalogue are loaded (the on-screen
// keyboard window is then kept on the screen), the next local dish id and the current staff member
// are set, the report period starts at the beginning of the working day, the open orders and the
// cash drawer are loaded, then the order history, the lists take their fixed shape, table 0 and the check it
// shows become current, the kitchen-screen roles are split into their flags, the check counter is taken from
// the orders when it is set automatically, and in file mode the kitchen options that need the
// database are switched off. No window is needed: the window applies the result.

#include <QSize>
#include <functional>

namespace qv {

class Terminal;

struct StartupLoadOptions {
    // The screen the on-screen keyboard window must fit on. Invalid: its place is kept as read.
    QSize screenSize;
    // Runs right after the data are loaded when they brought another language (index or language
    // file) than the terminal had, before the orders are read, so that what follows is told in it.
    std::function<void()> applyLanguage;
    // Runs right after the settings are read: connects the storage of the data mode they name
    // (catalogue store, order book, sales ledger). Unset: what is connected stays.
    std::function<void()> connectStorage;
};

struct StartupLoadResult {
    // The data brought another language than the terminal had before the load.
    bool languageChanged = false;
    // Temporary files of interrupted rewrites that were removed from the program folder.
    int leftoverTemporariesRemoved = 0;
};

// Loads through the terminal's storage ports (settings file, catalogue store, order book, sales
// ledger), which are connected first. Only while no other copy of the program works in the
// terminal's folder (the single-instance lock is held): a temporary file there is then a leftover.
StartupLoadResult LoadTerminalAtStartup(Terminal& terminal, const StartupLoadOptions& options = {});

}  // namespace qv
