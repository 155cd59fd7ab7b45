// The settings page in the running window: what the person sets there is applied as the page is
// left, a password without digits keeps the person on the page, and the applied switches guard what
// they name.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QCursor>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <memory>

#include "app/main_controller.h"
#include "app/settings_page_program.h"
#include "files/action_log.h"
#include "files/action_log_codes.h"
#include "files/local_data_file.h"
#include "i18n/apply_language.h"
#include "i18n/caption_targets.h"
#include "i18n/languages.h"
#include "i18n/message_catalogue.h"
#include "model/colour.h"
#include "model/money.h"
#include "model/terminal.h"
#include "support/modal_dialog.h"
#include "support/scripted_prompts.h"
#include "ui/common/caption_applier.h"
#include "ui/main/main_window.h"
#include "ui/settings/colour_button.h"

namespace qv {
namespace {

using test::ScriptedPrompts;

using Program = test::SettingsPageProgram;

// Each change below is made in the page's widgets only; the test then leaves the page through the
// hall button and checks that the terminal's settings, the log and the data file all took them up
// together.
TEST(SettingsPage, SwitchesSetOnThePageGuardTheModesAfterLeavingIt) {
    Program program;
    program.start();
    // The link bar stands for the settings tabs: its captions are centred in width 16.
    EXPECT_EQ(program.find<QListWidget>("LinkBar_Nastr")->item(0)->text(),
              CentreText(QStringLiteral("Основные"), 16));
    // Only the trimmed text is compared here, so this line holds whatever padding the centring
    // adds, unlike item 0 above, which is compared with its exact padded form.
    EXPECT_EQ(program.find<QListWidget>("LinkBar_Nastr")->item(2)->text().trimmed(),
              QStringLiteral("Пароли"));

    // The password edits follow their switch.
    QCheckBox* adminSwitch = program.find<QCheckBox>("CheckBox_ParolA");
    // The administrator password field starts disabled because its switch is off in the settings
    // the page starts with; checking the switch is what enables it.
    EXPECT_FALSE(program.find<QLineEdit>("PasEdit_ParolA")->isEnabled());
    adminSwitch->setChecked(true);
    EXPECT_TRUE(program.find<QLineEdit>("PasEdit_ParolA")->isEnabled());
    program.type("PasEdit_ParolA", QStringLiteral("1a2b3"));
    program.find<QCheckBox>("CheckBox_ParolZakaz")->setChecked(true);  // no passwords: stored as off
    program.find<QSpinBox>("SpinEdit_AutVihStolsI")->setValue(45);

    // Leaving the page is the moment of applying: before this click the terminal's settings still
    // hold the old values.
    program.click("ToolButton_Hall");
    EXPECT_EQ(program.window.currentPage(), MainPage::Hall);
    const Settings& s = program.terminal.settings;
    EXPECT_TRUE(s.CheckBox_ParolA);
    EXPECT_EQ(s.PasEdit_ParolA, QStringLiteral("123"));
    EXPECT_FALSE(s.CheckBox_ParolZakaz);
    EXPECT_EQ(s.SpinEdit_AutVihStolsI, 45);
    // Applying writes both a settings-applied record and a data-saved record to the action log;
    // the test looks for each code anywhere in the log, not in a set order.
    EXPECT_THAT(program.logCodes(), ::testing::Contains(kLogSettingsApplied));
    EXPECT_THAT(program.logCodes(), ::testing::Contains(kLogDataSaved));

    // The data file holds what was applied.
    Terminal reread;
    // The fresh terminal gets the same paths, so LoadLocalData reads the data file the running
    // program has just written.
    reread.Paths = program.terminal.Paths;
    LoadLocalData(reread);
    EXPECT_EQ(reread.settings.PasEdit_ParolA, QStringLiteral("123"));

    // And the switch now guards the administrator mode.
    program.script.passwordAnswers.push_back(QStringLiteral("999"));
    program.click("ToolButton_Admin");
    // A wrong password leaves the window on the hall page.
    EXPECT_EQ(program.window.currentPage(), MainPage::Hall);
    program.script.passwordAnswers.push_back(QStringLiteral("123"));
    program.click("ToolButton_Admin");
    // The stored digits "123" open the administrator page.
    EXPECT_EQ(program.window.currentPage(), MainPage::Admin);
}

// A password without digits blocks the whole page from being applied, not only its own switch; the
// person stays on the page and keeps what they typed.
TEST(SettingsPage, APasswordWithoutDigitsKeepsThePersonOnThePageWithWhatWasTyped) {
    Program program;
    program.start();
    program.find<QCheckBox>("CheckBox_ParolUdalBl")->setChecked(true);
    program.type("Password_ParolUdalBl", QStringLiteral("abc"));
    program.find<QCheckBox>("IspolZvuk")->setChecked(false);

    program.click("ToolButton_Hall");
    EXPECT_EQ(program.window.currentPage(), MainPage::Settings);
    // Exactly one message is shown, and it names the dish-deletion password.
    ASSERT_EQ(program.script.messages.size(), 1u);
    EXPECT_TRUE(program.script.messages[0].text.contains(QStringLiteral("удаления блюд")));
    EXPECT_FALSE(program.terminal.settings.CheckBox_ParolUdalBl);
    EXPECT_TRUE(program.terminal.settings.IspolZvuk);  // nothing of the page was applied
    EXPECT_EQ(program.find<QLineEdit>("Password_ParolUdalBl")->text(), QStringLiteral("abc"));

    // Once the field holds digits, the same click applies the page: both the switch and the
    // unrelated sound change reach the settings.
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
    // The cursor switch is usable only while touch control is on.
    touch->setChecked(true);
    cursor->setChecked(false);
    EXPECT_TRUE(cursor->isEnabled());
    touch->setChecked(false);
    EXPECT_FALSE(cursor->isEnabled());
    // Turning touch off disables the cursor switch and shows it as checked, although it was
    // unchecked just before.
    EXPECT_TRUE(cursor->isChecked());

    touch->setChecked(true);
    cursor->setChecked(false);
    program.click("ToolButton_Hall");
    // Touch on with the cursor off gives the application a blank override cursor once the page is
    // applied.
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);  // a touch screen without the cursor
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::BlankCursor);
    program.click("ToolButton_Settings");
    // A widget is looked up again after returning to the page, which works whether or not the page
    // was rebuilt.
    program.find<QCheckBox>("CheckBox_IspSensor")->setChecked(false);

