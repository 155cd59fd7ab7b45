#pragma once

// Where the open checks of the tables are kept between commands and between runs. A check changed
// in memory is marked for writing (MarkOrderChanged); the order book writes the marked checks
// when it is asked to, and is told when a check is billed, paid or deleted.

namespace qv {

class Terminal;
struct AListKas;

class OrderBook {
  public:
    virtual ~OrderBook() = default;

    // The open checks of the tables into the terminal, at start (with the cash drawer, where the
    // drawer is kept beside them).
    virtual void LoadOpenChecks(Terminal& terminal) = 0;
    // Writes what changed since the last write, when anything did: the periodic write.
    virtual void WriteChangedChecks(Terminal& terminal) = 0;
    // Writes every check now, changed or not: the settings were applied, the program closes.
    virtual void WriteAllChecks(Terminal& terminal) = 0;
    // A bill shows only what the book holds: the check is written before its bill is printed.
    // False when it could not be written, and then no bill is printed.
    virtual bool WriteBeforeBill(Terminal& terminal, int tableIndex, int checkIndex) = 0;
    // The check's bill was printed: the check, numbered and billed, is kept now.
    virtual void CheckBilled(Terminal& terminal, int tableIndex, int checkIndex) = 0;
    // The check was paid: its lines left the table for the cash drawer (`entry`), in one write.
    virtual void ClosePaidCheck(Terminal& terminal, int tableIndex, int checkIndex,
                                const AListKas& entry) = 0;
    // The check was deleted whole.
    virtual void CloseDeletedCheck(Terminal& terminal, int tableIndex, int checkIndex) = 0;
    // Waits until every write handed over so far is done.
    virtual void Flush() = 0;
};

}  // namespace qv
