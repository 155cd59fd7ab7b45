#pragma once

// What the cash desk did, kept for the reports and for the next run: payments and cash movements
// booked into the drawer, the drawer emptied, closed cash days, removed dishes, the history
// cleared. The rules change the terminal's lists in memory and then say here what happened; the
// ledger keeps it where the data mode keeps it.

#include <vector>

namespace qv {

class Terminal;
struct AListKas;
struct AListUdalBl;
struct AListVozvBl;
struct AListZDen;

// The period a report or a closed day covers, both ends included, as day numbers. With
// `allTerminals` the records of every terminal of the shared database count, not only this one's.
struct ReportPeriod {
    double from = 0;
    double to = 0;
    bool allTerminals = false;

    bool Contains(double when) const { return when >= from && when <= to; }
};

// Every moment the ledger holds.
inline constexpr ReportPeriod kWholeHistory{-1e300, 1e300, false};

class SalesLedger {
  public:
    virtual ~SalesLedger() = default;

    // A paid check entered the cash drawer as `entry` (its history copy, where a history is kept,
    // is the last one of the history list). What the payment changed beside it (card figures,
    // stock, the check counter) is kept with it.
    virtual void BookPayment(Terminal& terminal, const AListKas& entry) = 0;
    // Cash was put into or taken out of the drawer (`movement`, the drawer's last entry).
    virtual void BookCashMovement(Terminal& terminal, const AListKas& movement) = 0;
    // The drawer was emptied by hand.
    virtual void DrawerEmptied(Terminal& terminal) = 0;
    // The cash day `day` was closed: it is the last closed day, the drawer is empty, and the check
    // counter may have started again. The day is kept before the emptied drawer is.
    virtual void BookClosedDay(Terminal& terminal, const AListZDen& day) = 0;
    // A removed dish was recorded (the last of the removed-dish list).
    virtual void BookRemovedDish(Terminal& terminal, const AListUdalBl& removed) = 0;
    // The order history, removed dishes and closed days were cleared.
    virtual void HistoryCleared(Terminal& terminal) = 0;

    // What the ledger holds of a period, oldest first: the paid checks and cash movements booked
    // in it (by their moment `Dat`), the dishes removed in it (`DatUdl`), the cash days whose cash
    // date (`KasDen`) lies in it, and the returns dated in it.
    virtual std::vector<const AListKas*> DrawerHistory(const Terminal& terminal,
                                                       const ReportPeriod& period) = 0;
    virtual std::vector<const AListUdalBl*> RemovedDishes(const Terminal& terminal,
                                                          const ReportPeriod& period) = 0;
    virtual std::vector<const AListZDen*> ClosedDays(const Terminal& terminal,
                                                     const ReportPeriod& period) = 0;
    virtual std::vector<const AListVozvBl*> Returns(const Terminal& terminal, const ReportPeriod& period) = 0;

    // The history kept from earlier runs (paid checks, cash movements, removed dishes, closed
    // days, time sheet, returns) into the terminal, at start.
    virtual void LoadHistory(Terminal& terminal) = 0;
    // Waits until every write handed over so far is done.
    virtual void Flush() = 0;
};

}  // namespace qv
