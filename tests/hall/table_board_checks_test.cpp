// Adding a check to a table and choosing the number of guests of the current check.
#include <gtest/gtest.h>

#include "hall/orders/table_board.h"
#include "model/money.h"
#include "table_board_fixture.h"

namespace qv {
namespace {

using test::kBoardEarlier;
using test::kBoardNow;
using test::TableBoardTest;
using QuestionKind = test::ScriptedPrompts::QuestionKind;

// An action-log entry as the check commands write it: code and text.
struct LogEntry {
    int code;
    QString text;
    bool operator==(const LogEntry&) const = default;
};

// The log entries the terminal's action log received, as (code, text).
class LogRecorder final : public ActionLog {
  public:
    std::vector<LogEntry> entries;
    // Only the code and the text are kept; the other arguments are dropped.
    void Write(int code, int, Integer, const QString& text, const QString&) override {
        entries.push_back({code, text});
    }
};

// Connects the recorder to the terminal's services for each test, so `logged` sees every log write
// AddCheck makes.
class AddCheckTest : public TableBoardTest {
  protected:
    void SetUp() override {
        TableBoardTest::SetUp();
        terminal.services.Connect(static_cast<ActionLog*>(&log));
    }

    // Spies are cleared after selecting the table, so the counts reflect only what AddCheck does.
    void Open(int table) {
        ASSERT_TRUE(SelectTable(terminal, table));
        ClearSpies();
    }

    // The recorder is a member of this derived fixture and is destroyed before the terminal of the
    // base. Disconnecting first leaves the terminal no pointer to it.
    void TearDown() override {
        terminal.services.Connect(static_cast<ActionLog*>(nullptr));
        TableBoardTest::TearDown();
    }

