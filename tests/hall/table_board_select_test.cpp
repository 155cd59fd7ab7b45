// Choosing a table on the board and one of its checks: the tabs made, the current order, what is
// announced, and the refusals.
#include <gtest/gtest.h>

#include "hall/orders/table_board.h"
#include "model/colour.h"
#include "table_board_fixture.h"

namespace qv {
namespace {

using test::TableBoardTest;

// Returns the check index of each tab in strip order.
std::vector<int> TabChecks(const std::vector<CheckTab>& tabs) {
    std::vector<int> checks;
    for (const CheckTab& tab : tabs) {
        checks.push_back(tab.checkIndex);
    }
    return checks;
}

TEST_F(TableBoardTest, OpeningATableMakesTabsForChecksWithLinesAndTheRememberedOne) {
    struct Case {
        int remembered;
        std::vector<int> tabs;
        int current;
        bool visible;
    };
    // Only check 3 holds a line. Tabs are the checks with lines plus the remembered one, in index
    // order, and the strip is shown only when there are two or more tabs.
    const Case cases[] = {
        {0, {0, 3}, 0, true},
        {3, {3}, 3, false},
        {6, {3, 6}, 6, true},
        {12, {0, 3}, 0, true},  // a remembered check outside 0..9 starts at the first
    };
    AddLine(4, 3);
    for (const Case& c : cases) {
        Table(4).PozZak = static_cast<Byte>(c.remembered);
        CheckTabStrip& strip = terminal.hall.CheckTabs;
        ASSERT_TRUE(SelectTable(terminal, 4)) << c.remembered;
        EXPECT_EQ(strip.tableIndex, 4);
        EXPECT_EQ(strip.checks, c.tabs) << c.remembered;
        EXPECT_EQ(strip.Visible(), c.visible) << c.remembered;
        EXPECT_EQ(terminal.hall.CurrentTableIndex, 4);
        EXPECT_EQ(terminal.hall.CurrentCheckIndex, c.current) << c.remembered;
        EXPECT_EQ(Table(4).PozZak, c.current) << c.remembered;
    }
}

TEST_F(TableBoardTest, OpeningAnotherTableRepaintsBothAndRebuildsTheOrder) {
    terminal.hall.CurrentTableIndex = 2;
    CheckTabStrip& strip = terminal.hall.CheckTabs;
    ASSERT_TRUE(SelectTable(terminal, 9));
    // Leaving table 2 repaints it first, then the new table; reopening the current table repaints
    // only that table.
    EXPECT_EQ(ChangedTables(), (std::vector<int>{2, 9}));
    EXPECT_EQ(viewSpy->count(), 1);

    ClearSpies();
    ASSERT_TRUE(SelectTable(terminal, 9));
    EXPECT_EQ(ChangedTables(), (std::vector<int>{9}));
}

TEST_F(TableBoardTest, TablesTheBoardDoesNotShowAreRefused) {
    terminal.settings.TableCount = 5;
    terminal.hall.CurrentTableIndex = 1;
    terminal.hall.CurrentCheckIndex = 2;
    AddLine(7, 0);
    CheckTabStrip& strip = terminal.hall.CheckTabs;
    strip = CheckTabStrip{1, {0, 2}};
    // Table 7 holds lines but lies beyond TableCount 5, so it is refused like the others, with no
    // state change and no signals.
    for (const int table : {-1, 5, 7, 299, 300, kTableCount, 100000}) {
        EXPECT_FALSE(SelectTable(terminal, table)) << table;
    }
    EXPECT_EQ(terminal.hall.CurrentTableIndex, 1);
    EXPECT_EQ(terminal.hall.CurrentCheckIndex, 2);
    EXPECT_EQ(strip.tableIndex, 1);
    EXPECT_EQ(strip.checks, (std::vector<int>{0, 2}));
    EXPECT_EQ(tableSpy->count(), 0);
    EXPECT_EQ(viewSpy->count(), 0);
}

TEST_F(TableBoardTest, AButtonClickOpensItsTableAndBeeps) {
    terminal.settings.IspolZvuk = true;
    CheckTabStrip& strip = terminal.hall.CheckTabs;
    // The number after the prefix selects the table, and both the S and N prefixes are accepted.
    // The beep is played only when IspolZvuk is set.
    EXPECT_TRUE(ButtonClicked(terminal, QStringLiteral("SpeedButtonS11")));
    EXPECT_EQ(terminal.hall.CurrentTableIndex, 11);
    EXPECT_EQ(prompts.beeps.size(), 1u);

    // A missing number, a non-number suffix, or 20 (equal to TableCount) is refused without a
    // beep.
    for (const char* name : {"SpeedButtonN", "SpeedButtonNx", "SpeedButtonN20"}) {
        EXPECT_FALSE(ButtonClicked(terminal, QString::fromLatin1(name))) << name;
    }
    EXPECT_EQ(terminal.hall.CurrentTableIndex, 11);
    EXPECT_EQ(prompts.beeps.size(), 1u);

    terminal.settings.IspolZvuk = false;
    EXPECT_TRUE(ButtonClicked(terminal, QStringLiteral("SpeedButtonN0")));
    EXPECT_EQ(prompts.beeps.size(), 1u);
}

TEST_F(TableBoardTest, ChoosingACheckMakesItCurrentAndRemembered) {
    AddLine(4, 0);
    AddLine(4, 2);
    CheckTabStrip& strip = terminal.hall.CheckTabs;
    ASSERT_TRUE(SelectTable(terminal, 4));
    ClearSpies();

    // Choosing a check also stores it in PozZak, which is why the table later reopens on check 2.
    ASSERT_TRUE(SelectCheck(terminal, 2));
    EXPECT_EQ(terminal.hall.CurrentCheckIndex, 2);
    EXPECT_EQ(Table(4).PozZak, 2);
    EXPECT_EQ(ChangedTables(), (std::vector<int>{4}));
    EXPECT_EQ(viewSpy->count(), 1);

    // Coming back to the table later opens the remembered check.
    ASSERT_TRUE(SelectTable(terminal, 0));
    ASSERT_TRUE(SelectTable(terminal, 4));
    EXPECT_EQ(terminal.hall.CurrentCheckIndex, 2);

    ClearSpies();
    // Checks outside 0..9 are refused without changing state or raising signals.
    for (const int check : {-1, 10, 300}) {
        EXPECT_FALSE(SelectCheck(terminal, check)) << check;
    }
    EXPECT_EQ(terminal.hall.CurrentCheckIndex, 2);
    EXPECT_EQ(tableSpy->count(), 0);
    EXPECT_EQ(viewSpy->count(), 0);
}

TEST_F(TableBoardTest, TabsAreCaptionedAndColouredByTheirCheck) {
    Settings& s = terminal.settings;
    s.ColorButton_Neopl = 0x0000FF;
    s.ColorButton_PslPet = 0xFF0000;
    s.Panel_IspDopStol = true;
    Table(4).NameStol = QStringLiteral("V.I.P");
    AddLine(4, 0);
    AddLine(4, 2);
    Check(4, 2).BPChek = true;
    CheckTabStrip& strip = terminal.hall.CheckTabs;
    ASSERT_TRUE(SelectTable(terminal, 4));

    const std::vector<CheckTab> tabs = CheckTabs(terminal, strip);
    ASSERT_EQ(TabChecks(tabs), (std::vector<int>{0, 2}));
    // With Panel_IspDopStol set, the caption is the table name, a point and the check number plus
    // one, padded with spaces. Otherwise the table number plus one is used, as in " 5.3 ".
    EXPECT_EQ(tabs[0].caption, QStringLiteral(" V.I.P.1 "));
    EXPECT_EQ(tabs[1].caption, QStringLiteral(" V.I.P.3 "));
    EXPECT_FALSE(tabs[0].printed);
    EXPECT_TRUE(tabs[1].printed);
    // The text colour depends on BPChek: the printed check uses ColorButton_PslPet and the unpaid
    // one uses ColorButton_Neopl.
    EXPECT_EQ(tabs[0].textColour, ToQColor(0x0000FF));
    EXPECT_EQ(tabs[1].textColour, ToQColor(0xFF0000));

    // A name with points in it does not confuse which check a tab is for.
    ASSERT_TRUE(SelectCheck(terminal, tabs[1].checkIndex));
    EXPECT_EQ(terminal.hall.CurrentCheckIndex, 2);

    s.Panel_IspDopStol = false;
    EXPECT_EQ(CheckTabs(terminal, strip)[1].caption, QStringLiteral(" 5.3 "));
}

TEST_F(TableBoardTest, OnATouchScreenWithoutPointerTheTableHintPopsUpEscaped) {
    QSignalSpy alerts(&terminal.notifications, &TerminalNotifications::alert);
    Table(3).Prim = QStringLiteral("<script>x</script>\nу окна");
    CheckTabStrip& strip = terminal.hall.CheckTabs;

    ASSERT_TRUE(SelectTable(terminal, 3));
    EXPECT_EQ(alerts.count(), 0);  // no touch control

    terminal.settings.CheckBox_IspSensor = true;
    terminal.settings.CheckBox_Kursor = false;
    // The hint pops up only with the touch sensor on and the cursor off.
    ASSERT_TRUE(SelectTable(terminal, 3));
    ASSERT_EQ(alerts.count(), 1);
    EXPECT_EQ(alerts.at(0).at(0).toString(),
              QStringLiteral("<b>4</b><br><br>&lt;script&gt;x&lt;/script&gt;<br>у окна"));

    Table(3).Prim.clear();
    ASSERT_TRUE(SelectTable(terminal, 3));
    // An empty note raises no alert.
    EXPECT_EQ(alerts.count(), 1);
}

}  // namespace
}  // namespace qv
