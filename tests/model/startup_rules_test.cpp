/*
 * Covers the start-up decisions that are made from the clock and Settings alone. These are the
 * report period shown at start, the kitchen-screen roles switched on by a bit mask, the main
 * window caption, the keyboard layout to switch to, the kitchen options forced off in file mode,
 * and the mode and welcome page the program opens with. Each function takes plain values and
 * returns its answer, so the cases need no Terminal.
 */
#include <gtest/gtest.h>

#include <QDate>
#include <QTime>

#include "model/date_time.h"
#include "model/settings.h"
#include "model/startup_rules.h"

namespace qv {
namespace {

// Builds a TDateTime as a day number with the time as a fraction of a day, the same scale on which
// a 10:00 start of day is 10/24.
TDateTime At(int year, int month, int day, int hour, int minute) {
    return FromQDateAndTime(QDate(year, month, day), QTime(hour, minute));
}

TEST(StartupReportPeriod, StartsAtTheBeginningOfTheCurrentWorkingDay) {
    const double tenOClock = 10.0 / 24.0;
    // Before the working day has begun, the period starts at yesterday's start.
    ReportPeriod night = StartupReportPeriod(At(2026, 3, 5, 2, 0), tenOClock);
    EXPECT_DOUBLE_EQ(night.from, At(2026, 3, 4, 10, 0));
    EXPECT_NEAR(night.to, At(2026, 3, 6, 0, 0) - 0.00001, 1e-9);

    // Exactly at the start and one minute before midnight both fall in the current working day.
    ReportPeriod day = StartupReportPeriod(At(2026, 3, 5, 10, 0), tenOClock);
    EXPECT_DOUBLE_EQ(day.from, At(2026, 3, 5, 10, 0));
    ReportPeriod evening = StartupReportPeriod(At(2026, 3, 5, 23, 59), tenOClock);
    EXPECT_DOUBLE_EQ(evening.from, At(2026, 3, 5, 10, 0));
}

// Bits 0 to 3 give the four roles in order, and the first role is also on whenever bits 1 to 3 are
// all clear. So 0 and 1 give the same result, 0xF0 with only high bits gives the first role alone,
// and 2 or 6 leave it off.
TEST(KitchenScreenRoles, KitchenCountsWhenNoOtherRoleIsTicked) {
    struct Case {
        std::uint8_t bits;
        std::array<bool, 4> roles;
    };
    const Case cases[] = {
        {0, {true, false, false, false}},  {1, {true, false, false, false}}, {2, {false, true, false, false}},
        {6, {false, true, true, false}},   {8, {false, false, false, true}}, {15, {true, true, true, true}},
        {0xF0, {true, false, false, false}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(KitchenScreenRoles(c.bits), c.roles) << int(c.bits);
    }
}

// The caption is a fixed title, with " - " and the name added only when the name has something
// other than blanks.
TEST(WindowTitle, AddsTheEstablishmentNameWhenSet) {
    EXPECT_EQ(MainWindowCaption(QString()), QStringLiteral(" Quorvel 2.09"));
    EXPECT_EQ(MainWindowCaption(QStringLiteral("   ")), QStringLiteral(" Quorvel 2.09"));
    EXPECT_EQ(MainWindowCaption(QStringLiteral("Кафе «Берёзка»")), QStringLiteral(" Quorvel 2.09 - Кафе «Берёзка»"));
}

// An English layout is replaced according to the second argument: 1033 is what "en_US" maps to,
// and both 0 and 1 give 1049, what "ru_RU" maps to. A non-English layout such as 1045 is kept
// whatever the second argument is.
TEST(NativeKeyboardLayout, EnglishGivesWayToTheProgramsLanguage) {
    EXPECT_EQ(NativeKeyboardLayoutFor(1033, 0), 1049);
    EXPECT_EQ(NativeKeyboardLayoutFor(1033, 3), 1059);
    EXPECT_EQ(NativeKeyboardLayoutFor(1033, 4), 1058);
    EXPECT_EQ(NativeKeyboardLayoutFor(1033, 1), 1049);
    EXPECT_EQ(NativeKeyboardLayoutFor(1045, 4), 1045);
    EXPECT_EQ(KeyboardLayoutIdOfLanguage(QStringLiteral("ru_RU")), 1049);
    EXPECT_EQ(KeyboardLayoutIdOfLanguage(QStringLiteral("en_US")), 1033);
}

TEST(FileModeKitchenOptions, DatabaseOnlyOptionsAreSwitchedOff) {
    Settings settings;
    settings.CheckBox_OtmKuh = true;
    settings.CheckBox_ZakrZak = true;
    settings.CheckBox_ZakrZakSoob = true;
    settings.CheckBox_AvtoDobav = false;
    // The function returns whether it changed anything, so the second call, with the three options
    // already off and add-at-once already on, returns false.
    EXPECT_TRUE(ForceFileModeKitchenOptions(settings));
    EXPECT_FALSE(settings.CheckBox_OtmKuh || settings.CheckBox_ZakrZak || settings.CheckBox_ZakrZakSoob);
    EXPECT_TRUE(settings.CheckBox_AvtoDobav);
    EXPECT_FALSE(ForceFileModeKitchenOptions(settings)) << "nothing left to change";
}

// The stored WorkMode is resumed unless the password for that mode is ticked, and then start falls
// back to mode 1. Mode 0 is guarded by CheckBox_ParolA, mode 3 by CheckBox_ParolZ and mode 4 by
// CheckBox_ParolN. Mode 2 stays even with all three ticked.
TEST(StartupMode, ResumesTheStoredModeUnlessItsPasswordGuardsIt) {
    struct Case {
        int stored;
        bool adminGuard, cashGuard, settingsGuard;
        int expected;
    };
    const Case cases[] = {
        {0, false, false, false, 0}, {0, true, false, false, 1}, {2, true, true, true, 2},
        {3, false, false, false, 3}, {3, false, true, false, 1}, {4, false, false, false, 4},
        {4, false, false, true, 1},  {1, false, false, false, 1},
    };
    for (const Case& c : cases) {
        Settings settings;
        // With CheckBox_PokPriv off no welcome page is offered, so only the chosen mode is under
        // test.
        settings.CheckBox_PokPriv = false;
        settings.WorkMode = static_cast<std::uint8_t>(c.stored);
        settings.CheckBox_ParolA = c.adminGuard;
        settings.CheckBox_ParolZ = c.cashGuard;
        settings.CheckBox_ParolN = c.settingsGuard;
        const StartupModeChoice choice = ChooseStartupMode(settings);
        EXPECT_FALSE(choice.showWelcomePage);
        EXPECT_EQ(choice.mode, c.expected) << "stored " << c.stored;
    }
}

TEST(StartupMode, WelcomePageWaitsUnlessTheWorkplaceIsFixed) {
    Settings settings;
    settings.CheckBox_PokPriv = true;
    settings.WorkMode = 0;
    // The welcome page waits here because the stored mode is 0 and no fixed workplace is set.
    EXPECT_TRUE(ChooseStartupMode(settings).showWelcomePage);

    settings.FixedWorkplace = true;
    settings.FixedWorkplaceKind = 1;
    settings.CheckBox_ParolZ = true;
    settings.PasEdit_ParolZ = QStringLiteral("1234");
    settings.CheckBox_PanelUprvl = true;
    // A fixed workplace skips the welcome page and opens its kind, 1 here, as the mode.
    // CheckBox_PanelUprvl being set goes with a rolled-up toolbar.
    const StartupModeChoice hall = ChooseStartupMode(settings);
    EXPECT_FALSE(hall.showWelcomePage);
    EXPECT_EQ(hall.mode, 1);
    EXPECT_EQ(hall.toolBarItemsEnabled, (std::array<bool, 5>{false, true, false, true, true}));
    EXPECT_TRUE(hall.rollUpToolBar);

    settings.PasEdit_ParolZ.clear();
    // The fourth toolbar item needs a non-empty cash password, not just the ticked box, to be
    // enabled.
    EXPECT_FALSE(ChooseStartupMode(settings).toolBarItemsEnabled[3]) << "no cash password, no cash item";
}

}  // namespace
}  // namespace qv
