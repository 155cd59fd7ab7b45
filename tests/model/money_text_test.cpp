// Quantity texts, reading typed numbers and the note bits.
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "model/money.h"

namespace qv {
namespace {

const QChar kComma = QLatin1Char(',');
const QChar kPoint = QLatin1Char('.');

// One case is checked under both separators: the text is written with a comma and swapped for the
// separator in use.
struct QuantityCase {
    double value;
    const char* text;  // with a comma as the separator
    double normalised;
};

TEST(QuantityTextTest, WholeOrThreeDecimals) {
    // Whole values have no decimals, and others get three decimals rounded. 2.9996 rounds to 3.000
    // and is then written as "3". The display text always uses a point, whatever separator is in
    // use.
    const std::vector<QuantityCase> cases{
        {2, "2", 2},
        {0.5, "0,500", 0.5},
        {1.23456, "1,235", 1.235},
        {2.9996, "3", 3},  // three zero decimals become a whole number
        {1.0004, "1", 1},
        {0.0004, "0", 0},
        {-0.5, "-0,500", -0.5},
        {-2, "-2", -2},
        {12.3456, "12,346", 12.346},
        {1e9, "1000000000", 1e9},
    };
    for (const QChar separator : {kComma, kPoint}) {
        for (const QuantityCase& c : cases) {
            SCOPED_TRACE(testing::Message() << c.value << " " << QString(separator).toStdString());
            const QString text = QString::fromLatin1(c.text).replace(kComma, separator);
            EXPECT_EQ(QuantityText(c.value, separator), text);
            EXPECT_EQ(QuantityDisplayText(c.value, separator),
                      QString::fromLatin1(c.text).replace(kComma, kPoint));
            EXPECT_DOUBLE_EQ(RoundQuantity(c.value, separator), c.normalised);
        }
    }
}

TEST(QuantityTextTest, UnusableValuesGiveZero) {
    // 1e9 is still written in full, but NaN, the infinities, 1e300 and -1e19 all give "0" and 0.0.
    for (const double value :
         {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
          -std::numeric_limits<double>::infinity(), 1e300, -1e19}) {
        EXPECT_EQ(QuantityText(value, kComma), "0") << value;
        EXPECT_EQ(RoundQuantity(value, kComma), 0.0) << value;
    }
}

struct ReadCase {
    const char* text;
    double value;  // -1: unreadable
};

TEST(ReadNumberTest, EitherSeparatorNoSignMinusOneWhenUnreadable) {
    // Either separator is accepted whatever the given one, the sign is dropped and exponents are
    // read. -1 marks anything unreadable: an empty text, stray characters, more than one
    // separator, a grouping space, hexadecimal, inf, nan, a value past double range or digits
    // outside ASCII.
    const std::vector<ReadCase> cases{
        {"1,5", 1.5},    {"1.5", 1.5},
        {"150", 150},    {"  7 ", 7},
        {"-2,25", 2.25},  // the sign is dropped
        {"-2.25", 2.25}, {"+3", 3},
        {",5", 0.5},     {"5.", 5},
        {"1e3", 1000},   {"2,5E-1", 0.25},
        {"0", 0},        {"", -1},
        {"   ", -1},     {"abc", -1},
        {"12abc", -1},   {"1,2,3", -1},
        {"1.2.3", -1},   {"1,5.2", -1},
        {"1 000", -1},   {"--1", -1},
        {".", -1},       {"-", -1},
        {"1e", -1},      {"%", -1},
        {"15%", -1},     {"1e400", -1},  // too large for a number
        {"inf", -1},     {"nan", -1},
        {"0x10", -1},    {"\xd9\xa1\xd9\xa2", -1},  // digits of another script
    };
    for (const QChar separator : {kComma, kPoint}) {
        for (const ReadCase& c : cases) {
            SCOPED_TRACE(testing::Message() << '"' << c.text << "\" " << QString(separator).toStdString());
            EXPECT_DOUBLE_EQ(ReadNumber(QString::fromUtf8(c.text), separator), c.value);
        }
    }
}

TEST(ReadNumberTest, ReadsBackEveryMoneyAndQuantityText) {
    Settings settings;
    for (const QChar separator : {kComma, kPoint}) {
        for (const double value : {0.0, 19.99, 1234.5, 0.001, 77.0}) {
            EXPECT_DOUBLE_EQ(ReadNumber(MoneyText(settings, value, separator), separator),
                             RoundMoney(settings, value, separator));
            EXPECT_DOUBLE_EQ(ReadNumber(QuantityText(value, separator), separator),
                             RoundQuantity(value, separator));
            // A text written on a system with the other separator reads the same.
            const QChar other = separator == kComma ? kPoint : kComma;
            // Each text is read back under the separator it was written with and under the other
            // one, and both give the rounded value.
            EXPECT_DOUBLE_EQ(ReadNumber(MoneyText(settings, value, other), separator),
                             RoundMoney(settings, value, separator));
        }
    }
}

TEST(NoteBitsTest, LowestBitsHighestFirst) {
    struct Case {
        int bits;
        int count;
        const char* text;
    };
    // The lowest count bits are written highest first: 5 with 3 bits is "101", and 6 with 1 bit is
    // "0". A count of zero or below gives "". The cases require kNoteTakeAway to be bit 2, and
    // kNoteCookLater and kNoteServed bits 4 and 1.
    const std::vector<Case> cases{
        {5, 3, "101"},
        {kNoteTakeAway, 3, "010"},
        {kNoteCookLater | kNoteServed, 3, "101"},
        {6, 1, "0"},
        {0xFF, 8, "11111111"},
        {0x81, 8, "10000001"},
        {1, 10, "0000000001"},
        {7, 0, ""},
        {7, -2, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NoteBits(static_cast<Byte>(c.bits), c.count), QString::fromLatin1(c.text))
            << c.bits << " " << c.count;
    }
}

}  // namespace
}  // namespace qv
