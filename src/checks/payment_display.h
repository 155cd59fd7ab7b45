#pragma once

// What the customer display shows during a payment: two lines of at most 20 characters.

#include <QString>

#include <QChar>

#include "model/money.h"
#include "model/payment_prompts.h"
#include "model/types.h"

namespace qv {

class Terminal;

inline constexpr int kDisplayColumns = 20;

struct PaymentDisplayLines {
    QString upper;
    QString lower;
    bool operator==(const PaymentDisplayLines&) const = default;
};

// The text centred in the display's 20 columns (the odd blank to the right); longer text is cut.
QString CentredDisplayLine(const QString& text);

// Before the amounts are asked: the number of lines of the order and its total.
PaymentDisplayLines PaymentTotalLines(const Terminal& terminal, int lineCount, Real total,
                                      QChar separator = SystemDecimalSeparator());
// Once paid: the change, named with the way it was paid (cash when any cash was handed over), and
// the amount when there is any.
PaymentDisplayLines PaymentChangeLines(const Terminal& terminal, const PaymentAmounts& amounts,
                                       QChar separator = SystemDecimalSeparator());
// After the order is closed: the closing text's first line (up to the first line break) and its
// second one, each centred.
PaymentDisplayLines PaymentClosingLines(const QString& closingText);

}  // namespace qv
