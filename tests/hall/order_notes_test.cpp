// Notes and modifiers of lines: the bits set, Ctrl for every line, the notes password, the
// modifier window and modifier numbers, and the database rule for unstored modifiers.
#include <gtest/gtest.h>

#include "hall/order_editing_fixture.h"
#include "hall/orders/order_notes.h"

namespace qv {
namespace {

using test::kSoupId;
using test::kTeaId;
using test::OrderEditingTest;

// Each notes test starts on table index 1, check 0, with soup 1, tea 1 and soup 2, and the bill
// marked as printed.
class NotesTest : public OrderEditingTest {
  protected:
    void SetUp() override {
        OrderEditingTest::SetUp();
        MakeCurrent(1, 0);
        PutLine(1, 0, kSoupId, 1);
        PutLine(1, 0, kTeaId, 1);
        PutLine(1, 0, kSoupId, 2);
        Current().BPChek = true;
    }
    // The note bits of each line of the current check, in order.
    std::vector<int> Notes() {
        std::vector<int> notes;
        for (const auto& line : Current().PLStol) {
            notes.push_back(line->Prim);
        }
        return notes;
    }
};

TEST_F(NotesTest, NotesGoOnSelectedLinesOrEveryLineWithCtrl) {
    // With the database and orders added at once, the command ends with a refresh cycle.
    terminal.settings.DataMode = kDatabaseMode;
    ASSERT_TRUE(SetLineNote(terminal, LineNoteCommand::CookLater, {1}, false));
    ASSERT_TRUE(SetLineNote(terminal, LineNoteCommand::TakeAway, {1, 2}, false));
    EXPECT_EQ(Notes(), (std::vector<int>{0, kNoteCookLater | kNoteTakeAway, kNoteTakeAway}));
    EXPECT_EQ(Current().PLStol[1]->DAT_IZM, test::kEditNow);
    EXPECT_EQ(Current().PLStol[0]->DAT_IZM, test::kEditEarlier);
    ASSERT_TRUE(SetLineNote(terminal, LineNoteCommand::Served, {0}, true));
    EXPECT_EQ(Notes(), (std::vector<int>{kNoteServed, kNoteCookLater | kNoteTakeAway | kNoteServed,
                                         kNoteTakeAway | kNoteServed}));
    // Notes do not change what the order costs: the printed bill stays valid.
    EXPECT_TRUE(Current().BPChek);
    EXPECT_FALSE(Current().ZapBD);
    // One refresh cycle for each of the three successful commands.
    EXPECT_EQ(syncs, 3);
    EXPECT_FALSE(SetLineNote(terminal, LineNoteCommand::Served, {}, true));  // nothing selected
}

// Cancel clears every note bit together with the modifier text and its id.
TEST_F(NotesTest, CancelClearsNotesAndModifier) {
    AListStolB& line = *Current().PLStol[2];
    line.Prim = kNoteCookLater;
    line.Modif = QStringLiteral("острый");
    line.IDModif = 3;
    ASSERT_TRUE(SetLineNote(terminal, LineNoteCommand::Cancel, {2}, false));
    EXPECT_EQ(line.Prim, 0);
    EXPECT_TRUE(line.Modif.isEmpty());
    EXPECT_EQ(line.IDModif, 0);
}

// With only the order password on, "11" passes. Once the notes password is also on, that password
// is asked instead: "11" now refuses and "22" passes. The bits pile up to TakeAway|Served.
TEST_F(NotesTest, NotesPasswordWinsOverTheOrderPassword) {
    SetPasswords(&Settings::CheckBox_ParolZakaz, &Settings::Password_ParolZakaz, QStringLiteral("11"));
    prompts.passwordAnswers = {QStringLiteral("11")};
    ASSERT_TRUE(SetLineNote(terminal, LineNoteCommand::TakeAway, {0}, false));
    SetPasswords(&Settings::CheckBox_ParolUstPrim, &Settings::Password_ParolUstPrim, QStringLiteral("22"));
    prompts.passwordAnswers = {QStringLiteral("11"), QStringLiteral("22")};
    EXPECT_FALSE(SetLineNote(terminal, LineNoteCommand::Served, {0}, false));
    ASSERT_TRUE(SetLineNote(terminal, LineNoteCommand::Served, {0}, false));
    EXPECT_EQ(Current().PLStol[0]->Prim, kNoteTakeAway | kNoteServed);
    EXPECT_TRUE(prompts.AllAnswersUsed());
}

// The first window answer is a cancel and refuses. The second puts "без лука" with id 6 on rows 0
// and 2, leaves row 1 bare and stamps the check with kEditNow. Row 7 lies beyond the three lines,
// so no window opens.
TEST_F(NotesTest, ModifierFromTheWindowGoesOnSelectedLines) {
    prompts.modifierAnswers = {std::nullopt, ModifierChoice{QStringLiteral("без лука"), 6}};
    EXPECT_FALSE(AddModifierToLines(terminal, {0, 2}));
    ASSERT_TRUE(AddModifierToLines(terminal, {0, 2}));
    EXPECT_EQ(Current().PLStol[0]->Modif, QStringLiteral("без лука"));
    EXPECT_EQ(Current().PLStol[2]->IDModif, 6);
    EXPECT_TRUE(Current().PLStol[1]->Modif.isEmpty());
    EXPECT_EQ(Current().DAT_IZM, test::kEditNow);
    EXPECT_FALSE(AddModifierToLines(terminal, {7}));  // a row that is no line: nothing asked
    EXPECT_TRUE(prompts.AllAnswersUsed());
}

// Modifier numbers are one-based positions in ModifierList: 0 and 3 fall outside the two entries,
// and 2 picks "горячий". In file mode the modifier with ID 0 can be applied. Under DataMode 2 it
// is refused: the line stays bare, the catalogue is published once and a message says the modifier
// is not yet stored.
TEST_F(NotesTest, ModifierNumberAndTheDatabaseRule) {
    auto first = std::make_unique<AListModif>();
    first->ID = 0;
    first->Modif = QStringLiteral("новый");
    auto second = std::make_unique<AListModif>();
    second->ID = 9;
    second->Modif = QStringLiteral("горячий");
    terminal.catalogue.ModifierList.push_back(std::move(first));
    terminal.catalogue.ModifierList.push_back(std::move(second));

    EXPECT_FALSE(ApplyModifierNumber(terminal, 0, {1}));
    EXPECT_FALSE(ApplyModifierNumber(terminal, 3, {1}));
    ASSERT_TRUE(ApplyModifierNumber(terminal, 2, {1}));
    EXPECT_EQ(Current().PLStol[1]->Modif, QStringLiteral("горячий"));
    ASSERT_TRUE(ApplyModifierNumber(terminal, 1, {0}));  // file mode: no database id needed

    terminal.settings.DataMode = 2;
    EXPECT_FALSE(ApplyModifierNumber(terminal, 1, {2}));
    EXPECT_TRUE(Current().PLStol[2]->Modif.isEmpty());
    EXPECT_EQ(CataloguePublished(), 1);
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_TRUE(prompts.messages[0].text.contains(QStringLiteral("ещё не сохранён в Базе Данных")));
}

}  // namespace
}  // namespace qv