    LogRecorder log;
    std::vector<LogEntry>& logged = log.entries;
    CheckTabStrip& strip = terminal.hall.CheckTabs;
};

TEST_F(AddCheckTest, TheFirstCheckWithoutLinesIsAddedAndBecomesCurrent) {
    AddLine(6, 0);
    AddLine(6, 2);
    Open(6);
    ASSERT_EQ(strip.checks, (std::vector<int>{0, 2}));

    EXPECT_EQ(AddCheck(terminal), AddCheckResult::Added);
    // AddCheck takes the first check without lines, index 1, and the tabs keep their index order.
    EXPECT_EQ(strip.checks, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(terminal.hall.CurrentCheckIndex, 1);
    EXPECT_EQ(Table(6).PozZak, 1);
    // The log text names table 6 and check 1 one higher, as "7.2". The view is rebuilt once and
    // table 6 is marked changed.
    EXPECT_EQ(logged, (std::vector<LogEntry>{{kLogCheckAdded, QStringLiteral("7.2")}}));
    EXPECT_EQ(viewSpy->count(), 1);
    EXPECT_EQ(ChangedTables(), (std::vector<int>{6}));

    // The new check keeps its tab while another one is looked at.
    ASSERT_TRUE(SelectCheck(terminal, 0));
    EXPECT_EQ(strip.checks, (std::vector<int>{0, 1, 2}));
}

TEST_F(AddCheckTest, ASecondCheckShowsTheTabs) {
    AddLine(0, 0);
    Open(0);
    ASSERT_FALSE(strip.Visible());
    EXPECT_EQ(AddCheck(terminal), AddCheckResult::Added);
    EXPECT_TRUE(strip.Visible());
    EXPECT_EQ(strip.checks, (std::vector<int>{0, 1}));
    EXPECT_EQ(terminal.hall.CurrentCheckIndex, 1);
}

TEST_F(AddCheckTest, AnEmptyTableAlreadyHasItsFirstCheck) {
    Open(3);
    // The current check 0 is still empty, so no check is added and nothing is logged or rebuilt.
    EXPECT_EQ(AddCheck(terminal), AddCheckResult::SameCheck);
    EXPECT_EQ(strip.checks, (std::vector<int>{0}));
    EXPECT_EQ(terminal.hall.CurrentCheckIndex, 0);
    EXPECT_TRUE(logged.empty());
    EXPECT_EQ(viewSpy->count(), 0);
}

TEST_F(AddCheckTest, TenUsedChecksAreTheLimit) {
    // Every one of the kChecksPerTable checks gets a line, so no free check is left.
    for (int check = 0; check < kChecksPerTable; ++check) {
        AddLine(5, check);
    }
    Open(5);
    const std::vector<int> before = strip.checks;
    EXPECT_EQ(AddCheck(terminal), AddCheckResult::AllChecksUsed);
    EXPECT_EQ(prompts.MessageTexts(),
              QStringList{FrameText(QStringLiteral("Количество чеков за один столик ограничено."))});
    EXPECT_EQ(strip.checks, before);
    EXPECT_EQ(terminal.hall.CurrentCheckIndex, 0);
    EXPECT_TRUE(logged.empty());
    EXPECT_EQ(viewSpy->count(), 0);
}

TEST_F(AddCheckTest, NothingWhileOrderEditingIsLocked) {
    AddLine(5, 0);
    Open(5);
    terminal.settings.CheckBox_ParolZakaz = true;
    terminal.settings.Password_ParolZakaz = QStringLiteral("12");
    terminal.hall.OrderEditLocked = true;
    // A locked order edit refuses the command before any password is asked.
    EXPECT_EQ(AddCheck(terminal), AddCheckResult::Locked);
    EXPECT_TRUE(prompts.questions.empty());
    EXPECT_EQ(strip.checks, (std::vector<int>{0}));
    EXPECT_TRUE(logged.empty());
}

TEST_F(AddCheckTest, TheOrderPasswordIsAskedByTheGeneralOrderRule) {
    Settings& s = terminal.settings;
    s.CheckBox_ParolZakaz = true;
    s.Password_ParolZakaz = QStringLiteral("1234");
    s.Password_ParolZakaz2 = QStringLiteral("77");
    AddLine(5, 0);
    Open(5);

    struct Case {
        std::optional<QString> entered;
        AddCheckResult result;
    };
    // Cancel, an empty entry and "123" are denied. "7a7" reduces to "77", which matches the second
    // password.
    const Case cases[] = {
        {std::nullopt, AddCheckResult::PasswordDenied},
        {QStringLiteral(""), AddCheckResult::PasswordDenied},
        {QStringLiteral("123"), AddCheckResult::PasswordDenied},
        {QStringLiteral("7a7"), AddCheckResult::Added},  // only the digits count
    };
    // Each case queues one answer. AllAnswersUsed then shows the password was asked once per call.
    for (const Case& c : cases) {
        prompts.passwordAnswers.push_back(c.entered);
        EXPECT_EQ(AddCheck(terminal), c.result)
            << c.entered.value_or(QStringLiteral("<cancel>")).toStdString();
    }
    EXPECT_TRUE(prompts.AllAnswersUsed());
    EXPECT_EQ(logged.size(), 1u);
    // The digits accepted are remembered as the last entered code.
    EXPECT_EQ(terminal.hall.LastEnteredCode, QStringLiteral("77"));

    // With a personal sign-in in force the signed-in person is trusted.
    s.Panel_IspDanBO = true;
    s.CheckBox_IspCvOfPar = true;
    const std::size_t asked = prompts.questions.size();
    EXPECT_EQ(AddCheck(terminal), AddCheckResult::Added);
    EXPECT_EQ(prompts.questions.size(), asked);
}

TEST_F(AddCheckTest, ATableOffTheBoardGetsNoCheck) {
    terminal.settings.TableCount = 5;
    terminal.hall.CurrentTableIndex = 12;
    // Table index 12 lies past a board of 5 tables, so NoTable is returned and nothing is logged.
    AddLine(12, 0);
    EXPECT_EQ(AddCheck(terminal), AddCheckResult::NoTable);
    EXPECT_TRUE(logged.empty());
}

TEST_F(AddCheckTest, WithoutTabsYetTheFirstCheckGetsOneToo) {
    AddLine(2, 3);
    terminal.hall.CurrentTableIndex = 2;
    terminal.hall.CurrentCheckIndex = 3;
    CheckTabStrip& none = terminal.hall.CheckTabs;
    // No table was opened, so the strip has not been set up yet.
    EXPECT_EQ(AddCheck(terminal), AddCheckResult::Added);
    EXPECT_EQ(none.tableIndex, 2);
    EXPECT_EQ(none.checks, (std::vector<int>{0}));
    EXPECT_FALSE(none.Visible());
    // Check 3 holds a line, so the first free check, 0, is added. It is logged as table 3, check
    // 1. A single tab stays hidden.
    EXPECT_EQ(logged, (std::vector<LogEntry>{{kLogCheckAdded, QStringLiteral("3.1")}}));
}

TEST(GuestItemsTest, AreTwoBlanksAndTheNumbers) {
    Settings settings;
    settings.SpinEdit_Klient = 4;
    // Each guest count is written with two leading blanks, one entry per count up to
    // SpinEdit_Klient.
    EXPECT_EQ(GuestItems(settings), (QStringList{"  1", "  2", "  3", "  4"}));
    AListStol check;
    struct Case {
        Byte guests;
        int item;
    };
    // A count maps to its entry index, one lower. 5 lies past the 4 entries and 0 has no entry, so
    // both give -1.
    for (const Case c : {Case{1, 0}, Case{4, 3}, Case{5, -1}, Case{0, -1}}) {
        check.Klient = c.guests;
        EXPECT_EQ(GuestItemOf(settings, check), c.item) << int{c.guests};
    }
}

// Guest counting is on with 20 entries. The check at table 4, index 1 carries an earlier stamp and
// a written mark, so tests can see whether ChooseGuests touched it.
class GuestsTest : public TableBoardTest {
  protected:
    void SetUp() override {
        TableBoardTest::SetUp();
        Settings& s = terminal.settings;
        s.CheckBox_Klient = true;
        s.SpinEdit_Klient = 20;
        terminal.hall.CurrentTableIndex = 4;
        terminal.hall.CurrentCheckIndex = 1;
        AddLine(4, 1);
        check = &Check(4, 1);
        check->DAT_IZM = kBoardEarlier;
        check->ZapBD = true;
    }
    AListStol* check = nullptr;
};

TEST_F(GuestsTest, ChoosingAnEntrySetsTheGuestsAndMarksTheCheckToBeWritten) {
    // Entry 2 means 3 guests. A change stamps the check with the board's current time and clears
    // its written mark.
    ASSERT_TRUE(ChooseGuests(terminal, 2));
    EXPECT_EQ(check->Klient, 3);
    EXPECT_EQ(check->DAT_IZM, kBoardNow);
    EXPECT_FALSE(check->ZapBD);
    EXPECT_EQ(viewSpy->count(), 0);  // no charge per guest: nothing to recompute
}

TEST_F(GuestsTest, APerGuestChargeRebuildsTheOrderView) {
    terminal.settings.CheckBox_NadbObsluz = true;
    for (const std::uint8_t method : {kServicePercent, kServiceFixedAmount, kServicePerGuest}) {
        terminal.settings.ServiceChargeKind = method;
        viewSpy->clear();
        // The current count passed as the entry index picks one guest more, since entries are one
        // lower than their count.
        ASSERT_TRUE(ChooseGuests(terminal, check->Klient));  // one guest more each time
        // Only the per-guest method rebuilds the view. Percent and fixed amount do not depend on
        // the guests.
        EXPECT_EQ(viewSpy->count(), method == kServicePerGuest ? 1 : 0) << int{method};
    }
}

TEST_F(GuestsTest, RefusedEntriesAndStatesChangeNothing) {
    enum class Refusal { BelowList, AboveList, Locked, Delivery, GuestsNotRecorded, TableOffBoard };
    for (const Refusal refusal : {Refusal::BelowList, Refusal::AboveList, Refusal::Locked, Refusal::Delivery,
                                  Refusal::GuestsNotRecorded, Refusal::TableOffBoard}) {
        // Entry 5 is valid on its own, so each case is refused for its one listed cause. The
        // states are reset every time round.
        int item = 5;
        terminal.hall.OrderEditLocked = refusal == Refusal::Locked;
        check->ID_Dost = refusal == Refusal::Delivery ? 3 : 0;
        terminal.settings.CheckBox_Klient = refusal != Refusal::GuestsNotRecorded;
        terminal.settings.TableCount = refusal == Refusal::TableOffBoard ? 4 : 20;
        if (refusal == Refusal::BelowList) {
            item = -1;
        } else if (refusal == Refusal::AboveList) {
            // The 20 entries run from 0 to 19, so 20 lies past the list.
            item = 20;
        }
        EXPECT_FALSE(ChooseGuests(terminal, item)) << static_cast<int>(refusal);
        EXPECT_EQ(check->Klient, 1);
        EXPECT_EQ(check->DAT_IZM, kBoardEarlier);
        EXPECT_TRUE(check->ZapBD);
    }
}

TEST_F(GuestsTest, TheSameCountAgainDoesNotStampTheCheck) {
    // Entry 0 is the one guest the check already has. This is accepted but leaves the stamp and
    // the written mark as they were.
    ASSERT_TRUE(ChooseGuests(terminal, 0));
    EXPECT_EQ(check->Klient, 1);
    EXPECT_EQ(check->DAT_IZM, kBoardEarlier);
    EXPECT_TRUE(check->ZapBD);
}

}  // namespace
}  // namespace qv
