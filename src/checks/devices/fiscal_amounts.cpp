/*
 * Converts money and quantities between doubles, fixed-point integers (kopecks, thousandths) and
 * tape text, and computes line sums and percentages on those integers. The double conversions
 * share one scale-and-round step that rejects non-finite or out-of-range input. The text forms
 * round-trip: ParseKopecks accepts exactly the shape KopecksText writes.
 */
#include "checks/devices/fiscal_amounts.h"

#include <QRegularExpression>
#include <cmath>

namespace qv {

namespace {

std::optional<qint64> ScaleAndRound(double value, double limit, double scale) {
    // The limit is widened by half a unit so that a value rounding to exactly the limit passes:
    // with scale 100, 99999999.994 is accepted and becomes 9999999999 kopecks.
    if (!std::isfinite(value) || std::fabs(value) > limit + 0.5 / scale) {
        return std::nullopt;
    }
    // The small nudge keeps values such as 0.285 (stored as 0.28499999...) on the kopeck a
    // person typed.
    const double scaled = value * scale;
    // The nudge points away from zero, so -0.285 gives -29 just as 0.285 gives 29.
    const double nudge = scaled >= 0 ? 1e-7 : -1e-7;
    return static_cast<qint64>(std::llround(scaled + nudge));
}

}  // namespace

std::optional<qint64> ToKopecks(double amount) {
    return ScaleAndRound(amount, kMaxFiscalAmount, 100.0);
}

std::optional<qint64> ToThousandths(double quantity) {
    return ScaleAndRound(quantity, kMaxFiscalQuantity, 1000.0);
}

QString KopecksText(qint64 kopecks) {
    const bool negative = kopecks < 0;
    // The sign is written on its own and the digits come from the magnitude, so -5 prints as
    // "-0.05".
    const qint64 magnitude = negative ? -kopecks : kopecks;
    return QStringLiteral("%1%2.%3")
        .arg(negative ? QStringLiteral("-") : QString())
        .arg(magnitude / 100)
        .arg(magnitude % 100, 2, 10, QLatin1Char('0'));
}

QString ThousandthsText(qint64 thousandths) {
    const bool negative = thousandths < 0;
    const qint64 magnitude = negative ? -thousandths : thousandths;
    const QString sign = negative ? QStringLiteral("-") : QString();
    if (magnitude % 1000 == 0) {
        return sign + QString::number(magnitude / 1000);
    }
    return QStringLiteral("%1%2.%3")
        .arg(sign)
        .arg(magnitude / 1000)
        .arg(magnitude % 1000, 3, 10, QLatin1Char('0'));
}

std::optional<qint64> ParseKopecks(const QString& text) {
    // Exactly two decimals and at most 15 whole digits are required; "5", "5.5" and "+5.00" are
    // all rejected.
    static const QRegularExpression pattern(QStringLiteral("^(-?)(\\d{1,15})\\.(\\d\\d)$"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch()) {
        return std::nullopt;
    }
    const qint64 value = match.captured(2).toLongLong() * 100 + match.captured(3).toLongLong();
    return match.captured(1).isEmpty() ? value : -value;
}

qint64 LineAmount(qint64 priceKopecks, qint64 quantityThousandths) {
    // Both factors are bounded (about 1e10 and 1e8), so the product fits into 64 bits.
    const qint64 product = priceKopecks * quantityThousandths;
    // Rounds the magnitude, so halves go away from zero: 1999 kopecks × 1500 thousandths =
    // 2998500, and (2998500 + 500) / 1000 = 2999 kopecks; the negative product gives -2999.
    return product >= 0 ? (product + 500) / 1000 : -((-product + 500) / 1000);
}

qint64 PercentOf(qint64 kopecks, double percent) {
    // Rounds through double with llround, so halves go away from zero: 5% of 1010 kopecks is 50.5,
    // which becomes 51.
    return static_cast<qint64>(std::llround(static_cast<double>(kopecks) * percent / 100.0));
}

}  // namespace qv
