// The modifier window's list rules: adding typed modifiers, removing after the question, moving
// a row by dragging, and sorting by a column.
#include "hall/orders/modifier_list.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <memory>
#include <optional>

#include "model/terminal.h"
#include "support/scripted_prompts.h"
#include "support/test_terminal.h"

namespace qv {
namespace {

using test::ScriptedPrompts;

// Fixture for the modifier list rules. Each test starts from a prepared terminal whose prompts
// come from `script`, and fills the catalogue's modifier list itself through Give.
class ModifierListTest : public testing::Test {
  protected:
    void SetUp() override {
        // The assertion stops the test when preparation fails, so no test runs against a
        // half-built terminal.
        ASSERT_TRUE(test::PrepareTestTerminal(terminal, script));
        terminal.settings.IspolZvuk = false;
    }

    // Appends modifiers with the given IDs and texts in the order given, then clears DataChanged.
    // A later check of the flag therefore sees only what the command under test changed, not the
    // filling.
    void Give(std::initializer_list<std::pair<Integer, const char*>> modifiers) {
        for (const auto& [id, text] : modifiers) {
            auto modifier = std::make_unique<AListModif>();
            modifier->ID = id;
            modifier->Modif = QString::fromUtf8(text);
            terminal.catalogue.ModifierList.push_back(std::move(modifier));
        }
        terminal.run.DataChanged = false;
    }

    // Collects the modifier texts in list order, so one comparison checks both which rows are left
    // and how they are arranged.
    QStringList Texts() const {
        QStringList texts;
        for (const auto& modifier : terminal.catalogue.ModifierList) {
            texts << modifier->Modif;
        }
        return texts;
    }

    static QStringList List(std::initializer_list<const char*> texts) {
        QStringList list;
        for (const char* text : texts) {
            list << QString::fromUtf8(text);
        }
        return list;
    }

