// The properties of the tables (name, colour, discount, assigned staff member, note) and changing
// how many tables the board has.
#include <gtest/gtest.h>

#include "hall/orders/table_board_properties.h"
#include "model/colour.h"
#include "model/text_cleaning.h"
#include "table_board_fixture.h"

namespace qv {
namespace {

using test::TableBoardTest;
using QuestionKind = test::ScriptedPrompts::QuestionKind;

// Staff names are stored with a trailing space, so lookups and the choice list must work with
// trimmed names.
class TablePropertiesTest : public TableBoardTest {
  protected:
    void SetUp() override {
        TableBoardTest::SetUp();
        for (const auto& [id, name] : {std::pair{5, "Анна"}, std::pair{8, "Пётр Иванов"}}) {
            auto member = std::make_unique<AListOB>();
            member->ID = id;
            member->Naim_OB = QString::fromUtf8(name) + QLatin1Char(' ');
            terminal.catalogue.StaffList.push_back(std::move(member));
        }
    }
};

TEST_F(TablePropertiesTest, TheListShowsEveryBoardTable) {
    // Only the first TableCount tables are listed, even though the table list holds more records.
    terminal.settings.TableCount = 3;
    Table(1).NameStol = QStringLiteral("Терраса");
    Table(1).Naim_OB = QStringLiteral("Анна");
    Table(1).Skidka = 15;
    Table(1).Color = 0x00FF00;
    const std::vector<TablePropertiesRow> rows = TablePropertiesRows(terminal);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].number, QStringLiteral("1"));
    // A discount of 0 shows as an empty cell, and an untouched table's colour comes back as an
    // invalid QColor so no colour is drawn.
    EXPECT_EQ(rows[0].discount, QString());
    EXPECT_FALSE(rows[0].colour.isValid());
    EXPECT_EQ(rows[1].number, QStringLiteral("2"));
    EXPECT_EQ(rows[1].name, QStringLiteral("Терраса"));
    EXPECT_EQ(rows[1].staffName, QStringLiteral("Анна"));
    EXPECT_EQ(rows[1].discount, QStringLiteral("15"));
    EXPECT_EQ(rows[1].colour, ToQColor(0x00FF00));

    // The leading empty choice lets a person clear the staff member, and the names come back
    // trimmed.
    EXPECT_EQ(TableStaffChoices(terminal), (QStringList{QString(), "Анна", "Пётр Иванов"}));
}

TEST_F(TablePropertiesTest, ApplyingStoresWhatWasChosenAndRepaintsTheTable) {
    terminal.hall.CurrentTableIndex = 2;
    // The padded name and staff name are trimmed. The staff name is matched to ID 8, and the note
    // gets the title "Примечание".
    TableProperties chosen{QStringLiteral("  Бар  "), 0x0080FF, 10, QStringLiteral(" Пётр Иванов "),
                           QStringLiteral("у окна")};
    ASSERT_TRUE(ApplyTableProperties(terminal, 2, chosen));
    const AListStolK& table = Table(2);
    EXPECT_EQ(table.NameStol, QStringLiteral("Бар"));
    EXPECT_EQ(table.Color, 0x0080FF);
    EXPECT_EQ(table.Skidka, 10);
    EXPECT_EQ(table.ID_OB, 8);
    EXPECT_EQ(table.Naim_OB, QStringLiteral("Пётр Иванов"));
    EXPECT_EQ(table.Prim, QStringLiteral("у окна"));
    EXPECT_EQ(table.PrimT, QStringLiteral("Примечание"));
    EXPECT_TRUE(terminal.run.DataChanged);
    EXPECT_EQ(ChangedTables(), (std::vector<int>{2}));
    // The view refresh is raised because table 2 is the current table.
    EXPECT_EQ(viewSpy->count(), 1);  // the label of the current table shows the new name

    EXPECT_EQ(TablePropertiesOf(terminal, 2),
              (TableProperties{QStringLiteral("Бар"), 0x0080FF, 10, QStringLiteral("Пётр Иванов"),
                               QStringLiteral("у окна")}));
}

