// The table or modifier number typed on the keyboard in the hall.
#include <gtest/gtest.h>

#include <vector>

#include "hall/orders/number_entry.h"
#include "menu_test_fixture.h"

namespace qv::test {
namespace {

using Key = NumberEntryKey;

// Press moves the clock 120 ms before each key, so that no two keys share a timestamp, which the
// entry would treat as one event. Digits returns only what the last digit produced.
class NumberEntryTest : public MenuTest {
  protected:
    std::optional<FinishedNumber> Press(Key key, int digit = 0) {
        now += 120;
        return entry.KeyPressed(key, digit, now);
    }
    std::optional<FinishedNumber> Digits(std::initializer_list<int> digits) {
        std::optional<FinishedNumber> finished;
        for (const int d : digits) {
            finished = Press(Key::Digit, d);
        }
        return finished;
    }

    KeyboardNumberEntry entry;
    // The clock in milliseconds, passed to the entry with every key and timer tick.
    long long now = 100000;
};

// The deadline counts from the start key, not from the last digit. The digits come at started+120
// and +240, yet the entry finishes exactly at started + kNumberEntryMs. Table "12" resolves to
// index 11, and finishing stops the entry and clears its digits.
TEST_F(NumberEntryTest, CtrlThenDigitsOpensTheTableWhenTheTimeIsUp) {
    const long long started = now + 120;
    Press(Key::StartTable);
    Digits({1, 2});
    EXPECT_FALSE(entry.TimePassed(started + kNumberEntryMs - 1).has_value());
    const std::optional<FinishedNumber> finished = entry.TimePassed(started + kNumberEntryMs);
    ASSERT_TRUE(finished.has_value());
    EXPECT_EQ(*finished, (FinishedNumber{NumberEntryKind::Table, QStringLiteral("12")}));
    EXPECT_EQ(ResolveFinishedNumber(terminal, *finished), (NumberEntryAction{NumberEntryKind::Table, 11}));
    EXPECT_FALSE(entry.Running());
    EXPECT_TRUE(entry.Digits().isEmpty());
}

// The fourth digit is dropped, so 123 is kept. The second 7 comes at the same time as the first
// and is not added again.
TEST_F(NumberEntryTest, KeepsThreeDigitsAndIgnoresASecondEventAtTheSameTime) {
    Press(Key::StartTable);
    Digits({1, 2, 3, 4});
    EXPECT_EQ(entry.Digits(), QStringLiteral("123"));

    const std::optional<FinishedNumber> finished = Press(Key::Enter);
    ASSERT_TRUE(finished.has_value());
    EXPECT_EQ(finished->digits, QStringLiteral("123"));

    Press(Key::StartTable);
    Press(Key::Digit, 7);
    entry.KeyPressed(Key::Digit, 7, now);  // the same key seen twice
    EXPECT_EQ(entry.Digits(), QStringLiteral("7"));
}

// Without a start key the digits are not collected, and neither Enter nor a much later tick
// finishes anything.
TEST_F(NumberEntryTest, DigitsWithoutAStartAreIgnored) {
    Digits({4, 5});
    EXPECT_FALSE(entry.Running());
    EXPECT_FALSE(Press(Key::Enter).has_value());
    EXPECT_FALSE(entry.TimePassed(now + 10 * kNumberEntryMs).has_value());
}

// The kind is fixed by the first start key: Shift then Ctrl still gives a modifier, and "2" is
// index 1 in ModifierList.
TEST_F(NumberEntryTest, ShiftStartsAModifierNumber) {
    terminal.catalogue.ModifierList.push_back(
        std::make_unique<AListModif>(AListModif{1, QStringLiteral("без лука")}));
    terminal.catalogue.ModifierList.push_back(
        std::make_unique<AListModif>(AListModif{2, QStringLiteral("острый")}));
    Press(Key::StartModifier);
    Press(Key::StartTable);  // another start while running changes nothing
    Digits({2});
    const std::optional<FinishedNumber> finished = Press(Key::Enter);
    ASSERT_TRUE(finished.has_value());
    EXPECT_EQ(ResolveFinishedNumber(terminal, *finished), (NumberEntryAction{NumberEntryKind::Modifier, 1}));
}

// A number becomes an index one lower, and only within the board's 20 tables or the modifier list:
// 20 gives 19, while 21, 0, an empty number and modifier 2 of one give nothing.
TEST_F(NumberEntryTest, NumbersOutsideTheTablesOrModifiersAreIgnored) {
    terminal.catalogue.ModifierList.push_back(
        std::make_unique<AListModif>(AListModif{1, QStringLiteral("без лука")}));
    struct Case {
        NumberEntryKind kind;
        const char* digits;
        std::optional<int> index;
    };
    const Case cases[] = {
        {NumberEntryKind::Table, "20", 19},  // the board has 20 tables
        {NumberEntryKind::Table, "21", std::nullopt},
        {NumberEntryKind::Table, "0", std::nullopt},
        {NumberEntryKind::Table, "", std::nullopt},
        {NumberEntryKind::Modifier, "1", 0},
        {NumberEntryKind::Modifier, "2", std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<NumberEntryAction> action =
            ResolveFinishedNumber(terminal, {c.kind, QString::fromLatin1(c.digits)});
        ASSERT_EQ(action.has_value(), c.index.has_value()) << c.digits;
        if (action) {
            EXPECT_EQ(action->index, *c.index);
            EXPECT_EQ(action->kind, c.kind);
        }
    }
}

// The digit 5 was pressed 120 ms after the start, so now + kNumberEntryMs is past the deadline.
// The late 6 finishes the entry with "5" and is not added.
TEST_F(NumberEntryTest, AKeyAfterTheDeadlineFinishesTheEntryWithoutTakingTheKey) {
    Press(Key::StartTable);
    Press(Key::Digit, 5);
    const std::optional<FinishedNumber> finished = entry.KeyPressed(Key::Digit, 6, now + kNumberEntryMs);
    ASSERT_TRUE(finished.has_value());
    EXPECT_EQ(finished->digits, QStringLiteral("5"));
}

// A digit is taken as soon as an entry runs, even after three digits, when it is then dropped.
// Enter is taken only after a digit, and start keys are never taken.
TEST_F(NumberEntryTest, EnterBelongsToARunningEntryOnlyOnceItHoldsADigit) {
    // What the entry takes for itself, by the state it is in; a key it does not take goes on to its
    // shortcut or widget.
    struct Case {
        const char* state;
        std::vector<int> typed;  // empty: no entry started; {-1}: started without a digit
        Key key;
        bool taken;
    };
    const Case cases[] = {
        {"no entry", {}, Key::Enter, false},
        {"no entry", {}, Key::Digit, false},
        {"no entry", {}, Key::StartTable, false},
        {"no digit yet", {-1}, Key::Enter, false},
        {"no digit yet", {-1}, Key::Digit, true},
        {"no digit yet", {-1}, Key::StartTable, false},
        {"no digit yet", {-1}, Key::StartModifier, false},
        {"a digit", {-1, 4}, Key::Enter, true},
        {"a digit", {-1, 4}, Key::Digit, true},
        {"a digit", {-1, 4}, Key::StartModifier, false},
        {"three digits", {-1, 1, 2, 3}, Key::Digit, true},
    };
    for (const Case& c : cases) {
        // A fresh entry for each case, so that no state carries over from the last one.
        KeyboardNumberEntry fresh;
        for (const int d : c.typed) {
            // The clock moves so that repeated typed keys are not merged as a single event.
            now += 120;
            fresh.KeyPressed(d < 0 ? Key::StartTable : Key::Digit, d, now);
        }
        EXPECT_EQ(fresh.Takes(c.key), c.taken) << c.state << " / key " << static_cast<int>(c.key);
    }
}

// Enter with no digit yet returns nothing and keeps the entry running, so the digit typed
// afterwards still counts.
TEST_F(NumberEntryTest, EnterBeforeTheFirstDigitLeavesTheEntryRunning) {
    Press(Key::StartTable);
    EXPECT_FALSE(Press(Key::Enter).has_value());
    EXPECT_TRUE(entry.Running());
    Press(Key::Digit, 4);
    const std::optional<FinishedNumber> finished = Press(Key::Enter);
    ASSERT_TRUE(finished.has_value());
    EXPECT_EQ(finished->digits, QStringLiteral("4"));
    EXPECT_FALSE(entry.Running());
}

// Ctrl, PageUp, PageDown and the keypad's plus start a table; the plus of the main row starts
// nothing. Shift starts a modifier. Digits and Enter mean the same from either row, and Ctrl does
// not change Return. Any other key means nothing.
TEST_F(NumberEntryTest, KeysOfTheMainRowAndOfTheNumericPadMeanTheSame) {
    struct Case {
        int qtKey;
        Qt::KeyboardModifiers modifiers;
        std::optional<NumberEntryKeyPress> meaning;
    };
    const Case cases[] = {
        {Qt::Key_Control, Qt::ControlModifier, NumberEntryKeyPress{Key::StartTable}},
        {Qt::Key_PageUp, Qt::NoModifier, NumberEntryKeyPress{Key::StartTable}},
        {Qt::Key_PageDown, Qt::NoModifier, NumberEntryKeyPress{Key::StartTable}},
        {Qt::Key_Plus, Qt::KeypadModifier, NumberEntryKeyPress{Key::StartTable}},
        {Qt::Key_Plus, Qt::ShiftModifier, std::nullopt},  // "+" of the main row
        {Qt::Key_Shift, Qt::ShiftModifier, NumberEntryKeyPress{Key::StartModifier}},
        {Qt::Key_7, Qt::NoModifier, NumberEntryKeyPress{Key::Digit, 7}},
        {Qt::Key_0, Qt::KeypadModifier, NumberEntryKeyPress{Key::Digit, 0}},
        {Qt::Key_Return, Qt::NoModifier, NumberEntryKeyPress{Key::Enter}},
        {Qt::Key_Return, Qt::ControlModifier, NumberEntryKeyPress{Key::Enter}},
        {Qt::Key_Enter, Qt::KeypadModifier, NumberEntryKeyPress{Key::Enter}},
        {Qt::Key_A, Qt::NoModifier, std::nullopt},
        {Qt::Key_Insert, Qt::NoModifier, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NumberEntryKeyOf(c.qtKey, c.modifiers), c.meaning) << std::hex << c.qtKey;
    }
}

}  // namespace
}  // namespace qv::test
