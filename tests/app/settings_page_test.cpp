// The settings page in the running window: what the person sets there is applied as the page is
// left, a password without digits keeps the person on the page, and the applied switches guard what
// they name.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>
#include <memory>

#include "app/main_controller.h"
#include "app/settings_page_program.h"
#include "files/action_log.h"
#include "files/action_log_codes.h"
#include "files/local_data_file.h"
#include "model/terminal.h"
#include "support/scripted_prompts.h"
#include "ui/main/main_window.h"

namespace qv {
namespace {

using test::ScriptedPrompts;

using Program = test::SettingsPageProgram;

TEST(SettingsPage, SwitchesSetOnThePageGuardTheModesAfterLeavingIt) {
    Program program;
    program.start();
    EXPECT_EQ(program.find<QListWidget>("LinkBar_Nastr")->item(2)->text(), QStringLiteral("Пароли"));

    // The password edits follow their switch.
    QCheckBox* adminSwitch = program.find<QCheckBox>("CheckBox_ParolA");
    EXPECT_FALSE(program.find<QLineEdit>("PasEdit_ParolA")->isEnabled());
    adminSwitch->setChecked(true);
    EXPECT_TRUE(program.find<QLineEdit>("PasEdit_ParolA")->isEnabled());
    program.type("PasEdit_ParolA", QStringLiteral("1a2b3"));
    program.find<QCheckBox>("CheckBox_ParolZakaz")->setChecked(true);  // no passwords: stored as off
    program.find<QSpinBox>("SpinEdit_AutVihStolsI")->setValue(45);

    program.click("ToolButton_Hall");
    EXPECT_EQ(program.window.currentPage(), MainPage::Hall);
    const Settings& s = program.terminal.settings;
    EXPECT_TRUE(s.CheckBox_ParolA);
    EXPECT_EQ(s.PasEdit_ParolA, QStringLiteral("123"));
    EXPECT_FALSE(s.CheckBox_ParolZakaz);
    EXPECT_EQ(s.SpinEdit_AutVihStolsI, 45);
    EXPECT_THAT(program.logCodes(), ::testing::Contains(kLogSettingsApplied));
    EXPECT_THAT(program.logCodes(), ::testing::Contains(kLogDataSaved));

    // The data file holds what was applied.
    Terminal reread;
    reread.Paths = program.terminal.Paths;
    LoadLocalData(reread);
    EXPECT_EQ(reread.settings.PasEdit_ParolA, QStringLiteral("123"));

    // And the switch now guards the administrator mode.
    program.script.passwordAnswers.push_back(QStringLiteral("999"));
    program.click("ToolButton_Admin");
    EXPECT_EQ(program.window.currentPage(), MainPage::Hall);
    program.script.passwordAnswers.push_back(QStringLiteral("123"));
    program.click("ToolButton_Admin");
    EXPECT_EQ(program.window.currentPage(), MainPage::Admin);
}

TEST(SettingsPage, APasswordWithoutDigitsKeepsThePersonOnThePageWithWhatWasTyped) {
    Program program;
    program.start();
    program.find<QCheckBox>("CheckBox_ParolUdalBl")->setChecked(true);
    program.type("Password_ParolUdalBl", QStringLiteral("abc"));
    program.find<QCheckBox>("IspolZvuk")->setChecked(false);

    program.click("ToolButton_Hall");
    EXPECT_EQ(program.window.currentPage(), MainPage::Settings);
    ASSERT_EQ(program.script.messages.size(), 1u);
    EXPECT_TRUE(program.script.messages[0].text.contains(QStringLiteral("удаления блюд")));
    EXPECT_FALSE(program.terminal.settings.CheckBox_ParolUdalBl);
    EXPECT_TRUE(program.terminal.settings.IspolZvuk);  // nothing of the page was applied
    EXPECT_EQ(program.find<QLineEdit>("Password_ParolUdalBl")->text(), QStringLiteral("abc"));

    program.type("Password_ParolUdalBl", QStringLiteral("77"));
    program.click("ToolButton_Hall");
    EXPECT_EQ(program.window.currentPage(), MainPage::Hall);
    EXPECT_TRUE(program.terminal.settings.CheckBox_ParolUdalBl);
    EXPECT_FALSE(program.terminal.settings.IspolZvuk);
}

TEST(SettingsPage, TouchControlGovernsCursorAndKeyboardAndTheTableCountAsksBeforeEmptyingTables) {
    Program program;
    program.start();
    QCheckBox* touch = program.find<QCheckBox>("CheckBox_IspSensor");
    QCheckBox* cursor = program.find<QCheckBox>("CheckBox_Kursor");
    touch->setChecked(true);
    cursor->setChecked(false);
    EXPECT_TRUE(cursor->isEnabled());
    touch->setChecked(false);
    EXPECT_FALSE(cursor->isEnabled());
    EXPECT_TRUE(cursor->isChecked());

    touch->setChecked(true);
    cursor->setChecked(false);
    program.click("ToolButton_Hall");
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);  // a touch screen without the cursor
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::BlankCursor);
    program.click("ToolButton_Settings");
    program.find<QCheckBox>("CheckBox_IspSensor")->setChecked(false);

    program.find<QSpinBox>("SpinEdit_KolStolik")->setValue(40);
    program.script.yesNoAnswers.push_back(false);  // keep the orders: nothing is applied
    program.click("ToolButton_Hall");
    EXPECT_EQ(program.window.currentPage(), MainPage::Settings);
    EXPECT_EQ(program.terminal.settings.TableCount, 25);
    EXPECT_EQ(program.find<QSpinBox>("SpinEdit_KolStolik")->value(), 40);

    program.script.yesNoAnswers.push_back(true);
    program.click("ToolButton_Hall");
    EXPECT_EQ(program.terminal.settings.TableCount, 40);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_NE(program.window.findChild<QWidget*>(QStringLiteral("SpeedButtonN39")), nullptr);
}

TEST(SettingsPage, AnotherLanguageChosenOnThePageTakesOverTheWindow) {
    Program program;
    program.start();
    QComboBox* languages = program.find<QComboBox>("OfficeComboBox_lang");
    ASSERT_EQ(languages->currentData().toInt(), 0);
    languages->setCurrentIndex(languages->findData(1));  // English
    program.click("ToolButton_Hall");
    EXPECT_EQ(program.terminal.settings.LanguageIndex, 1);
    EXPECT_EQ(program.find<QListWidget>("LinkBar_Nastr")->item(2)->text(), QStringLiteral("Passwords"));
    EXPECT_EQ(program.terminal.Message(657), QStringLiteral("Passwords"));
}

}  // namespace
}  // namespace qv
