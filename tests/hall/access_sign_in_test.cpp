// Signing in and out of the hall: personal passwords, the cashier, tables open to a waiter with
// and without fixed assignment, what a sign-out tidies and sends, the automatic sign-out, and the
// staff combo of identification without passwords.
#include <gtest/gtest.h>

#include "support/russian_texts.h"

#include <QDir>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "hall/access/access.h"
#include "hall/access/hall_sign_in.h"
#include "i18n/languages.h"
#include "model/clock.h"
#include "model/record_operations.h"
#include "model/records.h"
#include "model/terminal.h"
#include "support/recording_services.h"
#include "support/scripted_prompts.h"

namespace qv {
namespace {

using test::ScriptedPrompts;

// The fixture sets TableCount to this value, and Board builds its vectors with the same length, so
// expected boards compare element by element with plan.tableButtonsEnabled.
constexpr int kTables = 5;
// The FixedClock returns kNow, so any check the code rewrites gets DAT_IZM equal to kNow. Seeding
// a check with the distinct kEarlier shows whether a later step wrote it again.
constexpr TDateTime kEarlier = 45000.25;
constexpr TDateTime kNow = 45001.5;

// Each test starts signed out with order editing locked. There are four staff members, one per
// role, with passwords 111 to 444, and the payment passwords are 900 and 901.
class SignInTest : public testing::Test {
  protected:
    // The texts, prompts and clock are installed before any settings. Every prompt and timestamp
    // the code under test produces then comes from the script and from kNow.
    void SetUp() override {
        ASSERT_TRUE(test::UseRussianTexts(terminal));
        terminal.SetPrompts(&script);
        terminal.SetClock(std::make_unique<FixedClock>(kNow));

        Settings& s = terminal.settings;
        s.TableCount = kTables;
        s.Panel_IspDanBO = true;
        s.CheckBox_IspCvOfPar = true;
        s.CheckBox_ParolOpZak = true;
        // Signing in with either payment password opens every table as the cashier. With 901 the
        // current user keeps ID 0, and a barman whose own password equals 900 is treated the same
        // way.
        s.Password_ParolOpZak = QStringLiteral("900");
        s.Password_ParolOpZak2 = QStringLiteral("901");
        // The push order fixes the staff combo order, so combo index 0 is ID 1 and index 2 is the
        // cashier with ID 3.
        AddStaff(1, "Анна", kResponsibleWaiter, "111");
        AddStaff(2, "Борис", kResponsibleBarman, "222");
        AddStaff(3, "Вера", kResponsibleCashier, "333");
        AddStaff(4, "Глеб", kResponsibleKitchen, "444");
        // Starting signed out makes the first ToggleHallAccess call a sign-in, and later calls
        // alternate.
        terminal.hall.HallSignedOut = true;
        terminal.hall.OrderEditLocked = true;

        // Refresh cycles run against the shared database.
        s.DataMode = kDatabaseMode;
        // The kitchen is connected here so that orders sent on sign-out reach CheckingKitchen. It
        // is a member destroyed before terminal, so TearDown disconnects it, and the prompts are
        // cleared for the same reason.
        terminal.services.Connect(static_cast<KitchenOutput*>(&kitchen));
    }
    void TearDown() override {
        terminal.services.Connect(static_cast<KitchenOutput*>(nullptr));
        terminal.SetPrompts(nullptr);
    }

    // The list takes ownership of the member. fromUtf8 keeps the Cyrillic names intact, while the
    // digit passwords are plain ASCII.
    void AddStaff(Integer id, const char* name, Byte role, const char* password) {
        auto member = std::make_unique<AListOB>();
        member->ID = id;
        member->Naim_OB = QString::fromUtf8(name);
        member->Otvets = role;
        member->Parol = QString::fromLatin1(password);
        terminal.catalogue.StaffList.push_back(std::move(member));
    }

    // This returns a reference into the terminal's own table and check, so the helpers below edit
    // the live order rather than a copy.
    AListStol& Check(int table, int check) { return *GetOrder(terminal, table, check).order; }

