#pragma once

// The payment dialog: the amounts of one payment as it gathers them and the payment, the fiscal
// receipt and the card terminal use them.

#include <QString>
#include <optional>

#include "model/types.h"

namespace qv {

class Terminal;

struct PaymentAmounts {
    Real due = 0;     // the amount to pay
    Real cash = 0;    // the cash the guest handed over (the whole due when no dialog is shown)
    Real change = 0;  // given back in cash
    // Whether the fiscal receipt is printed; the dialog's "Фискальный" box may switch it off.
    bool fiscalReceipt = true;
    QString contact;  // the buyer's phone or e-mail for the fiscal receipt

    // The part paid without cash: what the cash leaves of the due, never below 0.
    Real Cashless() const { return due - cash >= 0.005 ? due - cash : 0; }
};

class PaymentPrompts {
  public:
    virtual ~PaymentPrompts() = default;
    // The payment dialog for `due`: how the guest pays it. Nothing when the person cancels.
    virtual std::optional<PaymentAmounts> AskPayment(Terminal& terminal, Real due) = 0;
};

}  // namespace qv
