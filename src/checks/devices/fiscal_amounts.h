#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

namespace qv {

// Fiscal devices count money in kopecks and quantities in thousandths, so that sums of many
// lines never drift the way sums of doubles do.

// The largest price, sum or payment a device accepts, in roubles.
inline constexpr double kMaxFiscalAmount = 99'999'999.99;
// The largest quantity of one line.
inline constexpr double kMaxFiscalQuantity = 99'999.999;

// Kopecks of an amount, rounded half away from zero; nothing for NaN, infinity, or an amount
// outside ±kMaxFiscalAmount.
std::optional<qint64> ToKopecks(double amount);
// Thousandths of a quantity, rounded; nothing for NaN, infinity or outside ±kMaxFiscalQuantity.
std::optional<qint64> ToThousandths(double quantity);

// "1234.50", "-0.05".
QString KopecksText(qint64 kopecks);
// "2" for whole quantities, else three decimals: "0.500".
QString ThousandthsText(qint64 thousandths);
// Reads what KopecksText writes; nothing for any other text.
std::optional<qint64> ParseKopecks(const QString& text);

// Amount of price × quantity in kopecks, rounded half up to the kopeck.
qint64 LineAmount(qint64 priceKopecks, qint64 quantityThousandths);
// A percent of an amount, rounded to the kopeck.
qint64 PercentOf(qint64 kopecks, double percent);

}  // namespace qv
