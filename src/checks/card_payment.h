#pragma once

// The cashless part of a payment charged to the guest's card on the card terminal.

#include "model/types.h"

namespace qv {

class Terminal;

// Charges `amount` to the card on the terminal's card terminal, in the currency `Edit_KodVal`, when
// the card terminal is used (`Check_IspPayCARD`, not switched off for this run) and the amount is
// at least a kopeck. A refusal of the payment system is told as message 1190 with its text and
// logged (action 86); a terminal that did not answer or was not ready is told as message 1250.
// Returns whether the payment may go on: true when the card was charged or no card terminal takes
// part, false when the card was not charged, so that the order stays open and unpaid.
bool AuthoriseCardPayment(Terminal& terminal, Real amount);

}  // namespace qv
