#pragma once

// Where a terminal keeps what outlives the program: its settings and (in file mode) catalogue,
// the open orders of its tables, and the order history. File mode keeps them in local files;
// database mode implements the same operations over the shared database.
//
// Each operation handles its own failures: what the person must know is told through the
// terminal's prompts, what support needs goes to the log.

namespace qv {

class Terminal;

class Storage {
  public:
    virtual ~Storage() = default;

    // Settings and, in file mode, the catalogue, into the terminal.
    virtual void LoadData(Terminal& terminal) = 0;
    // Saves the settings and (in file mode) the catalogue now; with `writeLogEntry` the save is
    // logged. Returns whether they were saved.
    virtual bool SaveData(Terminal& terminal, bool writeLogEntry = false) = 0;

    // The open orders of the tables (and the kept cash drawer), into the terminal.
    virtual void LoadTableState(Terminal& terminal) = 0;
    // Saves them when the terminal asks for it (`TableStateDirty`). `refreshCycleRunning` tells
    // database mode whether its refresh cycle runs.
    virtual void SaveTableState(Terminal& terminal, bool refreshCycleRunning) = 0;

    // Saves the order history (paid orders and cash movements, removed dishes, closed cash days,
    // the time sheet, returns) where it is kept; elsewhere nothing is written.
    virtual void SaveHistory(Terminal& terminal) = 0;
    // Replaces those lists with the kept history, aged; nothing happens where none is kept.
    virtual void LoadHistory(Terminal& terminal) = 0;

    // Waits until every write handed over so far is done.
    virtual void Flush() = 0;
};

}  // namespace qv