    program.find<QSpinBox>("SpinEdit_KolStolik")->setValue(40);
    // Changing the table count asks first; answering no keeps the old count of 25, keeps the
    // person on the page and leaves 40 in the spin box.
    program.script.yesNoAnswers.push_back(false);  // keep the orders: nothing is applied
    program.click("ToolButton_Hall");
    EXPECT_EQ(program.window.currentPage(), MainPage::Settings);
    EXPECT_EQ(program.terminal.settings.TableCount, 25);
    EXPECT_EQ(program.find<QSpinBox>("SpinEdit_KolStolik")->value(), 40);

    program.script.yesNoAnswers.push_back(true);
    program.click("ToolButton_Hall");
    EXPECT_EQ(program.terminal.settings.TableCount, 40);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    // The window now holds a child named SpeedButtonN39, so the new table count has reached the
    // hall.
    EXPECT_NE(program.window.findChild<QWidget*>(QStringLiteral("SpeedButtonN39")), nullptr);
}

TEST(SettingsPage, AnotherLanguageChosenOnThePageTakesOverTheWindow) {
    Program program;
    program.start();
    QComboBox* languages = program.find<QComboBox>("OfficeComboBox_lang");
    // The combo box data is the language index, and 0 is the index the page starts with; item
    // positions and indices differ, as the next test shows.
    ASSERT_EQ(languages->currentData().toInt(), 0);
    languages->setCurrentIndex(languages->findData(1));  // English
    program.click("ToolButton_Hall");
    EXPECT_EQ(program.terminal.settings.LanguageIndex, 1);
    EXPECT_EQ(program.find<QListWidget>("LinkBar_Nastr")->item(2)->text().trimmed(),
              QStringLiteral("Passwords"));
    // The message lookup follows the new language, not just the widgets' captions.
    EXPECT_EQ(program.terminal.Message(657), QStringLiteral("Passwords"));
}

