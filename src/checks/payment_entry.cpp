/*
 * Holds the payment dialog's logic as plain functions over a PaymentEntry value. StartPaymentEntry
 * fills the opening state, and EnterAmount and PayWholeDueBy keep the two amount fields and the
 * change consistent with the due. SwitchFiscalReceipt guards clearing the fiscal box with a
 * password. AcceptPayment turns the final state into PaymentAmounts. Amounts are always read back
 * from the texts, so what is shown is what is paid.
 */
#include "checks/payment_entry.h"

#include <cmath>

#include "hall/access/access.h"
#include "model/terminal.h"

namespace qv {

namespace {

// The taller height goes with the contact field; PaymentDialogShapeFor picks one of the two by
// Check_IspFisReg.
constexpr int kHeightWithContact = 490;
constexpr int kHeightWithoutContact = 415;

// Returns a reference so callers assign the field's text in place.
QString& TextOf(PaymentEntry& entry, PaymentField field) {
    return field == PaymentField::Cash ? entry.cashText : entry.cashlessText;
}

PaymentField OtherField(PaymentField field) {
    return field == PaymentField::Cash ? PaymentField::Cashless : PaymentField::Cash;
}

// The money-rounded amount of a field; nothing while it holds no number.
std::optional<Real> AmountIn(const Settings& settings, const QString& text, QChar separator) {
    const Real typed = ReadNumber(text, separator);
    // A negative reading counts as no number. This covers a typed negative amount as well as
    // unreadable text.
    if (typed < 0) {
        return std::nullopt;
    }
    return RoundMoney(settings, typed, separator);
}

}  // namespace

PaymentDialogShape PaymentDialogShapeFor(const Settings& settings) {
    PaymentDialogShape shape;
    shape.contactShown = settings.Check_IspFisReg;
    // The box needs both the registrar and the permission to skip it; the contact field needs only
    // the registrar.
    shape.fiscalBoxShown = settings.Check_IspFisReg && settings.Check_RazrIgnorFisReg;
    shape.height = shape.contactShown ? kHeightWithContact : kHeightWithoutContact;
    return shape;
}

PaymentField FieldOf(PaymentMethod method) {
    return method == PaymentMethod::Cash ? PaymentField::Cash : PaymentField::Cashless;
}

PaymentEntry StartPaymentEntry(const Terminal& terminal, Real due, QChar separator) {
    PaymentEntry entry;
    entry.due = due;
    entry.dueText = MoneyText(terminal.settings, due, separator);
    const PaymentField field = FieldOf(terminal.run.LastPaymentMethod);
    // The field of the method used last takes the whole due, and the other field shows 0.
    TextOf(entry, field) = entry.dueText;
    TextOf(entry, OtherField(field)) = MoneyText(terminal.settings, 0, separator);
    return entry;
}

void EnterAmount(const Settings& settings, PaymentEntry& entry, PaymentField field, const QString& text,
                 QChar separator) {
    entry.edited = field;
    TextOf(entry, field) = text;
    QString& other = TextOf(entry, OtherField(field));
    // Both dependent texts are cleared before parsing, so an unreadable entry leaves them empty.
    other.clear();
    entry.changeText.clear();
    const std::optional<Real> amount = AmountIn(settings, text, separator);
    if (!amount) {
        return;
    }
    // Rounded again so that the float noise of the subtraction never shows as "0.00".
    const Real rest = RoundMoney(settings, entry.due - *amount, separator);
    if (rest > 0) {
        other = MoneyText(settings, rest, separator);
    } else if (rest < 0) {
        entry.changeText = MoneyText(settings, std::fabs(rest), separator);
    }
}

void PayWholeDueBy(Terminal& terminal, PaymentEntry& entry, PaymentMethod method, QChar separator) {
    const PaymentField field = FieldOf(method);
    entry.edited = field;
    TextOf(entry, field) = MoneyText(terminal.settings, entry.due, separator);
    TextOf(entry, OtherField(field)) = MoneyText(terminal.settings, 0, separator);
    entry.changeText.clear();
    // Stored on the terminal so the next StartPaymentEntry opens with this method's field.
    terminal.run.LastPaymentMethod = method;
}

bool SwitchFiscalReceipt(Terminal& terminal, PaymentEntry& entry, bool wanted) {
    // Ticking always succeeds. Clearing asks the password only while the box is ticked; clearing a
    // cleared box keeps it false.
    if (wanted) {
        entry.fiscalReceipt = true;
    } else if (entry.fiscalReceipt) {
        entry.fiscalReceipt = CheckPassword(terminal, PasswordSwitch::IgnoreFiscalRegistrar);
    }
    return entry.fiscalReceipt;
}

std::optional<PaymentAmounts> AcceptPayment(const Settings& settings, const PaymentEntry& entry,
                                            const QString& contact, QChar separator) {
    const std::optional<Real> cash = AmountIn(settings, entry.cashText, separator);
    // The cashless text is only checked for a number; its value is not stored in the result.
    if (!cash && !AmountIn(settings, entry.cashlessText, separator)) {
        return std::nullopt;
    }
    PaymentAmounts amounts;
    amounts.due = entry.due;
    amounts.cash = cash.value_or(0);
    // Change is read back from its text, so an empty change text gives 0.
    amounts.change = AmountIn(settings, entry.changeText, separator).value_or(0);
    amounts.fiscalReceipt = entry.fiscalReceipt;
    amounts.contact = contact;
    return amounts;
}

}  // namespace qv
