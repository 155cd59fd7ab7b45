#pragma once

// What the guest's check of an order is filled with: its print lines, the figures of the order as
// report variables, and which footer lines of the check's template are shown.

#include <QString>

#include "model/records.h"
#include "report/report_data.h"

namespace qv {

class Terminal;

// How the check is asked for.
struct GuestCheckRequest {
    int tableIndex = 0;       // the order's table: its number or name and its note
    QString title{};          // "TipSchet"; empty for the plain bill title "Счёт №"
    bool force = false;       // fill even when no client copy is printed
    bool forListing = false;  // the check listing: the stored charge, the table number given
    int listingTable = 0;     // the table number the listing shows
    QString currencyUnit{};   // put after every amount with `CheckBox_Dob_DE`
    QString closingLine{};    // "poslednya_nadpis"
};

// Rebuilds `terminal.cash.SalesLineList` with one print line per order line and fills `data`: the
// head, the sums (S1 at prices, S2 after the discounts, the discount, the advance, the service
// charge, cash and change), the data set `frxUserDataSet_Chek` and the shown footer lines (`Memo18`
// discount, `Memo19` card, `Memo23` advance, `Memo9` service, `Memo16` cash, `Memo24` change,
// `Footer1`). Returns the amount to pay: S2 plus the charge less the order's advance. With no copies
// of the client check and without `force` nothing is filled and 0 is returned.
Real FillGuestCheck(Terminal& terminal, const AListStol& order, const GuestCheckRequest& request,
                    ReportData& data);

}  // namespace qv