TEST_F(TablePropertiesTest, StaffMemberIsLookedUpByNameOrCleared) {
    struct Case {
        const char* chosen;
        Integer id;
        const char* stored;
    };
    // A name not on the list is stored without an ID (0). A blank or all-space choice clears both
    // the ID and the name.
    const Case cases[] = {
        {"Анна", 5, "Анна"},
        {"Мария", 0, "Мария"},  // not on the staff list: the name alone
        {"", 0, ""},
        {"   ", 0, ""},
    };
    for (const Case& c : cases) {
        TableProperties chosen;
        chosen.staffName = QString::fromUtf8(c.chosen);
        ASSERT_TRUE(ApplyTableProperties(terminal, 0, chosen));
        EXPECT_EQ(Table(0).ID_OB, c.id) << c.chosen;
        EXPECT_EQ(Table(0).Naim_OB, QString::fromUtf8(c.stored)) << c.chosen;
    }
}

TEST_F(TablePropertiesTest, TypedTextsAreCleanedAndCutToTheRecord) {
    struct Case {
        bool database;
        QString typed;
        QString stored;
    };
    // Tabs and line ends at the ends are trimmed, inner line breaks become spaces, apostrophes and
    // control characters are dropped, and names are cut to 29 characters. In database mode
    // (DataMode 2) the '!' is also removed.
    const Case cases[] = {
        {false, QStringLiteral("\t Летняя 'веранда'!\r\n"), QStringLiteral("Летняя веранда!")},
        {true, QStringLiteral("Летняя 'веранда'!"), QStringLiteral("Летняя веранда")},
        {false, QStringLiteral("VIP\nзал"), QStringLiteral("VIP зал")},
        {false, QString(40, QLatin1Char('x')), QString(29, QLatin1Char('x'))},
        {false, QStringLiteral(" \x01 "), QString()},
    };
    for (const Case& c : cases) {
        terminal.settings.DataMode = c.database ? 2 : 0;
        TableProperties chosen;
        chosen.name = c.typed;
        chosen.note = QString(400, QLatin1Char('n'));
        ASSERT_TRUE(ApplyTableProperties(terminal, 1, chosen));
        EXPECT_EQ(Table(1).NameStol, c.stored) << c.typed.toStdString();
        // The 400-character note is always cut to kTableNoteLimit.
        EXPECT_EQ(Table(1).Prim.size(), kTableNoteLimit);
    }
    EXPECT_EQ(CleanInputText(QStringLiteral("O'Hara!"), false), QStringLiteral("OHara!"));
}

TEST_F(TablePropertiesTest, DiscountStaysAPercent) {
    for (const auto& [typed, stored] : {std::pair{0, 0}, std::pair{100, 100}, std::pair{150, 100},
                                        std::pair{-5, 0}, std::pair{1000000, 100}}) {
        TableProperties chosen;
        chosen.discount = typed;
        ASSERT_TRUE(ApplyTableProperties(terminal, 1, chosen));
        EXPECT_EQ(Table(1).Skidka, stored) << typed;
    }
}

TEST_F(TablePropertiesTest, AnUnchangedNoteKeepsItsTitle) {
    Table(3).Prim = QStringLiteral("у окна");
    Table(3).PrimT = QStringLiteral("Доставка");
    TableProperties chosen = *TablePropertiesOf(terminal, 3);
    chosen.name = QStringLiteral("Бар");
    ASSERT_TRUE(ApplyTableProperties(terminal, 3, chosen));
    // Because the note text did not change, its existing title is kept instead of being reset.
    EXPECT_EQ(Table(3).PrimT, QStringLiteral("Доставка"));
}

TEST_F(TablePropertiesTest, TablesOffTheBoardAreNotChanged) {
    terminal.settings.TableCount = 5;
    TableProperties chosen{QStringLiteral("Бар"), 0x00FF00, 10, QStringLiteral("Анна"), QString()};
    // Index 5 equals TableCount, so it lies off the board, as do -1, 300 and kTableCount.
    for (const int table : {-1, 5, 300, kTableCount}) {
        EXPECT_FALSE(ApplyTableProperties(terminal, table, chosen)) << table;
        EXPECT_FALSE(TablePropertiesOf(terminal, table).has_value()) << table;
    }
    EXPECT_TRUE(Table(5).NameStol.isEmpty());
    EXPECT_FALSE(terminal.run.DataChanged);
    EXPECT_EQ(tableSpy->count(), 0);
}

