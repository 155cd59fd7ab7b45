// Entering the work modes: the mode passwords and the service code, what each entry plans for the
// window, the refresh of shared data, the hall's sign-out on entry, and the welcome page's choice.
#include <gtest/gtest.h>

#include "support/russian_texts.h"

#include <QDir>
#include <memory>
#include <optional>

#include "hall/access/access.h"
#include "hall/access/work_modes.h"
#include "i18n/languages.h"
#include "model/terminal.h"
#include "support/recording_services.h"
#include "support/scripted_prompts.h"

namespace qv {
namespace {

using test::ScriptedPrompts;

// This is the settings service code used by the cases below. Typed with blanks inside, it still
// matches.
const QString kServiceCode = QStringLiteral("4815162342108");

// Every password question is answered from the queue in script.passwordAnswers. TearDown detaches
// the script so the terminal holds no pointer to it after the test.
class WorkModeTest : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(test::UseRussianTexts(terminal));
        terminal.SetPrompts(&script);
    }
    void TearDown() override { terminal.SetPrompts(nullptr); }

    // Each guarded mode gets two distinct passwords, so a successful entry shows which mode's
    // password matched.
    void SwitchModePasswordsOn() {
        Settings& s = terminal.settings;
        s.CheckBox_ParolA = true;
        s.PasEdit_ParolA = QStringLiteral("10");
        s.PasEdit_ParolA2 = QStringLiteral("11");
        s.CheckBox_ParolZ = true;
        s.PasEdit_ParolZ = QStringLiteral("30");
        s.PasEdit_ParolZ2 = QStringLiteral("31");
        s.CheckBox_ParolN = true;
        s.PasEdit_ParolN = QStringLiteral("40");
        s.PasEdit_ParolN2 = QStringLiteral("41");
    }

    // An answer is queued only when one is given. Entries that should ask nothing must leave the
    // queue untouched, which AllAnswersUsed later confirms.
    ModeEntryPlan Enter(int mode, bool ask, std::optional<QString> answer = std::nullopt) {
        if (answer) {
            script.passwordAnswers.push_back(answer);
        }
        return EnterWorkMode(terminal, mode, ask);
    }

    Terminal terminal;
    ScriptedPrompts script;
    test::RecordingServices services{terminal};
    // The refresh counter is a reference into the recording database, so a test can reset it to 0
    // before an entry and read how many refresh cycles that entry ran.
    int& refreshes = services.database.refreshCycles;
    std::vector<int> LoggedCodes() const { return services.log.Codes(); }
};

