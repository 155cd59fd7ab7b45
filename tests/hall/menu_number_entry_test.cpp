// The table or modifier number typed on the keyboard in the hall.
#include <gtest/gtest.h>

#include "hall/number_entry.h"
#include "menu_test_fixture.h"

namespace qv::test {
namespace {

using Key = NumberEntryKey;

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
    long long now = 100000;
};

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

TEST_F(NumberEntryTest, DigitsWithoutAStartAreIgnored) {
    Digits({4, 5});
    EXPECT_FALSE(entry.Running());
    EXPECT_FALSE(Press(Key::Enter).has_value());
    EXPECT_FALSE(entry.TimePassed(now + 10 * kNumberEntryMs).has_value());
}

TEST_F(NumberEntryTest, ShiftStartsAModifierNumber) {
    terminal.catalogue.ModifierList.push_back(std::make_unique<AListModif>(AListModif{1, QStringLiteral("без лука")}));
    terminal.catalogue.ModifierList.push_back(std::make_unique<AListModif>(AListModif{2, QStringLiteral("острый")}));
    Press(Key::StartModifier);
    Press(Key::StartTable);  // another start while running changes nothing
    Digits({2});
    const std::optional<FinishedNumber> finished = Press(Key::Enter);
    ASSERT_TRUE(finished.has_value());
    EXPECT_EQ(ResolveFinishedNumber(terminal, *finished), (NumberEntryAction{NumberEntryKind::Modifier, 1}));
}

TEST_F(NumberEntryTest, NumbersOutsideTheTablesOrModifiersAreIgnored) {
    terminal.catalogue.ModifierList.push_back(std::make_unique<AListModif>(AListModif{1, QStringLiteral("без лука")}));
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

TEST_F(NumberEntryTest, AKeyAfterTheDeadlineFinishesTheEntryWithoutTakingTheKey) {
    Press(Key::StartTable);
    Press(Key::Digit, 5);
    const std::optional<FinishedNumber> finished = entry.KeyPressed(Key::Digit, 6, now + kNumberEntryMs);
    ASSERT_TRUE(finished.has_value());
    EXPECT_EQ(finished->digits, QStringLiteral("5"));
}

}  // namespace
}  // namespace qv::test
