#pragma once

// What the hall and the cash desk show on the customer display: any two lines, and the line of an
// order with its amount beside the order's total.

#include <QString>

#include "model/types.h"

namespace qv {

class Terminal;

// Shows two lines on the terminal's customer display when one is in use (`Check_IspDispPok`, not
// switched off for this run); a failure is told with message 1443 and the device's text.
void ShowOnCustomerDisplay(Terminal& terminal, const QString& upper, const QString& lower);

// The two lines of the customer display for a line of the order: the name with the line's amount
// at the right end of the first line, "Итого: " and the total on the second.
struct CustomerDisplayText {
    QString upper;
    QString lower;
};
CustomerDisplayText CustomerDisplayForLine(const Terminal& terminal, const QString& name, Real lineAmount,
                                           Real total);
// Shows it on the customer display in use.
void ShowLineOnCustomerDisplay(Terminal& terminal, const QString& name, Real lineAmount, Real total);

}  // namespace qv