// Three refusals come first: a wrong password, an empty one and a cancelled prompt (nullopt). Each
// returns entered false and leaves the mode, the stored WorkMode, DataChanged and the refresh
// count as they were. Either password then enters and sets all three.
TEST_F(WorkModeTest, GuardedModesOpenWithEitherPasswordOnlyFromTheToolBar) {
    SwitchModePasswordsOn();
    struct Case {
        int mode;
        const char* first;
        const char* second;
    };
    const Case cases[] = {
        {kModeAdministrator, "10", "11"}, {kModeCashClosing, "30", "31"}, {kModeSettings, "40", "41"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        // These are reset for each mode because the previous mode's successful entries changed
        // them.
        terminal.run.CurrentMode = kModeHall;
        terminal.settings.WorkMode = kModeHall;
        terminal.run.DataChanged = false;
        refreshes = 0;
        // Refused: nothing at all changes.
        for (const std::optional<QString>& wrong :
             {std::optional<QString>(QStringLiteral("99")), std::optional<QString>(QString()),
              std::optional<QString>()}) {
            script.passwordAnswers.push_back(wrong);
            EXPECT_FALSE(EnterWorkMode(terminal, c.mode, true).entered);
        }
        EXPECT_EQ(terminal.run.CurrentMode, kModeHall);
        EXPECT_EQ(terminal.settings.WorkMode, kModeHall);
        EXPECT_FALSE(terminal.run.DataChanged);
        EXPECT_EQ(refreshes, 0);

        for (const char* password : {c.first, c.second}) {
            terminal.run.CurrentMode = kModeHall;
            EXPECT_TRUE(Enter(c.mode, true, QString::fromLatin1(password)).entered) << password;
            EXPECT_EQ(terminal.run.CurrentMode, c.mode);
            EXPECT_EQ(terminal.settings.WorkMode, c.mode);
            EXPECT_TRUE(terminal.run.DataChanged);
        }
        // The start-up and the welcome page made their own check.
        terminal.run.CurrentMode = kModeHall;
        // With ask false, no answer is queued or consumed, yet the mode still opens.
        EXPECT_TRUE(Enter(c.mode, false).entered);
    }
    EXPECT_TRUE(script.AllAnswersUsed());

    // The hall and the kitchen have no password of their own.
    script.questions.clear();
    EXPECT_TRUE(Enter(kModeHall, true).entered);
    EXPECT_TRUE(Enter(kModeKitchen, true).entered);
    EXPECT_TRUE(script.questions.empty());
    // Mode 7 is not a work mode, so it is refused even without a question.
    EXPECT_FALSE(Enter(7, false).entered);
}

// The service code opens only the settings mode, and blanks in the typed entry are ignored. An
// empty service code matches nothing, not even an empty entry, and the settings password keeps
// working alongside the code.
TEST_F(WorkModeTest, TheServiceCodeOpensTheSettingsModeOnlyWhenSet) {
    SwitchModePasswordsOn();
    struct Case {
        const char* name;
        QString serviceCode;
        QString typed;
        bool entered;
    };
    const Case cases[] = {
        {"service code", kServiceCode, kServiceCode, true},
        {"service code typed with blanks", kServiceCode, QStringLiteral("4815 1623 4210 8"), true},
        {"service code does not open the administrator mode", kServiceCode, QStringLiteral("99"), false},
        {"no service code, empty entry", QString(), QString(), false},
        {"no service code, some entry", QString(), kServiceCode, false},
        {"settings password still opens", kServiceCode, QStringLiteral("41"), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        terminal.settings.ServiceCode = c.serviceCode;
        terminal.run.CurrentMode = kModeHall;
        EXPECT_EQ(Enter(kModeSettings, true, c.typed).entered, c.entered);
    }
    terminal.settings.ServiceCode = kServiceCode;
    EXPECT_FALSE(Enter(kModeAdministrator, true, kServiceCode).entered);
}

// The hall's refresh is 10000 plus 40 per table: 10000 + 25 * 40 = 11000. The kitchen's is 20000
// plus 50 per table: 21250. Every other mode uses 50000. Only the hall and the kitchen get a
// pop-up time, and only the hall runs the table-state timer.
TEST_F(WorkModeTest, EachModePlansItsPageTextsAndTimers) {
    Settings& s = terminal.settings;
    s.MaxDelay = 10;
    s.RefreshSeconds = 20;
    s.TableCount = 25;
    s.Edit_Name_Zavd = QStringLiteral("Кафе");
    struct Case {
        int mode;
        const char* status;  // null: left as it is
        int refreshMs;
        int alertMs;
        bool tableState;
    };
    const Case cases[] = {
        {kModeAdministrator, "", 50000, 0, false},
        {kModeHall, "", 10000 + 25 * 40, 20000, true},
        {kModeKitchen, "Режим Кухня", 20000 + 25 * 50, 30000, false},
        {kModeCashClosing, "Закрытие кассы и Отчёты", 50000, 0, false},
        {kModeSettings, "Настройки", 50000, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        const ModeEntryPlan plan = Enter(c.mode, false);
        ASSERT_TRUE(plan.entered);
        EXPECT_EQ(plan.mode, c.mode);
        EXPECT_EQ(plan.statusPanel1Text.value_or(QStringLiteral("?")), QString::fromUtf8(c.status));
        EXPECT_EQ(plan.refreshIntervalMs, c.refreshMs);
        EXPECT_EQ(plan.alertDisplayMs, c.alertMs);
        EXPECT_EQ(plan.tableStateTimerRuns, c.tableState);
        // DataMode is left at its default here, which the message calls file mode, so no mode runs
        // the refresh timer.
        EXPECT_FALSE(plan.refreshTimerRuns) << "file mode has no refresh timer";
        // The kitchen's caption carries the kitchen text with trailing blanks and is reused as the
        // application title. The other modes add a leading blank to the window caption, and their
        // application title lacks it.
        if (c.mode == kModeKitchen) {
            EXPECT_EQ(plan.windowCaption, QStringLiteral("Quorvel 2.09 - Кухня  "));
            EXPECT_EQ(plan.applicationTitle, plan.windowCaption);
        } else {
            EXPECT_EQ(plan.windowCaption, QStringLiteral(" Quorvel 2.09 - Кафе"));
            EXPECT_EQ(plan.applicationTitle, QStringLiteral("Quorvel 2.09 - Кафе"));
        }
    }
    // Longer delays give longer pop-up times.
    s.MaxDelay = 60;
    s.RefreshSeconds = 120;
    EXPECT_EQ(Enter(kModeHall, false).alertDisplayMs, 59000);
    EXPECT_EQ(Enter(kModeKitchen, false).alertDisplayMs, 119000);
}

// The refresh timer runs only in DataMode 2. The hall needs CheckBox_AvtoDobav and the kitchen
// needs CheckBox_AvtoObovK. The other modes, and DataMode 0, get no timer. RefreshTimerWanted and
// the entry plan must agree on every case.
TEST_F(WorkModeTest, TheRefreshTimerRunsOnlyWhereTheDatabaseNeedsIt) {
    Settings& s = terminal.settings;
    struct Case {
        int dataMode;
        bool autoAdd;
        bool autoKitchen;
        int mode;
        bool runs;
    };
    const Case cases[] = {
        {2, true, false, kModeHall, true},        {2, false, false, kModeHall, false},
        {0, true, true, kModeHall, false},        {2, false, true, kModeKitchen, true},
        {2, true, false, kModeKitchen, false},    {2, true, true, kModeAdministrator, false},
        {2, true, true, kModeCashClosing, false}, {2, true, true, kModeSettings, false},
    };
    for (const Case& c : cases) {
        s.DataMode = static_cast<std::uint8_t>(c.dataMode);
        s.CheckBox_AvtoDobav = c.autoAdd;
        s.CheckBox_AvtoObovK = c.autoKitchen;
        EXPECT_EQ(RefreshTimerWanted(s, c.mode), c.runs) << c.mode << " " << c.dataMode;
        EXPECT_EQ(Enter(c.mode, false).refreshTimerRuns, c.runs) << c.mode;
    }
}

// In database mode every entry except cash closing refreshes the shared data once. Cash closing
// refreshes only when entered from the hall or the kitchen, and not at all from -1 (no earlier
// mode). The plan reports the mode it came from.
TEST_F(WorkModeTest, SharedDataAreRefreshedOnEntryAndForTheCashModeOnlyFromOrders) {
    terminal.settings.DataMode = kDatabaseMode;
    const std::pair<int, int> entries[] = {
        {kModeAdministrator, 1}, {kModeHall, 1}, {kModeKitchen, 1}, {kModeSettings, 1}};
    for (const auto& [mode, count] : entries) {
        refreshes = 0;
        Enter(mode, false);
        EXPECT_EQ(refreshes, count) << mode;
    }
    const std::pair<int, int> fromModes[] = {{-1, 0},           {kModeAdministrator, 0}, {kModeHall, 1},
                                             {kModeKitchen, 1}, {kModeCashClosing, 0},   {kModeSettings, 0}};
    for (const auto& [from, count] : fromModes) {
        terminal.run.CurrentMode = from;
        refreshes = 0;
        const ModeEntryPlan plan = Enter(kModeCashClosing, false);
        EXPECT_EQ(refreshes, count) << from;
        EXPECT_EQ(plan.previousMode, from);
    }
}

// The administrator plan switches the status bar to its list layout.
TEST_F(WorkModeTest, ModeSpecificSteps) {
    Settings& s = terminal.settings;
    EXPECT_EQ(Enter(kModeAdministrator, false).statusPanels, StatusPanelLayout::AdministratorLists);

    // In file mode the settings show the kitchen options that need the database switched off.
    s.DataMode = 0;
    s.CheckBox_OtmKuh = true;
    s.CheckBox_AvtoDobav = false;
    terminal.run.DataChanged = false;
    EXPECT_TRUE(Enter(kModeSettings, false).fillSettingsControls);
    EXPECT_FALSE(s.CheckBox_OtmKuh);
    EXPECT_TRUE(s.CheckBox_AvtoDobav);
    EXPECT_TRUE(terminal.run.DataChanged);
    s.DataMode = 2;
    s.CheckBox_OtmKuh = true;
    Enter(kModeSettings, false);
    EXPECT_TRUE(s.CheckBox_OtmKuh);

    // With the barcode and dish-picture options on, the hall plan focuses both and rebuilds the
    // menu and the table board.
    s.CheckBox_IspStrih = true;
    s.CheckBox_IspFotoBl = true;
    const ModeEntryPlan hall = Enter(kModeHall, false);
    EXPECT_TRUE(hall.focusBarCodeField);
    EXPECT_TRUE(hall.focusDishPictures);
    EXPECT_TRUE(hall.rebuildMenu);
    EXPECT_TRUE(hall.layoutBoard);
}

// Personal passwords are on, and one staff member has a password. Entering the hall signs it out
// and locks order editing whatever the state before. The entry asks nothing and logs nothing, and
// it shows the sign-in caption with the hall controls disabled.
TEST_F(WorkModeTest, WithPersonalPasswordsTheHallAlwaysStartsSignedOut) {
    Settings& s = terminal.settings;
    s.Panel_IspDanBO = true;
    s.CheckBox_IspCvOfPar = true;
    auto waiter = std::make_unique<AListOB>();
    waiter->ID = 1;
    waiter->Naim_OB = QStringLiteral("Анна");
    waiter->Otvets = 2;
    waiter->Parol = QStringLiteral("111");
    terminal.catalogue.StaffList.push_back(std::move(waiter));

    // Signed in before, or not: the hall waits for a sign-in, and no sign-out is logged.
    for (const bool signedOutBefore : {false, true}) {
        terminal.hall.HallSignedOut = signedOutBefore;
        const ModeEntryPlan plan = Enter(kModeHall, true);
        ASSERT_TRUE(plan.hallAccess.has_value());
        EXPECT_TRUE(terminal.hall.HallSignedOut);
        EXPECT_TRUE(terminal.hall.OrderEditLocked);
        EXPECT_EQ(plan.hallAccess->accessButtonCaption, QStringLiteral("Войти"));
        EXPECT_EQ(plan.hallAccess->hallControlsEnabled, false);
        EXPECT_TRUE(script.questions.empty());
        EXPECT_TRUE(LoggedCodes().empty());
    }

    // Without staff there is nobody to sign in: the hall works openly.
    terminal.catalogue.StaffList.clear();
    const ModeEntryPlan open = Enter(kModeHall, true);
    EXPECT_FALSE(terminal.hall.HallSignedOut);
    EXPECT_FALSE(terminal.hall.OrderEditLocked) << "a hall left waiting for a sign-in is unlocked";
    EXPECT_EQ(open.hallAccess->hallControlsEnabled, true);
    EXPECT_EQ(open.hallAccess->staffComboEnabled, true);
    EXPECT_EQ(open.hallAccess->orderListEnabled, true);
    EXPECT_EQ(open.hallAccess->autoSignOutTimer, TimerAction::Stop);
    EXPECT_EQ(open.hallAccess->tableButtonsEnabled, std::vector<bool>(s.TableCount, true));
}

// The welcome page asks for a code only when all three mode passwords are on. Otherwise it returns
// the hall at once.
TEST_F(WorkModeTest, TheWelcomePageChoosesByTheLastMatchingPassword) {
    // Not all three mode passwords on: the hall, without a question.
    terminal.settings.CheckBox_ParolA = true;
    EXPECT_EQ(ModeForWelcomeTouch(terminal), std::optional<int>(kModeHall));
    EXPECT_TRUE(script.questions.empty());

    SwitchModePasswordsOn();
    terminal.settings.ServiceCode = kServiceCode;
    struct Case {
        const char* name;
        std::optional<QString> typed;
        std::optional<int> mode;
    };
    // A matching code opens its mode, and the service code opens settings. A code that matches
    // nothing opens the hall, and a cancelled prompt returns no mode.
    const Case cases[] = {
        {"administrator", QStringLiteral("10"), kModeAdministrator},
        {"cash", QStringLiteral("31"), kModeCashClosing},
        {"settings", QStringLiteral("40"), kModeSettings},
        {"service code", kServiceCode, kModeSettings},
        {"no match", QStringLiteral("77"), kModeHall},
        {"empty entry", QStringLiteral("x"), std::nullopt},
        {"cancelled", std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        script.passwordAnswers.push_back(c.typed);
        EXPECT_EQ(ModeForWelcomeTouch(terminal), c.mode) << c.name;
    }

    // One code that is several passwords: settings over cash over administrator.
    terminal.settings.PasEdit_ParolN2 = QStringLiteral("10");
    script.passwordAnswers.push_back(QStringLiteral("10"));
    EXPECT_EQ(ModeForWelcomeTouch(terminal), std::optional<int>(kModeSettings));
    terminal.settings.PasEdit_ParolN2.clear();
    terminal.settings.PasEdit_ParolZ2 = QStringLiteral("10");
    script.passwordAnswers.push_back(QStringLiteral("10"));
    EXPECT_EQ(ModeForWelcomeTouch(terminal), std::optional<int>(kModeCashClosing));
    EXPECT_TRUE(script.AllAnswersUsed());
}

}  // namespace
}  // namespace qv