    // The default id 9 matches no staff member, because ids 1 to 4 come from SetUp and 5 is added
    // later.
    void SetWaiter(int table, int check, const char* name, Integer id = 9) {
        Check(table, check).Naim_OB = QString::fromUtf8(name);
        Check(table, check).ID_OB = id;
    }

    // One line with quantity 1 is enough to make a check count as non-empty. That decides whether
    // sign-out keeps its waiter and whether it is sent to the kitchen.
    void AddLine(int table, int check) {
        auto line = std::make_unique<AListStolB>();
        line->ID = 7;
        line->Kol = 1;
        Check(table, check).PLStol.push_back(std::move(line));
    }

    // This queues the answer to the next password question, where nullopt plays a cancelled
    // prompt, then toggles access as a sign-in.
    HallAccessPlan SignInWith(std::optional<QString> code) {
        script.passwordAnswers.push_back(std::move(code));
        return ToggleHallAccess(terminal, true);
    }

    // This marks the listed tables as open. For example, Board({1, 3}) gives {false, true, false,
    // true, false}, and Board({}) gives five false values, which is not the same as an empty
    // vector.
    static std::vector<bool> Board(std::initializer_list<int> open) {
        std::vector<bool> board(kTables, false);
        for (const int table : open) {
            board[table] = true;
        }
        return board;
    }

