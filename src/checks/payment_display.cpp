/*
 * Builds the two customer-display lines for each stage of a payment: the totals before amounts are
 * asked, the change once paid, and the closing text after the order closes. Every line goes
 * through DisplayLine, so it is one line and at most kDisplayColumns (20) characters.
 */
#include "checks/payment_display.h"

#include <QRegularExpression>

#include "i18n/message_lines.h"
#include "model/money.h"
#include "model/terminal.h"
#include "model/text_fit.h"

namespace qv {

namespace {

constexpr Real kCent = 0.01;

QString DisplayLine(const QString& text) {
    // Flattened to a single line first, so the cut to 20 columns counts only the text that will be
    // shown.
    return CutToLimit(SingleLineText(text), kDisplayColumns);
}

}  // namespace

QString CentredDisplayLine(const QString& text) {
    const QString line = DisplayLine(text.trimmed());
    // Example: "Thanks" (6 characters) gives left = (20 - 6) / 2 = 7 blanks. The justification
    // then pads the right with 7 more. An empty text becomes 20 blanks.
    const qsizetype left = (kDisplayColumns - line.size()) / 2;
    return (QString(left, QLatin1Char(' ')) + line).leftJustified(kDisplayColumns, QLatin1Char(' '));
}

PaymentDisplayLines PaymentTotalLines(const Terminal& terminal, int lineCount, Real total, QChar separator) {
    return {DisplayLine(terminal.Message(kMsgDishCount) + QStringLiteral(": ") + QString::number(lineCount)),
            DisplayLine(terminal.Message(kMsgTotal) + QStringLiteral(": ") +
                        MoneyText(terminal.settings, total, separator))};
}

PaymentDisplayLines PaymentChangeLines(const Terminal& terminal, const PaymentAmounts& amounts,
                                       QChar separator) {
    // Cash counts only from one cent up, so 0.004 of cash is named as cashless.
    const int way = amounts.cash >= kCent ? kMsgCash : kMsgCashless;
    // Change below a cent leaves the lower line empty, not "0".
    const QString change =
        amounts.change >= kCent ? MoneyText(terminal.settings, amounts.change, separator) : QString();
    return {DisplayLine(terminal.Message(kMsgChange) + QStringLiteral(" - ") + terminal.Message(way)),
            DisplayLine(change)};
}

PaymentDisplayLines PaymentClosingLines(const QString& closingText) {
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    const QStringList lines = closingText.split(lineBreak);
    // value() gives an empty string for a missing line, so a one-line text gets an all-blank
    // second row.
    return {CentredDisplayLine(lines.value(0)), CentredDisplayLine(lines.value(1))};
}

}  // namespace qv