class TableCountTest : public TableBoardTest {
  protected:
    void SetUp() override {
        // Table 3 check 0 and table 15 check 2 hold lines, and table 15 with check 2 is current
        // and shown in the tab strip.
        TableBoardTest::SetUp();
        AddLine(3, 0);
        AddLine(15, 2);
        Table(15).PozZak = 2;
        terminal.hall.CurrentTableIndex = 15;
        terminal.hall.CurrentCheckIndex = 2;
        strip = CheckTabStrip{15, {2}};
    }
    // This is a reference into the terminal, so the assignment in SetUp replaces the terminal's
    // own strip.
    CheckTabStrip& strip = terminal.hall.CheckTabs;
};

TEST_F(TableCountTest, InFileModeThePersonIsAskedFirst) {
    prompts.yesNoAnswers.push_back(false);
    // In file mode a No answer cancels: the count, lines, current table and DataChanged stay as
    // they were.
    EXPECT_EQ(ChangeTableCount(terminal, 10), TableCountChange::Cancelled);
    ASSERT_EQ(prompts.questions.size(), 1u);
    EXPECT_EQ(prompts.questions[0].kind, QuestionKind::YesNo);
    EXPECT_TRUE(prompts.questions[0].text.contains(QStringLiteral("Вы изменили количество столиков")));
    EXPECT_EQ(terminal.settings.TableCount, 20);
    EXPECT_EQ(Check(15, 2).PLStol.size(), 1u);
    EXPECT_EQ(terminal.hall.CurrentTableIndex, 15);
    EXPECT_FALSE(terminal.run.DataChanged);

    prompts.yesNoAnswers.push_back(true);
    EXPECT_EQ(ChangeTableCount(terminal, 10), TableCountChange::Changed);
    EXPECT_EQ(terminal.settings.TableCount, 10);
    // Yes empties every check, including table 3, which still fits under the new count. It also
    // resets the remembered check and moves the current table, check and tab strip back to table
    // 0.
    EXPECT_TRUE(Check(15, 2).PLStol.empty());
    EXPECT_TRUE(Check(3, 0).PLStol.empty());
    EXPECT_EQ(Table(15).PozZak, 0);
    EXPECT_EQ(terminal.hall.CurrentTableIndex, 0);
    EXPECT_EQ(terminal.hall.CurrentCheckIndex, 0);
    EXPECT_EQ(strip.tableIndex, 0);
    EXPECT_TRUE(terminal.run.DataChanged);
}

TEST_F(TableCountTest, InDatabaseModeNothingIsAsked) {
    terminal.settings.DataMode = 2;
    // Database mode asks no question, but it still empties the checks.
    EXPECT_EQ(ChangeTableCount(terminal, 40), TableCountChange::Changed);
    EXPECT_TRUE(prompts.questions.empty());
    EXPECT_EQ(terminal.settings.TableCount, 40);
    EXPECT_TRUE(Check(15, 2).PLStol.empty());
}

TEST_F(TableCountTest, TheSameCountLosesNothing) {
    EXPECT_EQ(ChangeTableCount(terminal, 20), TableCountChange::Unchanged);
    // A stored count outside the range is only put right.
    terminal.settings.TableCount = 1000;
    // Both the stored 1000 and the requested 400 end as 300, so this counts as no change: nothing
    // is asked and the lines stay.
    EXPECT_EQ(ChangeTableCount(terminal, 400), TableCountChange::Unchanged);
    EXPECT_EQ(terminal.settings.TableCount, 300);
    EXPECT_TRUE(prompts.questions.empty());
    EXPECT_EQ(Check(15, 2).PLStol.size(), 1u);
    EXPECT_EQ(terminal.hall.CurrentTableIndex, 15);
}

}  // namespace
}  // namespace qv
