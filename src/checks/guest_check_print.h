#pragma once

// Printing the guest's check of an order on the client printers.

#include <QString>

#include "model/records.h"

namespace qv {

class Terminal;

// Fills the guest's check of `order` (table `tableIndex`) from the order's template, the hall check or,
// for a delivery, the delivery check: the amounts carry the currency unit `CurrencyName`, the closing
// line is `CheckFooterText`, `title` heads it (empty: the plain bill title). With `print` the check
// goes to the client printer (`CheckBox_COb`, `PrinterClient`) in `SpinEdit_KolCopChek` copies, then
// to the client duplicate printer (`CheckBox_COb2`, `PrinterClient2`), then the pause
// `SpinEdit_PausMChek` passes when above 50 ms; once a printer took it the order is marked printed
// (`BPChek`, `BPChekR`). A printer that refused is told once with its name. Returns the amount to pay;
// with no copies of the client check and without `force` nothing is done and 0 is returned.
Real FillCheckReport(Terminal& terminal, AListStol& order, int tableIndex, bool print, bool force,
                     const QString& title);

// The same, telling also whether a client printer took the check (never without `print`).
struct GuestCheckOutcome {
    Real toPay = 0;
    bool printed = false;
};
GuestCheckOutcome FillAndPrintCheck(Terminal& terminal, AListStol& order, int tableIndex, bool print,
                                    bool force, const QString& title);

}  // namespace qv