    Terminal terminal;
    ScriptedPrompts script;
    // This is declared after terminal because it is built from it. refreshes and logged alias its
    // counters, so tests can reset them by assignment.
    test::RecordingServices services{terminal};
    int& refreshes = services.database.refreshCycles;
    std::vector<test::LoggedAction>& logged = services.log.entries;
    // The kitchen is sent each order while it is the current table and check.
    class CheckingKitchen final : public KitchenOutput {
      public:
        std::vector<std::pair<int, int>> sent;
        void SendOrder(Terminal& terminal, int table, int check) override {
            EXPECT_EQ(terminal.hall.CurrentTableIndex, table);
            EXPECT_EQ(terminal.hall.CurrentCheckIndex, check);
            sent.emplace_back(table, check);
        }
        void PrintRefusal(Terminal&, const std::vector<RefusalItem>&) override {}
        void PrintOrderRefusal(Terminal&) override {}
    } kitchen;
    std::vector<std::pair<int, int>>& sent = kitchen.sent;
};

TEST_F(SignInTest, AWaiterSignsInWithTheirPasswordAndGetsTheFreeTables) {
    terminal.settings.CheckBox_AutVihStols = true;
    // Check 3 of table 0 belongs to another waiter, so the whole table stays closed even though
    // its first check is empty.
    SetWaiter(0, 3, "Борис", 2);  // table 0 belongs to Борис through its fourth check
    SetWaiter(2, 0, "Анна", 1);

    // The dashes are dropped and the stored code is "111". In the next test, "ab" counts as an
    // empty entry for the same reason.
    const HallAccessPlan plan = SignInWith(QStringLiteral("1-1-1"));

    EXPECT_FALSE(terminal.hall.HallSignedOut);
    EXPECT_FALSE(terminal.hall.OrderEditLocked);
    EXPECT_EQ(terminal.hall.CurrentUser.ID, 1);
    EXPECT_EQ(terminal.hall.CurrentUser.Naim_OB, QStringLiteral("Анна"));
    EXPECT_EQ(terminal.hall.LastEnteredCode, QStringLiteral("111"));
    // Table 0 is excluded, table 2 is already hers, and tables 1, 3 and 4 are free, so she takes
    // the first check of each of them.
    EXPECT_EQ(plan.tableButtonsEnabled, Board({1, 2, 3, 4}));
    for (const int table : {1, 2, 3, 4}) {
        EXPECT_EQ(Check(table, 0).Naim_OB, QStringLiteral("Анна")) << table;
        EXPECT_EQ(Check(table, 0).ID_OB, 1) << table;
    }
    EXPECT_EQ(Check(0, 0).Naim_OB, QString()) << "a table of another waiter is left alone";
    // The first open table becomes current.
    EXPECT_EQ(terminal.hall.CurrentTableIndex, 1);
    EXPECT_EQ(plan.selectTable, 1);
    EXPECT_EQ(plan.staffComboSelection, 0);
    EXPECT_EQ(plan.staffComboEnabled, false);
    EXPECT_EQ(plan.accessButtonCaption, QStringLiteral("Выйти"));
    EXPECT_EQ(plan.hallControlsEnabled, true);
    EXPECT_EQ(plan.orderListEnabled, true);
    EXPECT_EQ(plan.orderListPopupMenu, true);
    EXPECT_TRUE(plan.redrawBookingMarks);
    EXPECT_EQ(plan.autoSignOutTimer, TimerAction::Start);
    // A successful sign-in refreshes once and logs the mode entry with the member's ID.
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(logged,
              (std::vector<test::LoggedAction>{{kLogModeEntered, kLogObjectStaffMember, 1, QString()}}));
}

TEST_F(SignInTest, AFailedSignInLeavesTheHallSignedOutAndLocked) {
    struct Case {
        const char* name;
        std::optional<QString> code;
        bool refreshed;
    };
    // A cancelled prompt and an empty entry stop before any refresh. An unknown code and a kitchen
    // member are looked up after a refresh and then rejected.
    const Case cases[] = {
        {"cancelled", std::nullopt, false},
        {"empty entry", QStringLiteral("ab"), false},
        {"unknown code", QStringLiteral("999"), true},
        {"kitchen staff", QStringLiteral("444"), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        refreshes = 0;
        logged.clear();
        const HallAccessPlan plan = SignInWith(c.code);
        EXPECT_TRUE(terminal.hall.HallSignedOut);
        EXPECT_TRUE(terminal.hall.OrderEditLocked);
        EXPECT_EQ(plan.staffComboEnabled, false);
        EXPECT_FALSE(plan.accessButtonCaption.has_value());
        EXPECT_FALSE(plan.hallControlsEnabled.has_value());
        EXPECT_EQ(refreshes, c.refreshed ? 1 : 0);
        EXPECT_TRUE(logged.empty());
    }
    // None of the four attempts sets the current user's ID.
    EXPECT_EQ(terminal.hall.CurrentUser.ID, 0);
}

TEST_F(SignInTest, WithoutPersonalPasswordsThereIsNoSignIn) {
    terminal.settings.CheckBox_IspCvOfPar = false;
    // With CheckBox_IspCvOfPar off, no password is asked for and the plan reports no change.
    const HallAccessPlan plan = ToggleHallAccess(terminal, true);
    EXPECT_FALSE(plan.changed);
    EXPECT_TRUE(script.questions.empty());
    EXPECT_TRUE(terminal.hall.HallSignedOut);
}

TEST_F(SignInTest, TheCashierOpensEveryTableAndMayBeKeptFromEditing) {
    struct Case {
        const char* name;
        const char* code;
        bool restricted;  // CheckBox_ZaprKasZakz
        Integer user;
    };
    const Case cases[] = {
        {"cashier's own password", "333", false, 3},
        {"cashier kept from editing", "333", true, 3},
        {"second payment password", "901", false, 0},
        {"second payment password, kept from editing", "901", true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case signs in again from a signed-out state, without going through a sign-out.
        terminal.hall.HallSignedOut = true;
        terminal.settings.CheckBox_ZaprKasZakz = c.restricted;
        SetWaiter(2, 0, "Борис", 2);
        // The current table is moved away first, to show that a cashier sign-in resets the current
        // table and check to 0.
        terminal.hall.CurrentTableIndex = 3;

        const HallAccessPlan plan = SignInWith(QString::fromLatin1(c.code));

        EXPECT_FALSE(terminal.hall.HallSignedOut);
        EXPECT_EQ(terminal.hall.CurrentUser.ID, c.user);
        EXPECT_EQ(plan.tableButtonsEnabled, Board({0, 1, 2, 3, 4}));
        EXPECT_EQ(terminal.hall.CurrentTableIndex, 0);
        EXPECT_EQ(terminal.hall.CurrentCheckIndex, 0);
        EXPECT_EQ(plan.staffComboEnabled, false);
        EXPECT_EQ(Check(2, 0).Naim_OB, QStringLiteral("Борис")) << "the cashier takes no table";
        EXPECT_EQ(terminal.hall.OrderEditLocked, c.restricted);
        // CheckBox_ZaprKasZakz decides both the lock and whether the dish lists and popup menu are
        // offered.
        EXPECT_EQ(plan.dishListsEnabled, !c.restricted);
        EXPECT_EQ(plan.orderListPopupMenu, !c.restricted);
        EXPECT_EQ(plan.hallControlsEnabled, true);
    }
    // The cashier's own password stands for the payment password from now on.
    script.passwordAnswers.push_back(QStringLiteral("333"));
    terminal.hall.HallSignedOut = true;
    ToggleHallAccess(terminal, true);
    EXPECT_EQ(terminal.hall.LastEnteredCode, QStringLiteral("900"));
}

TEST_F(SignInTest, ABarmanWhosePasswordIsThePaymentPasswordSignsInAsCashier) {
    // Index 1 is the barman with ID 2. The payment password takes precedence over his own role, so
    // he signs in as the cashier with ID 0 and every table open, even though all first checks are
    // another waiter's.
    terminal.catalogue.StaffList[1]->Parol = QStringLiteral("900");
    for (int table = 0; table < kTables; ++table) {
        SetWaiter(table, 0, "Анна", 1);
    }
    const HallAccessPlan plan = SignInWith(QStringLiteral("900"));
    EXPECT_FALSE(terminal.hall.HallSignedOut);
    EXPECT_EQ(plan.tableButtonsEnabled, Board({0, 1, 2, 3, 4}));
    EXPECT_EQ(terminal.hall.CurrentUser.ID, 0);

    // The staff combo stays usable only when the code is also an order password.
    terminal.settings.CheckBox_ParolZakaz = true;
    terminal.settings.Password_ParolZakaz2 = QStringLiteral("900");
    terminal.hall.HallSignedOut = true;
    EXPECT_EQ(SignInWith(QStringLiteral("900")).staffComboEnabled, true);
}

TEST_F(SignInTest, FixedAssignmentOpensOnlyTheUsersTables) {
    terminal.settings.CheckBox_ZapOBStol = true;
    terminal.settings.Panel_IspDopStol = true;
    // TableList[i]->Naim_OB holds the table-level assignment, which is separate from the waiter
    // written on each check.
    terminal.hall.TableList[1]->Naim_OB = QStringLiteral("Анна");
    terminal.hall.TableList[3]->Naim_OB = QStringLiteral("Анна");
    terminal.hall.TableList[4]->Naim_OB = QStringLiteral("Борис");
    SetWaiter(3, 0, "Борис", 2);  // the assignment wins over who took the check

    const HallAccessPlan plan = SignInWith(QStringLiteral("111"));
    EXPECT_FALSE(terminal.hall.HallSignedOut);
    // Only tables 1 and 3 are assigned to ID 1, so table 4, assigned elsewhere, stays closed.
    EXPECT_EQ(plan.tableButtonsEnabled, Board({1, 3}));
    EXPECT_EQ(Check(1, 0).Naim_OB, QStringLiteral("Анна"));
    EXPECT_EQ(Check(3, 0).Naim_OB, QStringLiteral("Анна"));
    EXPECT_EQ(terminal.hall.CurrentTableIndex, 1);
    EXPECT_EQ(plan.staffComboSelection, 0);

    // A waiter without an assigned table cannot sign in.
    AddStaff(5, "Дина", kResponsibleWaiter, "555");
    terminal.hall.HallSignedOut = true;
    const HallAccessPlan none = SignInWith(QStringLiteral("555"));
    EXPECT_TRUE(terminal.hall.HallSignedOut);
    EXPECT_TRUE(terminal.hall.OrderEditLocked);
    EXPECT_EQ(none.tableButtonsEnabled, Board({}));
    EXPECT_EQ(terminal.hall.CurrentUser.Naim_OB, QStringLiteral("Дина")) << "left partly set";
}

TEST_F(SignInTest, WithoutFixedAssignmentTablesOfOtherWaitersStayClosed) {
    for (int table = 0; table < kTables; ++table) {
        // Table t gets the other waiter on check t, for t from 0 to 4, so every table holds
        // another waiter's check and ID 1 gets nothing.
        SetWaiter(table, table % 10, "Борис", 2);
    }
    const HallAccessPlan plan = SignInWith(QStringLiteral("111"));
    EXPECT_TRUE(terminal.hall.HallSignedOut);
    EXPECT_TRUE(terminal.hall.OrderEditLocked);
    EXPECT_EQ(plan.tableButtonsEnabled, Board({}));
    EXPECT_TRUE(logged.empty());

    // Binding staff to tables without the extra table properties: the waiter does not take the
    // first checks, and the first table with a free first check becomes current.
    terminal.settings.CheckBox_ZapOBStol = true;
    // Clearing check 3 of table 3 and check 4 of table 4 frees those tables. Tables 0 to 2 keep
    // the other waiter's checks 0 to 2.
    SetWaiter(3, 3, "", 0);
    SetWaiter(4, 4, "", 0);
    SetWaiter(3, 0, "Анна", 1);
    const HallAccessPlan bound = SignInWith(QStringLiteral("111"));
    EXPECT_FALSE(terminal.hall.HallSignedOut);
    EXPECT_EQ(bound.tableButtonsEnabled, Board({3, 4}));
    // The free first check of table 4 is opened but not written with her name.
    EXPECT_EQ(Check(4, 0).Naim_OB, QString());
    EXPECT_EQ(terminal.hall.CurrentTableIndex, 3);
}

TEST_F(SignInTest, SignOutLocksTheHallAndTidiesTheChecks) {
    // This sign-in gave ID 1 the first check of all five tables. The counters are then reset so
    // that only the sign-out is measured.
    ASSERT_FALSE(SignInWith(QStringLiteral("111")).tableButtonsEnabled.empty());
    logged.clear();
    refreshes = 0;
    AddLine(1, 0);
    SetWaiter(1, 0, "", 0);  // lines but nobody's: the leaving user's
    AddLine(2, 5);
    SetWaiter(2, 5, "Борис", 2);

    // A second toggle with the hall open signs out.
    const HallAccessPlan plan = ToggleHallAccess(terminal, true);
    EXPECT_TRUE(terminal.hall.HallSignedOut);
    EXPECT_TRUE(terminal.hall.OrderEditLocked);
    EXPECT_EQ(plan.tableButtonsEnabled, Board({}));
    EXPECT_TRUE(plan.releaseTableButtons);
    EXPECT_TRUE(plan.clearOrderHeader);
    EXPECT_TRUE(plan.clearOrderList);
    EXPECT_EQ(plan.orderListEnabled, false);
    EXPECT_EQ(plan.hallControlsEnabled, false);
    EXPECT_EQ(plan.staffComboSelection, -1);
    EXPECT_EQ(plan.accessButtonCaption, QStringLiteral("Войти"));
    EXPECT_EQ(plan.autoSignOutTimer, TimerAction::Stop);
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(logged, (std::vector<test::LoggedAction>{{kLogModeLeft, kLogObjectStaffMember, 1, QString()}}));

    // Check (0,0) has no lines, so it gives its waiter up. Check (1,0) has a line but no name, so
    // it gets the leaving user's name. Check (2,5) keeps the other waiter.
    EXPECT_EQ(Check(0, 0).Naim_OB, QString()) << "an empty check gives its waiter up";
    EXPECT_EQ(Check(0, 0).ID_OB, 0);
    EXPECT_EQ(Check(1, 0).Naim_OB, QStringLiteral("Анна"));
    EXPECT_EQ(Check(2, 5).Naim_OB, QStringLiteral("Борис"));

    // The next waiter may take the tables Анна left empty.
    const HallAccessPlan next = SignInWith(QStringLiteral("222"));
    // Table 1 stays closed because its non-empty first check now carries Анна. Table 2 is open
    // because Борис's own check 5 is there.
    EXPECT_EQ(next.tableButtonsEnabled, Board({0, 2, 3, 4}));

    // Entering the hall signs out without a log entry.
    logged.clear();
    // Passing false signs out the same way but writes no log entry.
    ToggleHallAccess(terminal, false);
    EXPECT_TRUE(logged.empty());
}

TEST_F(SignInTest, WithFixedAssignmentSignOutKeepsTheWaiters) {
    terminal.settings.CheckBox_ZapOBStol = true;
    terminal.settings.Panel_IspDopStol = true;
    terminal.hall.TableList[2]->Naim_OB = QStringLiteral("Анна");
    SignInWith(QStringLiteral("111"));
    ASSERT_FALSE(terminal.hall.HallSignedOut);
    // With fixed assignment, the empty check (2,0) keeps its waiter after sign-out. The plan also
    // asks for the board to be laid out again.
    const HallAccessPlan plan = ToggleHallAccess(terminal, true);
    EXPECT_EQ(Check(2, 0).Naim_OB, QStringLiteral("Анна"));
    EXPECT_TRUE(plan.layoutBoard);
}

TEST_F(SignInTest, SignOutSendsTheLeavingWaitersOrdersToTheKitchen) {
    struct Case {
        const char* name;
        bool printOnSignOut;
        const char* orderPassword;  // the code used to sign in is also this order password
        bool sends;
    };
    const Case cases[] = {
        {"printing on sign-out", true, nullptr, true},
        {"no printing on sign-out", false, nullptr, false},
        {"signed in with an order password", true, "111", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        terminal.settings.CheckBox_VihPechChek = c.printOnSignOut;
        terminal.settings.CheckBox_ParolZakaz = c.orderPassword != nullptr;
        terminal.settings.Password_ParolZakaz = QString::fromLatin1(c.orderPassword);
        terminal.hall.HallSignedOut = true;
        sent.clear();
        // Each case clears every check's lines and name, so the sign-in takes all five tables
        // again.
        for (int table = 0; table < kTables; ++table) {
            for (auto& check : terminal.hall.TableList[table]->PLStol) {
                check->PLStol.clear();
                check->Naim_OB.clear();
            }
        }
        ASSERT_FALSE(SignInWith(QStringLiteral("111")).tableButtonsEnabled.empty());
        AddLine(0, 0);
        AddLine(3, 0);
        SetWaiter(3, 2, "Анна", 1);
        AddLine(3, 2);
        SetWaiter(4, 1, "Борис", 2);
        AddLine(4, 1);
        // Table 2 is Анна's but empty: nothing to send.
        terminal.hall.CurrentTableIndex = 0;

        ToggleHallAccess(terminal, true);
        // Sends go table by table, then check by check. The other waiter's (4,1) is not sent, and
        // the empty (2,0) is not sent either.
        const std::vector<std::pair<int, int>> expected =
            c.sends ? std::vector<std::pair<int, int>>{{0, 0}, {3, 0}, {3, 2}}
                    : std::vector<std::pair<int, int>>{};
        EXPECT_EQ(sent, expected);
    }

    // The leaving name is what the staff combo shows: the waiter of the current check.
    terminal.settings.CheckBox_VihPechChek = true;
    terminal.settings.CheckBox_ParolZakaz = false;
    terminal.hall.HallSignedOut = true;
    SignInWith(QStringLiteral("111"));
    AddLine(4, 1);
    // The two leading spaces match the staff combo caption format.
    Check(4, 1).Naim_OB = QStringLiteral("  Борис");
    terminal.hall.CurrentTableIndex = 4;
    terminal.hall.CurrentCheckIndex = 1;
    sent.clear();
    // Only (4,1) is sent. The leaving name is read from the current check, so the checks with
    // lines left over from the loop do not count, even though the signed-in code was 111.
    ToggleHallAccess(terminal, true);
    EXPECT_EQ(sent, (std::vector<std::pair<int, int>>{{4, 1}}));
}

TEST_F(SignInTest, TheTimerSignsOutAndNeverAsksForAPassword) {
    SignInWith(QStringLiteral("111"));
    ASSERT_FALSE(terminal.hall.HallSignedOut);
    logged.clear();
    // A timer-driven sign-out behaves like a toggled one and logs a single leaving entry.
    const HallAccessPlan out = AutoSignOutTimerFired(terminal);
    EXPECT_TRUE(terminal.hall.HallSignedOut);
    EXPECT_EQ(logged.size(), 1U);
    EXPECT_EQ(logged[0].code, kLogModeLeft);

    const size_t questions = script.questions.size();
    // Once the hall is signed out, the timer only stops. It asks nothing and logs nothing.
    const HallAccessPlan idle = AutoSignOutTimerFired(terminal);
    EXPECT_FALSE(idle.changed);
    EXPECT_EQ(idle.autoSignOutTimer, TimerAction::Stop);
    EXPECT_EQ(script.questions.size(), questions);
    EXPECT_EQ(logged.size(), 1U);
}

TEST(AutoSignOutTest, IntervalAndRestartFollowTheSettings) {
    Settings s;
    // From these points, 5 s is raised to 10,000 ms and 900 s is lowered to 600,000 ms. Values of
    // 10, 60 and 600 s convert at 1,000 ms per second.
    const std::pair<int, int> intervals[] = {
        {5, 10000}, {10, 10000}, {60, 60000}, {600, 600000}, {900, 600000}};
    for (const auto& [seconds, ms] : intervals) {
        s.SpinEdit_AutVihStolsI = seconds;
        EXPECT_EQ(AutoSignOutIntervalMs(s), ms) << seconds;
    }
    struct Case {
        bool staffData, personalPasswords, autoSignOut;
        TimerAction action;
    };
    // The timer restarts only when all three settings are on. Turning any one of them off stops
    // it.
    const Case cases[] = {{true, true, true, TimerAction::Start},
                          {false, true, true, TimerAction::Stop},
                          {true, false, true, TimerAction::Stop},
                          {true, true, false, TimerAction::Stop}};
    for (const Case& c : cases) {
        s.Panel_IspDanBO = c.staffData;
        s.CheckBox_IspCvOfPar = c.personalPasswords;
        s.CheckBox_AutVihStols = c.autoSignOut;
        EXPECT_EQ(AutoSignOutAfterOrderActivity(s), c.action);
    }
}

TEST(HallControlsTest, SwitchesTheControlsTogether) {
    for (const bool enabled : {true, false}) {
        // Only hallControlsEnabled is set. The unset dish lists and the empty table board mean
        // those controls are left untouched.
        const HallAccessPlan plan = SetHallControlsEnabled(enabled);
        EXPECT_EQ(plan.hallControlsEnabled, enabled);
        EXPECT_FALSE(plan.dishListsEnabled.has_value());
        EXPECT_TRUE(plan.tableButtonsEnabled.empty());
    }
}

class StaffComboTest : public SignInTest {
  protected:
    // Passwords are turned off and the hall is open, with check (2,1) current. The check is
    // stamped kEarlier and marked ZapBD, so a pick that rewrites it is visible.
    void SetUp() override {
        SignInTest::SetUp();
        terminal.settings.CheckBox_IspCvOfPar = false;
        terminal.hall.HallSignedOut = false;
        terminal.hall.OrderEditLocked = false;
        terminal.hall.CurrentTableIndex = 2;
        terminal.hall.CurrentCheckIndex = 1;
        Check(2, 1).DAT_IZM = kEarlier;
        Check(2, 1).ZapBD = true;
    }
};

TEST_F(StaffComboTest, ListsEveryMemberWithTheirRole) {
    const std::vector<StaffComboItem> items = StaffComboItems(terminal);
    ASSERT_EQ(items.size(), 4U);
    // Captions carry two leading spaces. StaffComboIndexOf compares trimmed names, so " Вера "
    // finds index 2, while an unknown or empty name gives -1.
    EXPECT_EQ(items[0].caption, QStringLiteral("  Анна"));
    EXPECT_EQ(items[2].role, kResponsibleCashier);
    EXPECT_EQ(StaffComboIndexOf(terminal, QStringLiteral(" Вера ")), 2);
    EXPECT_EQ(StaffComboIndexOf(terminal, QStringLiteral("Нет такой")), -1);
    EXPECT_EQ(StaffComboIndexOf(terminal, QString()), -1);
}

TEST_F(StaffComboTest, PickingAWaiterAssignsOrChangesTheChecksWaiter) {
    // The first waiter of a check is an assignment.
    PickStaffMember(terminal, 0, true);
    EXPECT_EQ(Check(2, 1).Naim_OB, QStringLiteral("Анна"));
    EXPECT_EQ(Check(2, 1).ID_OB, 1);
    EXPECT_EQ(Check(2, 1).Otvets, kResponsibleWaiter);
    EXPECT_EQ(Check(2, 1).DAT_IZM, kNow);
    EXPECT_FALSE(Check(2, 1).ZapBD);
    EXPECT_EQ(logged,
              (std::vector<test::LoggedAction>{{kLogWaiterAssigned, kLogObjectStaffMember, 1, QString()}}));

    // Another one is a change, logged with whom it replaced.
    logged.clear();
    PickStaffMember(terminal, 1, true);
    EXPECT_EQ(Check(2, 1).Naim_OB, QStringLiteral("Борис"));
    // The replaced name is logged with the table and check counted from one. Index 2 and check 1
    // become "(3.2)".
    EXPECT_EQ(logged, (std::vector<test::LoggedAction>{
                          {kLogWaiterChanged, kLogObjectStaffMember, 2, QStringLiteral("Анна (3.2)")}}));

    // The same one again changes nothing to write and logs nothing.
    logged.clear();
    Check(2, 1).DAT_IZM = kEarlier;
    Check(2, 1).ZapBD = true;
    // Picking the waiter already on the check leaves the stamp, the ZapBD flag and the log
    // unchanged.
    PickStaffMember(terminal, 1, true);
    EXPECT_EQ(Check(2, 1).DAT_IZM, kEarlier);
    EXPECT_TRUE(Check(2, 1).ZapBD);
    EXPECT_TRUE(logged.empty());

    // Outside the combo: nothing.
    EXPECT_FALSE(PickStaffMember(terminal, 4, true).changed);
    EXPECT_FALSE(PickStaffMember(terminal, -1, true).changed);
    EXPECT_EQ(Check(2, 1).Naim_OB, QStringLiteral("Борис"));
}

TEST_F(StaffComboTest, APickedCashierLocksEditingWhileTheComboIsEnabled) {
    terminal.settings.CheckBox_ZaprKasZakz = true;
    // Index 2 is the cashier. With CheckBox_ZaprKasZakz on, picking the cashier locks editing and
    // withdraws the dish lists and popup menu.
    const HallAccessPlan locked = PickStaffMember(terminal, 2, true);
    EXPECT_TRUE(terminal.hall.OrderEditLocked);
    EXPECT_EQ(locked.dishListsEnabled, false);
    EXPECT_EQ(locked.orderListPopupMenu, false);

    const HallAccessPlan unlocked = PickStaffMember(terminal, 0, true);
    EXPECT_FALSE(terminal.hall.OrderEditLocked);
    EXPECT_EQ(unlocked.dishListsEnabled, true);

    // A disabled combo (set by the program) leaves the lock alone.
    terminal.hall.OrderEditLocked = true;
    // A false argument means the combo is disabled. The pick still happens, but the lock is left
    // as it was and no dish-list state is planned.
    const HallAccessPlan quiet = PickStaffMember(terminal, 0, false);
    EXPECT_TRUE(terminal.hall.OrderEditLocked);
    EXPECT_FALSE(quiet.dishListsEnabled.has_value());

    // Without the restriction a cashier edits like anybody.
    terminal.settings.CheckBox_ZaprKasZakz = false;
    // With the restriction off, picking the cashier does not lock editing.
    PickStaffMember(terminal, 2, true);
    EXPECT_FALSE(terminal.hall.OrderEditLocked);
}

}  // namespace
}  // namespace qv