    Terminal terminal;
    ScriptedPrompts script;
};

TEST_F(ModifierListTest, AddsTheCleanedTextWithIdZero) {
    Give({{4, "Без лука"}});
    // AddModifier returns the new row's index, here 1 after the one given row. The blanks and the
    // tab are trimmed and the apostrophes are dropped, but in the default data mode the
    // exclamation mark stays.
    EXPECT_EQ(AddModifier(terminal, QStringLiteral("  Острый 'соус'!\t")), std::optional<int>(1));
    ASSERT_EQ(terminal.catalogue.ModifierList.size(), 2U);
    EXPECT_EQ(terminal.catalogue.ModifierList[1]->Modif, QStringLiteral("Острый соус!"));
    // A typed modifier gets ID 0. AddModifier sets DataChanged and shows no message.
    EXPECT_EQ(terminal.catalogue.ModifierList[1]->ID, 0);
    EXPECT_TRUE(terminal.run.DataChanged);
    EXPECT_TRUE(script.messages.empty());

    terminal.settings.DataMode = 2;  // the database takes no exclamation marks
    EXPECT_EQ(AddModifier(terminal, QStringLiteral("Горячий!")), std::optional<int>(2));
    EXPECT_EQ(terminal.catalogue.ModifierList[2]->Modif, QStringLiteral("Горячий"));
}

TEST_F(ModifierListTest, RefusesAnEmptyOrKnownText) {
    Give({{4, "Без лука"}});
    // After cleaning, only nothing is left. The call gives no row and shows no message.
    EXPECT_EQ(AddModifier(terminal, QStringLiteral(" \t' ")), std::nullopt);
    EXPECT_TRUE(script.messages.empty()) << "nothing typed is no mistake worth a message";

    // Case and surrounding blanks are ignored when comparing with the existing texts, so this
    // counts as a known text. It is refused with exactly one message, and neither the list nor
    // DataChanged changes.
    EXPECT_EQ(AddModifier(terminal, QStringLiteral("  без ЛУКА ")), std::nullopt);
    ASSERT_EQ(script.messages.size(), 1U);
    EXPECT_EQ(script.messages[0].text.trimmed(), QStringLiteral("Такой модификатор уже существует"));
    EXPECT_EQ(Texts(), List({"Без лука"}));
    EXPECT_FALSE(terminal.run.DataChanged);
}

TEST_F(ModifierListTest, RemovesOnlyAfterYes) {
    Give({{1, "Без лука"}, {2, "Острый"}});
    // The yes/no answers are used in order: the first call gets "no" and removes nothing, the
    // second gets "yes" and removes row 1.
    script.yesNoAnswers = {false, true};
    EXPECT_FALSE(RemoveModifier(terminal, 1));
    EXPECT_EQ(Texts(), List({"Без лука", "Острый"}));
    EXPECT_FALSE(terminal.run.DataChanged);

    EXPECT_TRUE(RemoveModifier(terminal, 1));
    EXPECT_EQ(Texts(), List({"Без лука"}));
    EXPECT_TRUE(terminal.run.DataChanged);
    ASSERT_EQ(script.questions.size(), 2U);
    EXPECT_EQ(script.questions[1].text.trimmed(), QStringLiteral("Удалить модификатор Острый из списка?"));

    // Indexes outside the list give false before any question is asked, so the question count
    // stays at two.
    EXPECT_FALSE(RemoveModifier(terminal, 5));
    EXPECT_FALSE(RemoveModifier(terminal, -1));
    EXPECT_EQ(script.questions.size(), 2U) << "no question for a row that is not there";
}

// Each case takes the row at `from` out and inserts it at `to`. A target of -1 or beyond the end
// puts it last. Example: 0 to 2 takes A out, leaving B C D, then inserts it at 2, giving B C A D.
// A source out of range, `from` equal to `to`, or moving the last row to the end leaves the list
// as it was.
TEST_F(ModifierListTest, MovesARowOntoAnother) {
    struct MoveCase {
        int from;
        int to;
        QStringList expected;
    };
    const MoveCase cases[] = {
        {0, 2, List({"B", "C", "A", "D"})},  {3, 1, List({"A", "D", "B", "C"})},
        {1, -1, List({"A", "C", "D", "B"})},  // onto empty space: to the end
        {1, 9, List({"A", "C", "D", "B"})},  {2, 2, List({"A", "B", "C", "D"})},
        {3, -1, List({"A", "B", "C", "D"})}, {7, 0, List({"A", "B", "C", "D"})},
    };
    for (const MoveCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to);
        // The list is rebuilt for every case because each move changes it. Give also clears
        // DataChanged again.
        terminal.catalogue.ModifierList.clear();
        Give({{1, "A"}, {2, "B"}, {3, "C"}, {4, "D"}});
        const bool moved = MoveModifier(terminal, c.from, c.to);
        EXPECT_EQ(Texts(), c.expected);
        // The move must report true exactly when the order changed, and DataChanged must follow
        // that result.
        EXPECT_EQ(moved, c.expected != List({"A", "B", "C", "D"}));
        EXPECT_EQ(terminal.run.DataChanged, moved);
    }
}

// ModifierSortState remembers the last sort, and each further click on the same column flips the
// direction. The sort is stable, so "Банан" and "банан", which are equal when case is ignored,
// keep their given order in both directions. By ID the second click reverses strictly by ID: 3, 2,
// 1, 0. The third click is ascending again.
TEST_F(ModifierListTest, SortsByColumnAndReversesOnTheSecondClick) {
    Give({{3, "яблоко"}, {1, "Банан"}, {0, "авокадо"}, {2, "банан"}});
    ModifierSortState state;
    SortModifiers(terminal, state, ModifierColumn::Text);
    EXPECT_EQ(Texts(), List({"авокадо", "Банан", "банан", "яблоко"}));  // letter case ignored, order kept
    EXPECT_TRUE(terminal.run.DataChanged);
    SortModifiers(terminal, state, ModifierColumn::Text);
    EXPECT_EQ(Texts(), List({"яблоко", "Банан", "банан", "авокадо"}));
    SortModifiers(terminal, state, ModifierColumn::Id);
    EXPECT_EQ(Texts(), List({"авокадо", "Банан", "банан", "яблоко"}));  // ids 0, 1, 2, 3
    SortModifiers(terminal, state, ModifierColumn::Id);
    EXPECT_EQ(Texts(), List({"яблоко", "банан", "Банан", "авокадо"}));
    SortModifiers(terminal, state, ModifierColumn::Id);
    EXPECT_EQ(Texts(), List({"авокадо", "Банан", "банан", "яблоко"}));
}

}  // namespace
}  // namespace qv