TEST(SettingsPage, TheSelectorOffersTheTwelveLanguagesWithTheirFlagsAndTheLanguageFile) {
    Program program;
    program.start();
    QComboBox* languages = program.find<QComboBox>("OfficeComboBox_lang");
    struct Entry {
        QString text;
        int data;
    };
    // The list order is not the index order: each entry's data is the stored index, and the
    // language-file entry comes last.
    const Entry expected[] = {
        {QStringLiteral("Русский"), 0},
        {QStringLiteral("English"), 1},
        {QStringLiteral("Azərbaycanca"), 10},
        {QStringLiteral("հայերեն"), 7},
        {QStringLiteral("Беларускi"), 3},
        {QStringLiteral("Български"), 8},
        {QStringLiteral("ქართული"), 11},
        {QStringLiteral("Қазақ"), 9},
        {QStringLiteral("Монгол хэл"), 5},
        {QStringLiteral("Polski"), 6},
        {QStringLiteral("Ўзбекча"), 2},
        {QStringLiteral("Український"), 4},
        {QStringLiteral("Файл языка"), kLanguageFileEntry},  // captioned like its label
    };
    // Exactly thirteen entries are expected, so an added or dropped language fails here before the
    // per-item checks.
    ASSERT_EQ(languages->count(), static_cast<int>(std::size(expected)));
    for (int i = 0; i < languages->count(); ++i) {
        EXPECT_EQ(languages->itemText(i), expected[i].text) << i;
        EXPECT_EQ(languages->itemData(i).toInt(), expected[i].data) << i;
        // Each language with its flag; the file entry has none.
        EXPECT_EQ(languages->itemIcon(i).isNull(), expected[i].data == kLanguageFileEntry) << i;
    }
    EXPECT_EQ(languages->currentIndex(), 0);

    // A language file named on the page shows as the file entry; the built-in language stays stored.
    QLineEdit* file = program.find<QLineEdit>("Edit_lang");
    file->setText(QStringLiteral("missing.lng"));
    // Naming a file in the edit selects the file entry at position 12, even though the file does
    // not exist.
    EXPECT_EQ(languages->currentIndex(), 12);
    file->clear();
    // Clearing the file name shows the stored built-in language again.
    EXPECT_EQ(languages->currentIndex(), 0);
    // Choosing a built-in language replaces the file.
    file->setText(QStringLiteral("missing.lng"));
    languages->setCurrentIndex(1);
    // Picking a built-in language empties the file edit, so a file and a built-in language are
    // never both chosen on the page.
    EXPECT_TRUE(file->text().isEmpty());
    languages->setCurrentIndex(0);

    // A stored index without a built-in language shows no entry and stays as it was.
    program.click("ToolButton_Hall");
    // The index is set on the terminal, not through the page; no built-in entry has data 12, since
    // their data runs from 0 to 11.
    program.terminal.settings.LanguageIndex = 12;
    program.click("ToolButton_Settings");
    // With no matching entry the combo box selects nothing, and leaving the page keeps 12 as it
    // was instead of replacing it.
    EXPECT_EQ(languages->currentIndex(), -1);
    program.click("ToolButton_Hall");
    EXPECT_EQ(program.terminal.settings.LanguageIndex, 12);
    EXPECT_TRUE(program.terminal.settings.LanguageFileName.isEmpty());
}

