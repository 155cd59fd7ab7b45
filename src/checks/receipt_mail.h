#pragma once

// The receipt a discount-card holder gets by mail once an order is paid: a plain text of the
// order's head, its lines and its sums, as the cash entry booked them.

#include <QString>

#include "model/records.h"
#include "platform/mail_message.h"

namespace qv {

class Terminal;

// The receipt of the paid order `entry` for `email`: the establishment, the table (and the guests
// while they are recorded), the check number, the time and date of the payment, one line per order
// line (name, modifier, portion and unit, quantity, price, amount), then the sum, the card, the
// discount, the service charge, the advance with the card's remaining `cardBalance`, the amount
// paid, the cash and the change, each shown only when it applies, and the closing text. Lines end
// in "\n". The subject is the establishment, " - " and the check number.
MailMessage ComposeReceiptMail(const Terminal& terminal, const AListKas& entry, Real cardBalance,
                               const QString& email);

// Sends that receipt by the terminal's mail; a mail that does not go out is told to the person.
void MailReceipt(Terminal& terminal, const AListKas& entry, Real cardBalance, const QString& email);

}  // namespace qv
