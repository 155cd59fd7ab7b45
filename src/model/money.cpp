#include "model/money.h"

#include <QLocale>
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string>
#include <system_error>

namespace qv {

namespace {

// Intermediate values of the rounding are whole numbers of 64 bits; a value whose scaled form does
// not fit cannot be rounded and counts as a failed conversion.
constexpr double kScaledLimit = 9.2e18;

constexpr std::array<std::int64_t, 5> kPowersOfTen{1, 10, 100, 1000, 10000};

constexpr QChar kComma = QLatin1Char(',');
constexpr QChar kPoint = QLatin1Char('.');

bool IsAsciiDigit(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// Trunc of the exact product x * 10^places for x >= 0. The product of two doubles is generally
// not a double, and rounding it first would turn 2.675 * 1000 (really 2674.99999...) into 2675;
// the remainder that fma yields exactly tells on which side of a whole product the true value lies.
std::int64_t TruncatedBinaryProduct(double x, int places) {
    const auto scale = static_cast<double>(kPowersOfTen[static_cast<std::size_t>(places)]);
    const double product = x * scale;
    if (std::trunc(product) != product) {
        // A product with a fraction lies strictly between the same two whole numbers as the exact one.
        return static_cast<std::int64_t>(product);
    }
    const double remainder = std::fma(x, scale, -product);
    return static_cast<std::int64_t>(product) + static_cast<std::int64_t>(std::floor(remainder));
}

// Trunc of x * 10^places for x >= 0, taken from the shortest decimal text that reads back as x:
// the value as people write it.
std::int64_t TruncatedWrittenProduct(double x, int places) {
    std::array<char, 400> buffer{};
    const auto [end, error] =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), x, std::chars_format::fixed);
    if (error != std::errc()) {
        return 0;
    }
    std::int64_t units = 0;
    int fractionDigits = -1;  // -1 while in the integer part
    for (const char* c = buffer.data(); c != end && fractionDigits < places; ++c) {
        if (*c == '.') {
            fractionDigits = 0;
            continue;
        }
        units = units * 10 + (*c - '0');
        if (fractionDigits >= 0) {
            ++fractionDigits;
        }
    }
    for (int digit = std::max(fractionDigits, 0); digit < places; ++digit) {
        units *= 10;
    }
    return units;
}

// Trunc of x * 10^places, toward zero; nothing when x is not finite or the product leaves the
// 64-bit range. A positive value is cut as the double it is. A negative value is cut as it is
// written: the double nearest -7.77 lies just above it, and cutting that double would give -7.769
// and then -7.76, so that an amount already rounded would drift a cent further each time.
std::optional<std::int64_t> TruncatedProduct(double x, int places) {
    if (!std::isfinite(x) ||
        !(std::fabs(x) * static_cast<double>(kPowersOfTen[static_cast<std::size_t>(places)]) <
          kScaledLimit)) {
        return std::nullopt;
    }
    if (x >= 0) {
        return TruncatedBinaryProduct(x, places);
    }
    return -TruncatedWrittenProduct(-x, places);
}

// x in units of 10^-decimals: cut after decimals + 1 places, then half up at the last one. A
// negative value only loses its last digit: its remainder is never positive.
std::optional<std::int64_t> RoundToDecimals(double x, int decimals) {
    const std::optional<std::int64_t> cut = TruncatedProduct(x, decimals + 1);
    if (!cut) {
        return std::nullopt;
    }
    std::int64_t units = *cut / 10;
    if (*cut % 10 >= 5) {
        ++units;
    }
    return units;
}

// x rounded half up to a multiple of a whole step, without a cut first.
std::optional<std::int64_t> RoundToWholeStep(double x, std::int64_t step) {
    if (!std::isfinite(x) || !(std::fabs(x) < kScaledLimit)) {
        return std::nullopt;
    }
    const double quotient = x / static_cast<double>(step);
    double whole = std::trunc(quotient);
    if (quotient - whole >= 0.5) {
        whole += 1;
    }
    return static_cast<std::int64_t>(whole) * step;
}

// units / 10^decimals written with exactly `decimals` places.
QString FixedText(std::int64_t units, int decimals, QChar separator) {
    const bool negative = units < 0;
    const std::uint64_t magnitude =
        negative ? std::uint64_t{0} - static_cast<std::uint64_t>(units) : static_cast<std::uint64_t>(units);
    const auto scale = static_cast<std::uint64_t>(kPowersOfTen[static_cast<std::size_t>(decimals)]);
    QString text;
    if (negative) {
        text += QLatin1Char('-');
    }
    text += QString::number(magnitude / scale);
    if (decimals > 0) {
        text += separator;
        text += QString::number(magnitude % scale).rightJustified(decimals, QLatin1Char('0'));
    }
    return text;
}

std::optional<QString> DecimalText(double x, int decimals, QChar separator) {
    const std::optional<std::int64_t> units = RoundToDecimals(x, decimals);
    if (!units) {
        return std::nullopt;
    }
    return FixedText(*units, decimals, separator);
}

// The rounded text of x for a PriceRounding step; nothing when the value or the step is unusable.
std::optional<QString> PriceText(double x, int step, QChar separator) {
    switch (step) {
        case kRoundToHundredth:
            return DecimalText(x, 2, separator);
        case kRoundToTenth:
            return DecimalText(x, 1, separator);
        case kRoundToOne:
        case kRoundToTen:
        case kRoundToHundred:
        case kRoundToThousand: {
            const std::optional<std::int64_t> rounded = RoundToWholeStep(x, kPowersOfTen[step - kRoundToOne]);
            if (!rounded) {
                return std::nullopt;
            }
            return QString::number(*rounded);
        }
        default:
            return std::nullopt;
    }
}

// Reads a number written with `separator` as its decimal separator: an optional sign, digits with
// at most one separator, an optional exponent, blanks around. No group separators.
std::optional<double> ParseNumber(const QString& text, QChar separator) {
    const QString trimmed = text.trimmed();
    const qsizetype length = trimmed.size();
    std::string ascii;
    ascii.reserve(static_cast<std::size_t>(length));
    qsizetype i = 0;
    const auto takeDigits = [&]() {
        int count = 0;
        while (i < length && IsAsciiDigit(trimmed[i])) {
            ascii += static_cast<char>(trimmed[i].unicode());
            ++i;
            ++count;
        }
        return count;
    };
    const auto takeSign = [&]() {
        if (i < length && (trimmed[i] == QLatin1Char('+') || trimmed[i] == QLatin1Char('-'))) {
            if (trimmed[i] == QLatin1Char('-')) {
                ascii += '-';
            }
            ++i;
        }
    };

    takeSign();
    int mantissaDigits = takeDigits();
    if (i < length && trimmed[i] == separator) {
        ascii += '.';
        ++i;
        mantissaDigits += takeDigits();
    }
    if (mantissaDigits == 0) {
        return std::nullopt;
    }
    if (i < length && (trimmed[i] == QLatin1Char('e') || trimmed[i] == QLatin1Char('E'))) {
        ascii += 'e';
        ++i;
        takeSign();
        if (takeDigits() == 0) {
            return std::nullopt;
        }
    }
    if (i != length) {
        return std::nullopt;
    }
    double value = 0;
    const char* const end = ascii.data() + ascii.size();
    const auto [stop, error] = std::from_chars(ascii.data(), end, value);
    if (error != std::errc() || stop != end || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

std::optional<double> ReadBack(const std::optional<QString>& text, QChar separator) {
    if (!text) {
        return std::nullopt;
    }
    return ParseNumber(*text, separator);
}

QString WithFirstCommaAsPoint(QString text) {
    const qsizetype comma = text.indexOf(kComma);
    if (comma >= 0) {
        text[comma] = kPoint;
    }
    return text;
}

QString WithFirst(QString text, QChar from, QChar to) {
    text[text.indexOf(from)] = to;
    return text;
}

// The value of the rounded text of x for a PriceRounding step, without writing the text: a whole
// number of units below 2^53 divided by a power of ten is the double nearest to that decimal, as
// reading the text back gives it. Larger amounts go through the text.
std::optional<double> PriceValue(double x, int step, QChar separator) {
    constexpr std::int64_t kExactUnits = std::int64_t{1} << 53;
    int decimals = 0;
    if (step == kRoundToHundredth) {
        decimals = 2;
    } else if (step == kRoundToTenth) {
        decimals = 1;
    } else {
        return ReadBack(PriceText(x, step, separator), separator);
    }
    const std::optional<std::int64_t> units = RoundToDecimals(x, decimals);
    if (!units) {
        return std::nullopt;
    }
    if (*units <= -kExactUnits || *units >= kExactUnits) {
        return ReadBack(PriceText(x, step, separator), separator);
    }
    return static_cast<double>(*units) /
           static_cast<double>(kPowersOfTen[static_cast<std::size_t>(decimals)]);
}

}  // namespace

QChar SystemDecimalSeparator() {
    const QString point = QLocale::system().decimalPoint();
    return point.isEmpty() ? kPoint : point.front();
}

std::optional<Real> TryRoundMoney(const Settings& settings, Real x, QChar separator) {
    return PriceValue(x, settings.PriceRounding, separator);
}

Real RoundMoney(const Settings& settings, Real x, QChar separator) {
    return TryRoundMoney(settings, x, separator).value_or(0.0);
}

QString MoneyText(const Settings& settings, Real x, QChar separator) {
    return PriceText(x, settings.PriceRounding, separator).value_or(QStringLiteral("0"));
}

QString MoneyDisplayText(const Settings& settings, Real x, QChar separator) {
    return WithFirstCommaAsPoint(MoneyText(settings, x, separator));
}

Real RoundPurchase(Real x, QChar separator) {
    return ReadBack(DecimalText(x, 2, separator), separator).value_or(0.0);
}

QString PurchaseDisplayText(Real x, QChar separator) {
    return WithFirstCommaAsPoint(DecimalText(x, 2, separator).value_or(QStringLiteral("0")));
}

Real RoundPortion(Real x, QChar separator) {
    return ReadBack(DecimalText(x, 3, separator), separator).value_or(0.0);
}

QString QuantityText(Real x, QChar separator) {
    if (!std::isfinite(x)) {
        return QStringLiteral("0");
    }
    if (std::trunc(x) == x) {
        return std::fabs(x) < kScaledLimit ? QString::number(static_cast<std::int64_t>(x))
                                           : QStringLiteral("0");
    }
    const std::optional<std::int64_t> thousandths = RoundToDecimals(x, 3);
    if (!thousandths) {
        return QStringLiteral("0");
    }
    // Three zero decimals: the value rounded to a whole number, shown as one.
    if (*thousandths % 1000 == 0) {
        return QString::number(*thousandths / 1000);
    }
    return FixedText(*thousandths, 3, separator);
}

Real RoundQuantity(Real x, QChar separator) {
    return ParseNumber(QuantityText(x, separator), separator).value_or(0.0);
}

QString QuantityDisplayText(Real x, QChar separator) {
    return WithFirstCommaAsPoint(QuantityText(x, separator));
}

Real ReadNumber(const QString& text, QChar separator) {
    // The system's separator first, then a comma typed for a point, then a point typed for a comma.
    if (const std::optional<double> value = ParseNumber(text, separator)) {
        return std::fabs(*value);
    }
    if (text.contains(kComma)) {
        if (const std::optional<double> value = ParseNumber(WithFirst(text, kComma, kPoint), separator)) {
            return std::fabs(*value);
        }
    }
    if (text.contains(kPoint)) {
        if (const std::optional<double> value = ParseNumber(WithFirst(text, kPoint, kComma), separator)) {
            return std::fabs(*value);
        }
    }
    return -1;
}

QString NoteBits(Byte bits, int count) {
    QString text;
    for (int bit = count - 1; bit >= 0; --bit) {
        const bool set = bit < 8 && ((bits >> bit) & 1) != 0;
        text += set ? QLatin1Char('1') : QLatin1Char('0');
    }
    return text;
}

Real LineAmountAfterDiscount(const Settings& settings, const AListStolB& line, int orderDiscount,
                             QChar separator) {
    const Real amount = RoundMoney(settings, line.Kol * line.Cena, separator);
    // A line with its own percent, or one that takes no order discount, keeps its own (maybe 0).
    const int percent = line.PostSkid > 0 || line.NotSkid ? line.PostSkid : orderDiscount;
    if (percent <= 0) {
        return amount;
    }
    return amount - amount / 100 * percent;
}

OrderSums SumOrderLines(const Settings& settings, const AListStol& order, QChar separator) {
    OrderSums sums;
    for (const auto& line : order.PLStol) {
        if (!line) {
            continue;
        }
        // The running sums are rounded after each addition, not the single terms.
        sums.before = RoundMoney(settings, line->Kol * line->Cena + sums.before, separator);
        sums.after = RoundMoney(
            settings, LineAmountAfterDiscount(settings, *line, order.Skidka, separator) + sums.after,
            separator);
        const bool takeAwayExempt = (line->Prim & kNoteTakeAway) != 0 && settings.CheckBox_NadbObslu_NV;
        if (takeAwayExempt || line->NotSkid) {
            sums.exempt = RoundMoney(
                settings, RoundMoney(settings, line->Cena * line->Kol, separator) + sums.exempt, separator);
        }
    }
    sums.discountAmount = RoundMoney(settings, sums.before - sums.after, separator);
    return sums;
}

ServiceChargeMethod EffectiveServiceMethod(const Settings& settings) {
    switch (settings.ServiceChargeKind) {
        case kServiceFixedAmount:
            return kServiceFixedAmount;
        case kServicePerGuest:
            // Without a number of guests in the orders there is nothing to multiply by.
            return settings.CheckBox_Klient ? kServicePerGuest : kServicePercent;
        default:
            return kServicePercent;
    }
}

void ResolveServiceMethodOnApply(Settings& settings) {
    constexpr Real kMaxServicePercent = 100;
    constexpr Real kPercentWhenTooLarge = 10;
    const ServiceChargeMethod method = EffectiveServiceMethod(settings);
    settings.ServiceChargeKind = method;
    if (method != kServicePercent) {
        return;
    }
    Real value = settings.ServiceChargeValue;
    if (!std::isfinite(value) || value < 0) {
        value = 0;
    }
    value = std::trunc(value);
    settings.ServiceChargeValue = value > kMaxServicePercent ? kPercentWhenTooLarge : value;
}

Real ServiceChargeBase(const Settings& settings, const OrderSums& sums) {
    const Real base = (settings.Radio_MetdRashObs1 != 0 ? sums.before : sums.after) - sums.exempt;
    // Exempt lines count at their full price; when they carry a discount of their own the base
    // "after the discount" could fall below 0, and a charge never lowers the bill.
    return std::max(base, 0.0);
}

bool ServiceChargeWaived(const Settings& settings, const AListStol& order) {
    // Only orders of a waiter pay the charge when staff are recorded and it is limited to them.
    return settings.Panel_IspDanBO && settings.CheckBox_IspObsluzOf && order.Otvets != kResponsibleWaiter;
}

Real ComputedServiceCharge(const Settings& settings, const AListStol& order, const OrderSums& sums,
                           QChar separator) {
    const Real value = settings.ServiceChargeValue;
    Real charge = 0;
    switch (EffectiveServiceMethod(settings)) {
        case kServiceFixedAmount:
            charge = value;
            break;
        case kServicePercent:
            charge = value * ServiceChargeBase(settings, sums) / 100;
            break;
        case kServicePerGuest:
            charge = value * order.Klient;
            break;
    }
    return ServiceChargeWaived(settings, order) ? 0 : RoundMoney(settings, charge, separator);
}

OrderSums OrderTotals(const Settings& settings, AListStol& order, QChar separator) {
    OrderSums sums = SumOrderLines(settings, order, separator);
    if (!settings.CheckBox_NadbObsluz) {
        order.Obsluz = 0;
        sums.total = sums.after;
    } else {
        if (!order.IzmObsl) {
            order.Obsluz = ComputedServiceCharge(settings, order, sums, separator);
        }
        // A charge set by hand stays as it was stored.
        sums.serviceAmount = order.Obsluz;
        sums.total = RoundMoney(settings, order.Obsluz + sums.after, separator);
    }
    sums.total = RoundMoney(settings, sums.total, separator);
    return sums;
}

}  // namespace qv
