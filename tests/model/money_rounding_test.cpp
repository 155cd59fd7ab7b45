// Rounding as a price, a purchase price and a portion, and the money texts, under both decimal
// separators.
#include <gtest/gtest.h>

#include <random>

#include <limits>
#include <vector>

#include "model/money.h"
#include "model/settings.h"

namespace qv {
namespace {

const QChar kComma = QLatin1Char(',');
const QChar kPoint = QLatin1Char('.');
const std::vector<QChar> kSeparators{kComma, kPoint};

Settings WithStep(int step) {
    Settings settings;
    settings.PriceRounding = static_cast<std::uint8_t>(step);
    return settings;
}

// `text` written with a comma, as the system with `separator` writes it.
QString Written(const char* text, QChar separator) {
    return QString::fromLatin1(text).replace(kComma, separator);
}

struct PriceCase {
    int step;
    double value;
    double rounded;
    const char* text;  // with a comma as the separator
};

TEST(MoneyRoundingTest, PriceStepsCutThenRoundHalfUp) {
    const std::vector<PriceCase> cases{
        // 0.01: cut after three decimals, then half up.
        {1, 2.675, 2.67, "2,67"},  // the double nearest 2.675 lies below it
        {1, 1.005, 1.00, "1,00"},
        {1, 1.0051, 1.01, "1,01"},
        {1, 0.135, 0.14, "0,14"},  // the double nearest 0.135 lies above it
        {1, 0.125, 0.13, "0,13"},
        {1, 0.0049999, 0.00, "0,00"},
        {1, 1.9999, 2.00, "2,00"},
        {1, 12.3449, 12.34, "12,34"},
        {1, 7, 7, "7,00"},
        {1, 0, 0, "0,00"},
        // Negative values are only cut.
        {1, -1.239, -1.23, "-1,23"},
        {1, -1.235, -1.23, "-1,23"},
        {1, -0.05, -0.05, "-0,05"},
        {1, -0.004, 0, "0,00"},
        // ... as they are written: the doubles nearest these lie just closer to zero.
        {1, -7.77, -7.77, "-7,77"},
        {1, -0.29, -0.29, "-0,29"},
        // 0.10
        {2, 2.45, 2.5, "2,5"},
        {2, 2.44, 2.4, "2,4"},
        {2, 0.15, 0.1, "0,1"},  // just below 0.15
        {2, 0.05, 0.1, "0,1"},
        {2, -2.49, -2.4, "-2,4"},
        {2, -0.3, -0.3, "-0,3"},
        // Whole steps: no cut before the half-up rounding.
        {3, 2.5, 3, "3"},
        {3, 2.49, 2, "2"},
        {3, 0.4, 0, "0"},
        {3, -2.7, -2, "-2"},
        {4, 125, 130, "130"},
        {4, 124.9, 120, "120"},
        {4, -1250, -1250, "-1250"},
        {5, 150, 200, "200"},
        {5, 149.99, 100, "100"},
        {6, 1500, 2000, "2000"},
        {6, 1499, 1000, "1000"},
        {6, 499.99, 0, "0"},
    };
    for (const QChar separator : kSeparators) {
        for (const PriceCase& c : cases) {
            SCOPED_TRACE(testing::Message() << "step " << c.step << " value " << c.value << " separator "
                                            << QString(separator).toStdString());
            const Settings settings = WithStep(c.step);
            EXPECT_DOUBLE_EQ(RoundMoney(settings, c.value, separator), c.rounded);
            EXPECT_EQ(MoneyText(settings, c.value, separator), Written(c.text, separator));
            EXPECT_EQ(MoneyDisplayText(settings, c.value, separator), Written(c.text, kPoint));
        }
    }
}

TEST(MoneyRoundingTest, RoundingTwiceChangesNothing) {
    for (const int step : {1, 2, 3, 4, 5, 6}) {
        const Settings settings = WithStep(step);
        for (const double value : {2.675, 0.15, 124.9, 1499.0, 33.333, -7.77}) {
            const double once = RoundMoney(settings, value, kComma);
            EXPECT_DOUBLE_EQ(RoundMoney(settings, once, kComma), once) << step << " " << value;
        }
    }
}

TEST(MoneyRoundingTest, UnusableValuesAndStepsGiveZero) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    for (const int step : {1, 2, 3, 6}) {
        const Settings settings = WithStep(step);
        for (const double value : {nan, inf, -inf, 1e19, -1e19, 1e300}) {
            SCOPED_TRACE(testing::Message() << step << " " << value);
            EXPECT_EQ(RoundMoney(settings, value, kComma), 0.0);
            EXPECT_EQ(MoneyText(settings, value, kComma), "0");
            EXPECT_FALSE(TryRoundMoney(settings, value, kComma).has_value());
        }
    }
    // Cutting after three decimals needs the value times 1000 in 64 bits.
    EXPECT_FALSE(TryRoundMoney(WithStep(1), 1e17, kComma).has_value());
    EXPECT_FALSE(TryRoundMoney(WithStep(2), -1e17, kComma).has_value());
    EXPECT_EQ(TryRoundMoney(WithStep(3), 1e17, kComma), 1e17);
    // A step the setting cannot hold.
    for (const int step : {0, 7, 255}) {
        EXPECT_EQ(RoundMoney(WithStep(step), 12.34, kComma), 0.0) << step;
        EXPECT_EQ(MoneyText(WithStep(step), 12.34, kComma), "0") << step;
    }
}

TEST(MoneyRoundingTest, LargeAmountsWithinRangeStayExact) {
    const Settings cents = WithStep(1);
    EXPECT_EQ(RoundMoney(cents, 1e12, kComma), 1e12);
    EXPECT_EQ(MoneyText(cents, 1e12, kComma), "1000000000000,00");
    EXPECT_EQ(RoundMoney(cents, 123456789.015, kPoint), 123456789.02);  // the double lies above .015
    EXPECT_EQ(TryRoundMoney(cents, 5e15, kPoint), 5e15);
    EXPECT_EQ(MoneyText(WithStep(6), 1e15 + 600, kPoint), "1000000000001000");
}

TEST(MoneyRoundingTest, PurchaseAndPortionIgnoreThePriceStep) {
    const Settings whole = WithStep(kRoundToThousand);
    EXPECT_EQ(RoundMoney(whole, 2.675, kComma), 0.0);
    for (const QChar separator : kSeparators) {
        EXPECT_DOUBLE_EQ(RoundPurchase(2.675, separator), 2.67);
        EXPECT_DOUBLE_EQ(RoundPurchase(-3.339, separator), -3.33);
        EXPECT_EQ(PurchaseDisplayText(2.675, separator), "2.67");
        EXPECT_EQ(PurchaseDisplayText(4, separator), "4.00");
        EXPECT_DOUBLE_EQ(RoundPortion(0.0005, separator), 0.001);
        EXPECT_DOUBLE_EQ(RoundPortion(1.2345, separator), 1.234);  // the double lies below 1.2345
        EXPECT_DOUBLE_EQ(RoundPortion(0.33349, separator), 0.333);
    }
    EXPECT_EQ(RoundPurchase(std::numeric_limits<double>::quiet_NaN(), kComma), 0.0);
    EXPECT_EQ(PurchaseDisplayText(std::numeric_limits<double>::infinity(), kComma), "0");
    EXPECT_EQ(RoundPortion(1e18, kComma), 0.0);
}

TEST(MoneyRoundingTest, TextsInTheSystemSeparatorReadBack) {
    const QChar separator = SystemDecimalSeparator();
    EXPECT_FALSE(separator.isDigit());
    EXPECT_FALSE(separator.isNull());
    // Whatever the system writes reads back.
    EXPECT_DOUBLE_EQ(RoundMoney(WithStep(1), 2.675), 2.67);
    EXPECT_DOUBLE_EQ(ReadNumber(MoneyText(WithStep(1), 19.99)), 19.99);
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

// Rounding works on the amount's units, without writing its text; the value must still be exactly
// what the money text reads back as, for every step and sign, half-cent ties, the thousandths
// people type, and amounts too large for exact units.
TEST(MoneyRoundingValue, IsExactlyTheValueOfTheMoneyText) {
    std::mt19937_64 engine(20261214);
    std::uniform_real_distribution<double> wide(-1e6, 1e6);
    std::uniform_int_distribution<std::int64_t> thousandths(-100'000'000, 100'000'000);
    std::uniform_real_distribution<double> huge(-1e16, 1e16);
    for (const std::uint8_t step : {1, 2, 3, 4}) {
        Settings settings;
        settings.PriceRounding = step;
        for (int i = 0; i < 100'000; ++i) {
            const double values[] = {wide(engine), static_cast<double>(thousandths(engine)) / 1000.0,
                                     static_cast<double>(thousandths(engine)) / 200.0, huge(engine)};
            for (const double x : values) {
                const Real fromText = MoneyText(settings, x, QLatin1Char('.')).toDouble();
                ASSERT_EQ(RoundMoney(settings, x, QLatin1Char('.')), fromText)
                    << "step " << int(step) << ": " << x;
            }
        }
    }
}

}  // namespace
}  // namespace qv
