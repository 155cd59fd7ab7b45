#pragma once

// The fiscal receipt of a paid order, issued on the terminal's fiscal registrar.

#include <functional>

#include "model/payment_prompts.h"
#include "model/records.h"
#include "model/types.h"
#include "ports/device_result.h"

namespace qv {

class Terminal;

// Issues the receipt of `order` (of table `tableIndex`) when the registrar is used at payment
// (`Check_IspFisReg`, not switched off for this run) and the payment asks for one
// (`amounts.fiscalReceipt`).
//
// The receipt: the buyer's contact; a head of the establishment, its tax number and address, the
// check number, the table, the guests, the time and the waiter; every line of the order (with
// `CheckBox_PechFisRegKasir` only the cashier's lines, and no receipt at all when there are none)
// with the discount the money rules give it, to the kopeck, so that the registrar's total is the
// program's; the service charge `serviceCharge` (not on a receipt of the cashier's lines); the
// payments: the cashless part (`amounts.Cashless()`), the order's advance as prepaid, and the rest
// in the cash the guest handed over, so that the registrar gives the program's change; the closing
// text with `CheckBox_PoslNadpB`.
//
// A step the registrar answers with a port failure is offered again (message 1370) after a wait of
// 10 ms plus a second per earlier attempt. Any other failing step, or one the
// person does not retry, cancels the receipt, is logged (action 71) and told as message 1059 with
// the device's code and text.
//
// Returns false only when the registrar failed; true when the receipt was issued or none was asked
// for. The payment goes on either way.
bool PrintFiscalReceipt(Terminal& terminal, const AListStol& order, int tableIndex, Real serviceCharge,
                        const PaymentAmounts& amounts);

// How the wait before another attempt passes: the receipt above sleeps; tests pass their own.
using RegistrarRetryWait = std::function<void(int milliseconds)>;

// How the program waits between the registrar's retries: the thread sleeps.
RegistrarRetryWait SleepingRetryWait();
bool PrintFiscalReceipt(Terminal& terminal, const AListStol& order, int tableIndex, Real serviceCharge,
                        const PaymentAmounts& amounts, const RegistrarRetryWait& wait);

// A registrar's failure as the person and the action log learn it: message 1059 with the code and
// the device's text, entry 71.
void TellRegistrarFailure(Terminal& terminal, const DeviceResult& failure);

// One command of the registrar outside a receipt (cash in or out, a report), with the same retry
// while its port cannot be reached; a failure is told. Returns whether the command went through.
bool RunRegistrarCommand(Terminal& terminal, const std::function<DeviceResult()>& command,
                         const RegistrarRetryWait& wait);

}  // namespace qv