TEST(SettingsPage, ServiceMethodCaptionAboveOrdersAndTableColoursAreAppliedAndKeptOverARestart) {
    const QTemporaryDir folder;
    const QColor chosen(0x12, 0x34, 0x56);
    {
        Program program(folder.path());
        program.start();
        struct Caption {
            const char* name;
            const char* text;
        };
        const Caption captions[] = {
            {"CheckBox_NadbObsluz", "Использовать надбавку за обслуживание"},
            {"RadioBox_NadbProc", "проценты"},
            {"RadioBox_NadbRub", "руб."},
            {"RadioBox_NadbKolKl", "на клиента"},
            {"Label_NadZ", "В программе надпись над заказам"},
            {"CheckBox_IspCvOf", "Использовать"},
            {"ColorButton_Neopl", "Неоплачиваемый"},
            {"ColorButton_PslPetServis", "После печати Сервис-Чека"},
            {"ColorButton_PslPet", "После печати Чека"},
            {"ColorButton_Dostavka", "Цвет столика"},
            {"ColorButton_CvBron", "Цвет столика"},
        };
        // The widget kind decides where its caption is read from: a group box title, a button's
        // text or a label's text; any other kind yields an empty string and fails the comparison.
        for (const Caption& caption : captions) {
            QWidget* widget = program.find<QWidget>(caption.name);
            ASSERT_NE(widget, nullptr) << caption.name;
            QString text;
            if (auto* group = qobject_cast<QGroupBox*>(widget)) {
                text = group->title();
            } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
                text = button->text();
            } else if (auto* label = qobject_cast<QLabel*>(widget)) {
                text = label->text();
            }
            EXPECT_EQ(text, QString::fromUtf8(caption.text)) << caption.name;
        }

        // Filled from the defaults.
        EXPECT_TRUE(program.find<QRadioButton>("RadioBox_NadbProc")->isChecked());
        EXPECT_EQ(program.find<QLineEdit>("Edit_NadZ")->text(), QStringLiteral("Заказ столика №"));
        EXPECT_EQ(program.find<ColourButton>("ColorButton_Neopl")->colour(), 0x000000);
        EXPECT_EQ(program.find<ColourButton>("ColorButton_CvBron")->colour(), 0xFFFFFF);
        EXPECT_FALSE(program.find<QCheckBox>("CheckBox_IspCvOf")->isChecked());

        // The barman / waiter section holds them.
        program.find<QListWidget>("LinkBar_Nastr")->setCurrentRow(1);
        program.find<QCheckBox>("CheckBox_Klient")->setChecked(true);
        program.find<QGroupBox>("CheckBox_NadbObsluz")->setChecked(true);
        program.find<QRadioButton>("RadioBox_NadbKolKl")->click();
        program.find<QDoubleSpinBox>("SpinEdit_NadbObsluz")->setValue(50);
        program.find<QLineEdit>("Edit_NadZ")->setText(QStringLiteral("Столик"));
        program.find<QCheckBox>("CheckBox_IspCvOf")->setChecked(true);
        {
            // The colour dialog, titled through the checked lookup, sets the colour.
            const test::ModalAnswer answer([&chosen](QWidget* dialog) {
                auto* colours = qobject_cast<QColorDialog*>(dialog);
                ASSERT_NE(colours, nullptr);
                EXPECT_EQ(colours->windowTitle(), QStringLiteral("Выбор цвета"));
                colours->setCurrentColor(chosen);
                colours->accept();
            });
            QTest::mouseClick(program.find<ColourButton>("ColorButton_Neopl"), Qt::LeftButton);
        }
        // The other colour buttons are set directly, so only the first colour goes through the
        // dialog.
        program.find<ColourButton>("ColorButton_PslPetServis")->setColour(0x0000FF);
        program.find<ColourButton>("ColorButton_PslPet")->setColour(0x00FF00);
        program.find<ColourButton>("ColorButton_Dostavka")->setColour(0xFF0000);
        program.find<ColourButton>("ColorButton_CvBron")->setColour(0x00FFFF);

        program.click("ToolButton_Hall");
        ASSERT_EQ(program.window.currentPage(), MainPage::Hall);
        const Settings& s = program.terminal.settings;
        EXPECT_TRUE(s.CheckBox_NadbObsluz);
        EXPECT_EQ(s.ServiceChargeKind, kServicePerGuest);
        EXPECT_DOUBLE_EQ(s.ServiceChargeValue, 50);
        EXPECT_EQ(s.BookingCaption, QStringLiteral("Столик"));
        EXPECT_TRUE(s.CheckBox_IspCvOf);
        // The dialog's QColor is compared after the same conversion the button applies.
        EXPECT_EQ(s.ColorButton_Neopl, FromQColor(chosen));
        EXPECT_EQ(s.ColorButton_PslPetServis, 0x0000FF);
        EXPECT_EQ(s.ColorButton_PslPet, 0x00FF00);
        EXPECT_EQ(s.ColorButton_Dostavka, 0xFF0000);
        EXPECT_EQ(s.ColorButton_CvBron, 0x00FFFF);
    }
    {
        // The next start reads them back, and the page shows them.
        Program program(folder.path());
        // The base start is called directly to bypass the wrapper's forced settings page and
        // settings, so this start reads only what the first run stored.
        program.RunningWindow::start();
        const Settings& s = program.terminal.settings;
        EXPECT_EQ(s.ServiceChargeKind, kServicePerGuest);
        EXPECT_DOUBLE_EQ(s.ServiceChargeValue, 50);
        EXPECT_EQ(s.BookingCaption, QStringLiteral("Столик"));
        EXPECT_TRUE(s.CheckBox_IspCvOf);
        EXPECT_EQ(s.ColorButton_Neopl, FromQColor(chosen));
        EXPECT_EQ(s.ColorButton_CvBron, 0x00FFFF);
        program.click("ToolButton_Settings");
        ASSERT_EQ(program.window.currentPage(), MainPage::Settings);
        EXPECT_TRUE(program.find<QRadioButton>("RadioBox_NadbKolKl")->isChecked());
        EXPECT_DOUBLE_EQ(program.find<QDoubleSpinBox>("SpinEdit_NadbObsluz")->value(), 50);
        EXPECT_EQ(program.find<QLineEdit>("Edit_NadZ")->text(), QStringLiteral("Столик"));
        EXPECT_EQ(program.find<ColourButton>("ColorButton_PslPet")->colour(), 0x00FF00);

        // Per guest without guests counted is applied as the percent it works as.
        program.find<QCheckBox>("CheckBox_Klient")->setChecked(false);
        program.click("ToolButton_Hall");
        // With guest counting off, the stored kind becomes percent while the value 50 is kept.
        EXPECT_EQ(s.ServiceChargeKind, kServicePercent);
        EXPECT_DOUBLE_EQ(s.ServiceChargeValue, 50);
        program.click("ToolButton_Settings");
        EXPECT_TRUE(program.find<QRadioButton>("RadioBox_NadbProc")->isChecked());

        // Switching to percent makes the value a whole number of at most 100.
        program.find<QRadioButton>("RadioBox_NadbRub")->click();
        program.find<QDoubleSpinBox>("SpinEdit_NadbObsluz")->setValue(150.25);
        program.find<QRadioButton>("RadioBox_NadbProc")->click();
        // Switching from roubles back to percent does not carry 150.25 over; the box holds 10, a
        // whole number within the percent range.
        EXPECT_DOUBLE_EQ(program.find<QDoubleSpinBox>("SpinEdit_NadbObsluz")->value(), 10);
    }
}

// Every target of the caption table that is set on the window names a widget of it: the check-only
// ones (dialogs that caption themselves, screens not built yet) are the only ones without.
TEST(SettingsPage, EveryCaptionTargetOfTheWindowFindsItsWidget) {
    Program program;
    program.start();
    // The caption table must parse before it can be applied; a parse error is printed with the
    // failure.
    const CaptionTargetsParse targets = LoadCaptionTargets();
    ASSERT_TRUE(targets.ok()) << targets.error.toStdString();
    MessageCatalogue catalogue;
    FixedTexts fixed;
    LanguageChoice choice;
    // Default catalogue, fixed texts and language choice are enough for a complete set of
    // captions.
    const AppliedLanguage applied = ApplyLanguage(catalogue, fixed, choice, targets.targets);
    EXPECT_TRUE(applied.complete);
    // Zero is the count this window must report when the applied captions go onto it.
    EXPECT_EQ(ApplyCaptions(&program.window, applied.captions), 0);
}

}  // namespace
}  // namespace qv
