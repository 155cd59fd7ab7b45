#pragma once

// The payment dialog as a value: the due, the cash and cashless amounts as typed, the change they
// leave and the fiscal receipt box, with every rule of how one field follows another and what
// "Оплатить" gives. The window only shows this state and forwards what the person types.

#include <QChar>
#include <QString>
#include <optional>

#include "model/money.h"
#include "model/payment_prompts.h"
#include "model/run_state.h"

namespace qv {

class Terminal;

// The two amount fields the cashier types into.
enum class PaymentField { Cash, Cashless };

struct PaymentEntry {
    Real due = 0;
    std::optional<PaymentField> edited;  // the field typed into last; none yet on opening
    QString dueText;                     // `Edit_Summa`, read-only
    QString cashText;                    // `Edit_Nal`
    QString cashlessText;                // `Edit_Elektr`
    QString changeText;                  // `Edit_Sdach`, empty while nothing is given back
    bool fiscalReceipt = true;           // `Check_PechFisReg`
};

// What the window shows besides the amounts, by the settings: the contact field (with its label
// and the taller window) goes with the fiscal registrar; the "Фискальный" box needs the registrar
// and the permission to pay without it.
struct PaymentDialogShape {
    bool contactShown = false;
    bool fiscalBoxShown = false;
    int height = 0;  // pixels
};
PaymentDialogShape PaymentDialogShapeFor(const Settings& settings);

// The dialog as it opens: the due as money text, the whole due in the field of the method chosen
// last and 0 in the other, no change, the fiscal receipt on.
PaymentEntry StartPaymentEntry(const Terminal& terminal, Real due,
                               QChar separator = SystemDecimalSeparator());

// The field the method's amount goes into.
PaymentField FieldOf(PaymentMethod method);

// The person typed `text` into `field`, which becomes the edited one. With r = due less the
// money-rounded amount, the other field shows r while r is above 0 and is empty otherwise; the
// change shows what the amount exceeds the due by, and is empty otherwise. A text that is no
// number leaves the other field and the change empty, so no split stays on screen that the
// amount no longer gives.
void EnterAmount(const Settings& settings, PaymentEntry& entry, PaymentField field, const QString& text,
                 QChar separator = SystemDecimalSeparator());

// `Button_Nal` (F11) / `Button_Elektr` (F12): the whole due into the method's field, 0 into the
// other, no change; the method is remembered for the next payment.
void PayWholeDueBy(Terminal& terminal, PaymentEntry& entry, PaymentMethod method,
                   QChar separator = SystemDecimalSeparator());

// The person ticks or clears "Фискальный". Clearing it asks the password for paying without the
// fiscal registrar; on a refusal the box stays ticked. Returns the box's state afterwards.
bool SwitchFiscalReceipt(Terminal& terminal, PaymentEntry& entry, bool wanted);

// What "Оплатить" gives: nothing while neither amount field holds a number. Otherwise the cash
// and the change, each money-rounded (a field without a number counts as 0), the fiscal receipt
// switch of the box and the contact as typed.
std::optional<PaymentAmounts> AcceptPayment(const Settings& settings, const PaymentEntry& entry,
                                            const QString& contact,
                                            QChar separator = SystemDecimalSeparator());

}  // namespace qv
