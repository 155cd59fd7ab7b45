/*
 * Builds a cash movement as a record of the drawer and books it. CashMovementRecord only fills the
 * record. AddCashMovement appends it to the drawer list, then hands the stored record to the order
 * history and to the ledger service, in that order.
 */
#include "cashdesk/cash_movement.h"

#include <memory>

#include "model/clock.h"
#include "model/order_history_adding.h"
#include "model/terminal.h"

namespace qv {

namespace {

// The table index of a record that is a movement, not a paid order.
constexpr Integer kMovementTable = -1;

}  // namespace

std::unique_ptr<AListKas> CashMovementRecord(const QString& name, Real amount, TDateTime at) {
    auto record = std::make_unique<AListKas>();
    record->Naim_OB = name;
    record->Dat = at;
    record->NStol = kMovementTable;
    // Cash, sum and final total all carry the same signed amount, so any total that adds these
    // fields moves by the amount and goes down for a withdrawal.
    record->Nalich = amount;
    record->Summa = amount;
    record->Sum_Itg = amount;
    auto line = std::make_unique<AListStolB>();
    line->Naim = name;
    line->Naim_nBl = name;
    line->Cena = amount;
    line->Kol = 1;
    line->Porc = 0;
    record->PLStol->push_back(std::move(line));
    return record;
}

AListKas& AddCashMovement(Terminal& terminal, const QString& name, Real amount) {
    terminal.cash.CashList.push_back(CashMovementRecord(name, amount, CurrentTime(terminal)));
    // The record is read back from the list, so the history and the ledger get the stored object
    // rather than the pointer that was moved into the list.
    AListKas& booked = *terminal.cash.CashList.back();

    AddToOrderHistory(terminal, booked);
    terminal.services.ledger().BookCashMovement(terminal, booked);
    return booked;
}

}  // namespace qv
