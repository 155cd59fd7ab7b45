// Applying the settings page as the program closes: nothing is asked or shown, a guard whose password
// has no digit and a table count that would ask or empty a table keep what is stored, the rest is
// applied, and the kept-back settings are named in the logs.
#include <gtest/gtest.h>

#include <memory>

#include "files/action_log.h"
#include "files/action_log_codes.h"
#include "files/action_log_text.h"
#include "hall/orders/table_board.h"
#include "hall/settings_apply.h"
#include "hall/settings_apply_fixture.h"
#include "model/terminal.h"
#include "support/captured_warnings.h"
#include "support/russian_texts.h"

namespace qv {
namespace {

using Fixture = test::SettingsApplyFixture;

// Table `index` holds one line.
void PutALineOnTable(Terminal& terminal, int index) {
    auto line = std::make_unique<AListStolB>();
    line->Naim_nBl = QStringLiteral("Чай");
    // Appends to the first check of the table, which must already exist in TableList.
    terminal.hall.TableList[index]->PLStol[0]->PLStol.push_back(std::move(line));
}

TEST(SettingsApplyOnClose, PasswordsWithoutADigitKeepWhatIsStoredAndTheRestIsApplied) {
    Fixture f;
    ASSERT_TRUE(test::UseRussianTexts(f.terminal));
    Settings& stored = f.terminal.settings;
    stored.CheckBox_ParolOpZak = true;
    stored.Password_ParolOpZak = QStringLiteral("12");
    stored.ServiceCode = QStringLiteral("old");  // no digit itself: left exactly as it is
    // edited starts as a copy of the stored settings, so only the fields set below differ.
    Settings edited = stored;
    edited.CheckBox_ParolOpZak = false;
    edited.Password_ParolOpZak2 = QStringLiteral("xyz");
    edited.CheckBox_ParolA = true;
    edited.PasEdit_ParolA = QStringLiteral(" 4-5 ");
    edited.CheckBox_ParolZakaz = true;  // both passwords empty: stored as off
    edited.IspolZvuk = false;

    const test::CapturedWarnings warnings;
    const SettingsApplyResult result = ApplyEditedSettingsOnClose(f.terminal, edited);
    // On close nothing is shown or asked of the person.
    EXPECT_TRUE(f.script.messages.empty());
    EXPECT_TRUE(f.script.questions.empty());
    const Settings& s = f.terminal.settings;
    EXPECT_TRUE(s.CheckBox_ParolOpZak);
    EXPECT_EQ(s.Password_ParolOpZak, QStringLiteral("12"));
    // The whole order-payment password group is kept: still on, still "12". The edited second
    // password "xyz", having no digit, never reaches the stored settings.
    EXPECT_TRUE(s.Password_ParolOpZak2.isEmpty());
    EXPECT_EQ(s.ServiceCode, QStringLiteral("old"));
    EXPECT_TRUE(s.CheckBox_ParolA);
    // An accepted password keeps only its digits: " 4-5 " becomes "45".
    EXPECT_EQ(s.PasEdit_ParolA, QStringLiteral("45"));
    EXPECT_FALSE(s.CheckBox_ParolZakaz);
    EXPECT_FALSE(s.IspolZvuk);

    // Two settings are kept back, the payment password and the service code, and one warning names
    // both.
    ASSERT_EQ(result.keptBack.size(), 2u);
    EXPECT_EQ(
        warnings.Count(QStringLiteral("Settings not applied on closing: CheckBox_ParolOpZak (a password "
                                      "without a digit), ServiceCode (a password without a digit)")),
        1);
    const std::vector<ActionLogRecord> log = f.log();
    ASSERT_FALSE(log.empty());
    // The first log record carries the settings-applied code. Its text is compared after
    // DecodeLogText.
    EXPECT_EQ(log.front().code, kLogSettingsApplied);
    EXPECT_EQ(DecodeLogText(log.front().text),
              QStringLiteral("Настройки не сохранены. Использовать пароль при оплате заказа; Настройки"));
}

TEST(SettingsApplyOnClose, ATableCountChangeIsAppliedOnlyWhenItNeitherAsksNorEmptiesATable) {
    struct Case {
        const char* what;
        bool databaseMode;
        bool lineOnATable;
        int tableCountAfter;
    };
    // The table count starts at 25, as the warning text shows. It becomes 30 only in database mode
    // with every table empty. File mode would ask the person, and a line on table 7 would be lost.
    const Case cases[] = {
        {"file mode asks the person", false, false, 25},
        {"database mode with a table holding a line", true, true, 25},
        {"database mode with empty tables", true, false, 30},
    };
    for (const Case& c : cases) {
        Fixture f;
        f.terminal.settings.DataMode = c.databaseMode ? kDatabaseMode : 0;
        if (c.lineOnATable) {
            PutALineOnTable(f.terminal, 7);
        }
        Settings edited = f.terminal.settings;
        edited.TableCount = 30;
        edited.IspolZvuk = false;
        const test::CapturedWarnings warnings;
        const SettingsApplyResult result = ApplyEditedSettingsOnClose(f.terminal, edited);
        EXPECT_TRUE(f.script.questions.empty()) << c.what;
        EXPECT_EQ(f.terminal.settings.TableCount, c.tableCountAfter) << c.what;
        EXPECT_FALSE(f.terminal.settings.IspolZvuk) << c.what;
        // The line on table 7 survives in every case, so a kept-back count empties nothing.
        EXPECT_EQ(TableLineCount(*f.terminal.hall.TableList[7]), c.lineOnATable ? 1 : 0) << c.what;
        // A count still at 25 means it was kept back, which must come with one kept-back entry and
        // one warning.
        const bool keptBack = c.tableCountAfter == 25;
        EXPECT_EQ(result.keptBack.size(), keptBack ? 1u : 0u) << c.what;
        EXPECT_EQ(warnings.Count(QStringLiteral("SpinEdit_KolStolik (25 -> 30 would ask or empty tables")),
                  keptBack ? 1 : 0)
            << c.what;
    }
}

}  // namespace
}  // namespace qv
