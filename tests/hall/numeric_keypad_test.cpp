// The numeric keypad as key sequences per mode: what it shows and what OK gives.
#include "hall/devices/numeric_keypad.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <limits>
#include <optional>

#include "model/settings.h"

namespace qv {
namespace {

// One keypad scenario: the mode code, the start value, the PriceRounding setting, the keys
// pressed, the text shown after them, and what OK yields. An empty `value` means OK has nothing to
// give.
struct KeySequenceCase {
    const char* code;
    Real start;
    int priceRounding;
    const char* keys;  // key captions separated by blanks
    const char* shown;
    std::optional<Real> value;
};

// gtest calls this to print a failing parameter, so the report names the mode, the start value and
// the keys.
void PrintTo(const KeySequenceCase& c, std::ostream* os) {
    *os << c.code << " start " << c.start << " keys \"" << c.keys << "\"";
}

class KeypadSequenceTest : public testing::TestWithParam<KeySequenceCase> {};

// Builds a keypad for the case's mode and PriceRounding, presses every caption in order, and then
// compares the shown text and the OK value. The value is only compared when both sides have one.
TEST_P(KeypadSequenceTest, ShowsTheTextAndGivesTheValue) {
    const KeySequenceCase& c = GetParam();
    Settings settings;
    settings.PriceRounding = static_cast<std::uint8_t>(c.priceRounding);
    NumericKeypad keypad(KeypadModeFromCode(QString::fromLatin1(c.code)), c.start, settings);
    // Captions are split on blanks and empty parts are skipped, so an empty `keys` presses
    // nothing. "+1", "-10" and "Del" are each a single key.
    for (const QString& caption : QString::fromLatin1(c.keys).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const std::optional<KeypadKey> key = KeypadKeyFromText(caption);
        // A caption that names no key stops the case here instead of silently skipping a press.
        ASSERT_TRUE(key.has_value()) << caption.toStdString();
        keypad.Press(*key);
    }
    EXPECT_EQ(keypad.text(), QString::fromLatin1(c.shown));
    const std::optional<Real> value = keypad.Value();
    ASSERT_EQ(value.has_value(), c.value.has_value());
    if (value) {
        EXPECT_DOUBLE_EQ(*value, *c.value);
    }
}

// The empty optional used wherever OK is expected to give nothing.
const std::optional<Real> kNone;

// Quantity: the first digit replaces the start value, and leading zeros are dropped. A second
// point is ignored: "1 . . 2 5" shows 1.25. "+" and "-" make the entry relative to the start
// value: "+ 2" shows "+2" and gives 3 + 2 = 5. Step keys apply at once and leave a whole number:
// 2.5 with "+1" gives 3. "+ 2 +1" gives 5 + 1 = 6. "Del 7" with 12 gives 17. Fourteen nines show
// only twelve.
INSTANTIATE_TEST_SUITE_P(
    Quantity, KeypadSequenceTest,
    testing::Values(
        KeySequenceCase{"k", 3, 1, "", "3", 3.0}, KeySequenceCase{"k", 2.5, 1, "", "2.500", 2.5},
        KeySequenceCase{"k", 3, 1, "5", "5", 5.0},  // the first key replaces
        KeySequenceCase{"k", 3, 1, "1 2", "12", 12.0}, KeySequenceCase{"k", 3, 1, "0 0 7", "7", 7.0},
        KeySequenceCase{"k", 3, 1, ". 5", "0.5", 0.5}, KeySequenceCase{"k", 3, 1, "1 . . 2 5", "1.25", 1.25},
        KeySequenceCase{"k", 3, 1, "4 .", "4.", 4.0}, KeySequenceCase{"k", 3, 1, "+ 2", "+2", 5.0},
        KeySequenceCase{"k", 3, 1, "- 1", "-1", 2.0},
        KeySequenceCase{"k", 3, 1, "- 5", "-5", 0.0},  // never below 0
        KeySequenceCase{"k", 3, 1, "+ . 5", "+0.5", 3.5}, KeySequenceCase{"k", 3, 1, "+", "+", 3.0},
        KeySequenceCase{"k", 3, 1, "Del", "", kNone},  // OK has nothing to give
        KeySequenceCase{"k", 3, 1, "Del 7", "7", 7.0}, KeySequenceCase{"k", 12, 1, "Del 7", "17", 17.0},
        // Deleting the sign ends the relative entry: the digits are the value again.
        KeySequenceCase{"k", 3, 1, "+ 2 Del Del 4", "4", 4.0}, KeySequenceCase{"k", 3, 1, "+1", "4", 4.0},
        KeySequenceCase{"k", 2.5, 1, "+1", "3", 3.0},  // whole numbers
        KeySequenceCase{"k", 3, 1, "-10", "0", 0.0}, KeySequenceCase{"k", 3, 1, "+ 2 +1", "6", 6.0},
        KeySequenceCase{"k", 3, 1, "+10 5", "5", 5.0},  // typing replaces a stepped value
        KeySequenceCase{"k", 3, 1, "9 9 9 9 9 9 9 9 9 9 9 9 9 9", "999999999999", 999999999999.0}));

// Discount: the point key does nothing, so "5 . 5" gives 55. Relative entry and steps work as for
// quantity: 10 + 5 = 15, and two "-10" steps from 10 stop at 0.
INSTANTIATE_TEST_SUITE_P(Discount, KeypadSequenceTest,
                         testing::Values(KeySequenceCase{"s", 10, 1, "", "10", 10.0},
                                         KeySequenceCase{"s", 10, 1, "5 . 5", "55", 55.0},  // no point
                                         KeySequenceCase{"s", 10, 1, "+ 5", "+5", 15.0},
                                         KeySequenceCase{"s", 10, 1, "+10", "20", 20.0},
                                         KeySequenceCase{"s", 10, 1, "-10 -10", "0", 0.0}));

// Table number: the start value is not shown, so OK gives nothing until a key is pressed. The
// value is the shown number times ten as a whole number, with later decimals dropped: "5" gives
// 50, "5.2" gives 52, and "12.35" gives 123. "+", "-" and the steps are ignored here.
INSTANTIATE_TEST_SUITE_P(
    TableNumber, KeypadSequenceTest,
    testing::Values(KeySequenceCase{"t", 7, 1, "", "", kNone},  // starts empty
                    KeySequenceCase{"t", 0, 1, "5 . 2", "5.2", 52.0},
                    KeySequenceCase{"t", 0, 1, "5", "5", 50.0},
                    KeySequenceCase{"t", 0, 1, "2 . 3", "2.3", 23.0},  // 2.3 × 10 is not cut to 22
                    KeySequenceCase{"t", 0, 1, "1 2 . 3 5", "12.35", 123.0},
                    KeySequenceCase{"t", 0, 1, ". 4", "0.4", 4.0},
                    KeySequenceCase{"t", 0, 1, "+ 3 +1 -10", "3", 30.0}));  // no relative keys, no steps

// Money mode shows two decimals, ignores "+" and "-", and takes steps down to 0.00 at the least.
// The "id" mode with PriceRounding 3 shows 100 with no decimals and steps down to 99. An unknown
// code still takes typed digits.
INSTANTIATE_TEST_SUITE_P(Money, KeypadSequenceTest,
                         testing::Values(KeySequenceCase{"o", 12.5, 1, "", "12.50", 12.5},
                                         KeySequenceCase{"o", 12.5, 1, "+ -", "12.50", 12.5},  // no "+", "-"
                                         KeySequenceCase{"o", 12.5, 1, "+1", "13.50", 13.5},
                                         KeySequenceCase{"o", 12.5, 1, "-10 -10", "0.00", 0.0},
                                         KeySequenceCase{"o", 12.5, 1, "7 . 2 5", "7.25", 7.25},
                                         KeySequenceCase{"id", 100, 3, "", "100", 100.0},
                                         KeySequenceCase{"id", 100, 3, "-1", "99", 99.0},
                                         KeySequenceCase{"?", 5, 1, "4 2", "42", 42.0}));

// For each code: the mode it maps to, the caption line KeypadCaptionLine returns, and whether the
// point, the relative keys and the steps are enabled. MinusTen stands in the check for the step
// keys. A digit and Delete are enabled in every mode listed.
TEST(KeypadModes, CodesCaptionsAndKeys) {
    struct ModeCase {
        const char* code;
        KeypadMode mode;
        int caption;
        bool point;
        bool relative;
        bool steps;
    };
    const ModeCase cases[] = {
        {"k", KeypadMode::Quantity, 258, true, true, true},
        {"s", KeypadMode::Discount, 61, false, true, true},
        {"t", KeypadMode::TableNumber, 521, true, false, false},
        {"o", KeypadMode::Service, 413, true, false, true},
        {"id", KeypadMode::Withdrawal, 1027, true, false, true},
        {"", KeypadMode::Plain, 927, true, false, false},
    };
    for (const ModeCase& c : cases) {
        SCOPED_TRACE(c.code);
        const KeypadMode mode = KeypadModeFromCode(QString::fromLatin1(c.code));
        EXPECT_EQ(mode, c.mode);
        EXPECT_EQ(KeypadCaptionLine(mode), c.caption);
        EXPECT_EQ(KeypadKeyEnabled(mode, KeypadKey::Point), c.point);
        EXPECT_EQ(KeypadKeyEnabled(mode, KeypadKey::Plus), c.relative);
        EXPECT_EQ(KeypadKeyEnabled(mode, KeypadKey::Minus), c.relative);
        EXPECT_EQ(KeypadKeyEnabled(mode, KeypadKey::MinusTen), c.steps);
        EXPECT_TRUE(KeypadKeyEnabled(mode, KeypadKey::Key0));
        EXPECT_TRUE(KeypadKeyEnabled(mode, KeypadKey::Delete));
    }
}

// A negative or NaN start value is shown as 0. With an infinite start, "+ 2" gives 2, so the
// relative base is 0 as well.
TEST(KeypadModes, ABrokenStartValueStartsAtZero) {
    const Settings settings;
    EXPECT_EQ(NumericKeypad(KeypadMode::Quantity, -4, settings).text(), QStringLiteral("0"));
    EXPECT_EQ(NumericKeypad(KeypadMode::Quantity, std::numeric_limits<double>::quiet_NaN(), settings).text(),
              QStringLiteral("0"));
    NumericKeypad keypad(KeypadMode::Quantity, std::numeric_limits<double>::infinity(), settings);
    keypad.Press(KeypadKey::Plus);
    keypad.Press(KeypadKey::Key2);
    EXPECT_EQ(keypad.Value(), std::optional<Real>(2.0));
}

}  // namespace
}  // namespace qv
