// Applying the settings page: refused passwords change nothing, accepted ones keep their digits, the
// log and the data file follow.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "files/action_log.h"
#include "files/action_log_codes.h"
#include "files/local_data_file.h"
#include "hall/orders/table_board.h"
#include "hall/settings_apply.h"
#include "hall/settings_apply_fixture.h"
#include "model/money.h"
#include "model/terminal.h"

namespace qv {
namespace {

using Fixture = test::SettingsApplyFixture;

TEST(SettingsApply, APasswordWithoutDigitsRefusesEverythingAndSavesNothing) {
    Fixture f;
    Settings edited = f.terminal.settings;
    edited.CheckBox_ParolOpZak = true;
    edited.Password_ParolOpZak = QStringLiteral("secret");
    edited.IspolZvuk = false;
    const SettingsApplyResult result = ApplyEditedSettings(f.terminal, edited);
    // A password without a digit refuses the whole edit, so IspolZvuk, changed alongside it, is
    // not applied either.
    EXPECT_FALSE(result.accepted);
    EXPECT_EQ(f.script.messages.size(), 1u);
    // The fixture starts from default settings, so equality with Settings{} shows nothing was
    // stored.
    EXPECT_EQ(f.terminal.settings, Settings{});
    EXPECT_FALSE(QFile::exists(LocalDataFilePath(f.terminal)));
    EXPECT_TRUE(f.logCodes().isEmpty());
}

TEST(SettingsApply, AcceptedSettingsAreStoredLoggedAndSaved) {
    struct Case {
        const char* what;
        bool loggingBefore;
        bool loggingAfter;
        QList<int> codes;
    };
    // Switching logging off writes only its own entry. Switching it on writes its entry first and
    // then the usual applied and saved codes.
    const Case cases[] = {
        {"logging stays on", true, true, {kLogSettingsApplied, kLogDataSaved}},
        {"logging switched off: only its own entry", true, false, {kLogLoggingSwitchedOff}},
        {"logging switched on", false, true, {kLogLoggingSwitchedOn, kLogSettingsApplied, kLogDataSaved}},
    };
    for (const Case& c : cases) {
        Fixture f;
        f.terminal.settings.CheckBox_VestiLog = c.loggingBefore;
        Settings edited = f.terminal.settings;
        edited.CheckBox_VestiLog = c.loggingAfter;
        // The edits are the same in every case. Only the logging switch differs.
        edited.CheckBox_ParolZakaz = true;  // both passwords empty: stored as off
        edited.CheckBox_ParolA = true;
        edited.PasEdit_ParolA2 = QStringLiteral(" 4-5 6 ");
        edited.CheckBox_IspSensor = false;
        edited.CheckBox_Kursor = false;  // the cursor hides only on a touch screen
        const SettingsApplyResult result = ApplyEditedSettings(f.terminal, edited);
        EXPECT_TRUE(result.accepted) << c.what;
        EXPECT_TRUE(result.changed) << c.what;
        const Settings& s = f.terminal.settings;
        EXPECT_FALSE(s.CheckBox_ParolZakaz) << c.what;
        // The order-entry password stays on with only its second password set, once that password
        // holds digits.
        EXPECT_TRUE(s.CheckBox_ParolA) << c.what;
        // " 4-5 6 " keeps its digits only: "456".
        EXPECT_EQ(s.PasEdit_ParolA2, QStringLiteral("456")) << c.what;
        EXPECT_TRUE(s.CheckBox_Kursor) << c.what;
        EXPECT_EQ(f.logCodes(), c.codes) << c.what;
        // DataChanged is false after applying, as the data has been written out.
        EXPECT_FALSE(f.terminal.run.DataChanged) << c.what;

        // A fresh terminal reading the same folder shows the cleaned password reached the data
        // file.
        Terminal reread;
        reread.Paths = f.terminal.Paths;
        LoadLocalData(reread);
        EXPECT_EQ(reread.settings.PasEdit_ParolA2, QStringLiteral("456")) << c.what;
    }
}

TEST(SettingsApply, TheServiceMethodIsStoredAsItWorks) {
    struct Case {
        const char* what;
        int kind;
        bool guests;
        double value;
        int storedKind;
        double storedValue;
    };
    // Per guest without guest counting is stored as percent, cutting the value to a whole number:
    // 50.5 becomes 50. Too large a percent, 150, is stored as 10. Percent 12.7 is cut to 12, not
    // rounded. A fixed amount and a counted per-guest value keep their fractions.
    const Case cases[] = {
        {"per guest with guests counted", kServicePerGuest, true, 50.5, kServicePerGuest, 50.5},
        {"per guest without guests: percent", kServicePerGuest, false, 50.5, kServicePercent, 50},
        {"per guest without guests, too large a percent", kServicePerGuest, false, 150, kServicePercent, 10},
        {"fixed amount", kServiceFixedAmount, false, 150.25, kServiceFixedAmount, 150.25},
        {"percent", kServicePercent, true, 12.7, kServicePercent, 12},
    };
    for (const Case& c : cases) {
        Fixture f;
        Settings edited = f.terminal.settings;
        edited.CheckBox_NadbObsluz = true;
        edited.ServiceChargeKind = static_cast<std::uint8_t>(c.kind);
        edited.CheckBox_Klient = c.guests;
        edited.ServiceChargeValue = c.value;
        ASSERT_TRUE(ApplyEditedSettings(f.terminal, edited).accepted) << c.what;
        EXPECT_EQ(f.terminal.settings.ServiceChargeKind, c.storedKind) << c.what;
        EXPECT_DOUBLE_EQ(f.terminal.settings.ServiceChargeValue, c.storedValue) << c.what;

        // The reread proves the stored method and value are what reach the data file, not only the
        // in-memory settings.
        Terminal reread;
        reread.Paths = f.terminal.Paths;
        LoadLocalData(reread);
        EXPECT_EQ(reread.settings.ServiceChargeKind, c.storedKind) << c.what;
        EXPECT_DOUBLE_EQ(reread.settings.ServiceChargeValue, c.storedValue) << c.what;
    }
}

TEST(SettingsApply, ARefusedTableCountChangeCancelsTheWholeApplication) {
    Fixture f;
    Settings edited = f.terminal.settings;
    edited.TableCount = 40;
    edited.IspolZvuk = false;
    // Answering no to the one question refuses everything: settings stay default and no data file
    // is written.
    f.script.yesNoAnswers = {false};  // the orders of every table are not given up
    EXPECT_FALSE(ApplyEditedSettings(f.terminal, edited).accepted);
    EXPECT_EQ(f.script.questions.size(), 1u);
    EXPECT_EQ(f.terminal.settings, Settings{});
    EXPECT_FALSE(QFile::exists(LocalDataFilePath(f.terminal)));
}

}  // namespace
}  // namespace qv
