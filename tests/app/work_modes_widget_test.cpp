// The work modes and passwords in the running window, under the offscreen platform: tool-bar items
// guarded by passwords answered through scripted prompts, the welcome page's code, the close
// password, and the password keypad for touch screens.
#include <gtest/gtest.h>

#include <QFile>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <memory>

#include "app/hall_access_control.h"
#include "app/main_controller.h"
#include "hall/access/work_modes.h"
#include "model/terminal.h"
#include "support/modal_dialog.h"
#include "support/named_widgets.h"
#include "support/running_window.h"
#include "support/scripted_prompts.h"
#include "support/staff.h"
#include "ui/common/widget_prompts.h"
#include "ui/dialogs/password_keypad_dialog.h"
#include "ui/main/alert_window.h"
#include "ui/main/main_window.h"
#include "ui/main/welcome_page.h"

namespace qv {
namespace {

using test::ModalAnswer;
using test::Press;
using test::ScriptedPrompts;
using Program = test::RunningWindow;

// The tests below pass a mode's guard with these values: 10 opens the admin mode and 30 the cash
// closing.
void SwitchModePasswordsOn(Settings& s) {
    s.CheckBox_ParolA = true;
    s.PasEdit_ParolA = QStringLiteral("10");
    s.CheckBox_ParolZ = true;
    s.PasEdit_ParolZ = QStringLiteral("30");
    s.CheckBox_ParolN = true;
    s.PasEdit_ParolN = QStringLiteral("40");
}

TEST(WorkModesWidget, ToolBarItemsAskTheirPasswordsAndARefusalKeepsTheMode) {
    Program program;
    SwitchModePasswordsOn(program.terminal.settings);
    program.terminal.settings.ServiceCode = QStringLiteral("4815162342108");
    program.terminal.settings.CheckBox_PokPriv = false;  // start in the stored mode, the hall
    program.start();
    ASSERT_EQ(program.window.currentPage(), MainPage::Hall);

    struct Step {
        const char* item;
        std::optional<QString> answer;  // nothing queued: no question expected
        MainPage page;
    };
    // Traced step by step: a wrong 99 and a cancelled prompt both leave the hall; 10 opens admin;
    // 10 again is refused for the cash item, which needs its own 30; kitchen and hall go through
    // unasked; the service code opens settings.
    const Step steps[] = {
        {"ToolButton_Admin", QStringLiteral("99"), MainPage::Hall},
        {"ToolButton_Admin", std::nullopt, MainPage::Hall},
        {"ToolButton_Admin", QStringLiteral("10"), MainPage::Admin},
        {"ToolButton_Cash", QStringLiteral("10"), MainPage::Admin},
        {"ToolButton_Cash", QStringLiteral("30"), MainPage::CashClosing},
        {"ToolButton_Kitchen", {}, MainPage::Kitchen},
        {"ToolButton_Settings", QStringLiteral("4815162342108"), MainPage::Settings},
        {"ToolButton_Hall", {}, MainPage::Hall},
    };
    // Counts the prompts the guarded items should raise; the check after the loop shows that
    // kitchen and hall raised none.
    int asked = 0;
    for (const Step& step : steps) {
        // Only kitchen and hall are unguarded here; every other item gets an answer queued, a
        // std::nullopt one included, which stands for a cancelled prompt.
        const bool guarded = QLatin1String(step.item) != QLatin1String("ToolButton_Kitchen") &&
                             QLatin1String(step.item) != QLatin1String("ToolButton_Hall");
        if (guarded) {
            program.answer(step.answer);
            ++asked;
        }
        program.click(step.item);
        EXPECT_EQ(program.window.currentPage(), step.page) << step.item;
        // After a refusal too, the item marked on the tool bar is still the current mode and not
        // the item that was clicked.
        EXPECT_EQ(program.window.currentToolBarItem(), program.terminal.run.CurrentMode)
            << step.item << ": the marked item is the current mode";
    }
    // Six guarded clicks give exactly six prompts.
    EXPECT_EQ(static_cast<int>(program.script.questions.size()), asked);
    EXPECT_TRUE(program.script.AllAnswersUsed());
    EXPECT_EQ(program.window.windowTitle(), QStringLiteral(" Quorvel 2.09"));
    EXPECT_TRUE(program.controller->timers().Timer3->isActive());
}

TEST(WorkModesWidget, TheWelcomePageAsksOneCodeWhenAllModesAreGuarded) {
    Program program;
    SwitchModePasswordsOn(program.terminal.settings);
    program.start();
    // CheckBox_PokPriv is left unset here, and the program is expected to open on the welcome
    // page.
    ASSERT_EQ(program.window.currentPage(), MainPage::Welcome);
    auto* welcome = program.window.findChild<WelcomePage*>("TabSheet_Privestv");

    program.answer(QString());
    QTest::mouseClick(welcome, Qt::LeftButton);
    // An empty code opens nothing and leaves the welcome page up.
    EXPECT_EQ(program.window.currentPage(), MainPage::Welcome) << "an empty entry stays";

    program.answer(QStringLiteral("30"));
    QTest::mouseClick(welcome, Qt::LeftButton);
    // A single code chooses the mode: 30, the cash password, opens cash closing straight from the
    // welcome page.
    EXPECT_EQ(program.window.currentPage(), MainPage::CashClosing);
    EXPECT_EQ(program.window.findChild<QLabel*>("StatusPanel1")->text(),
              QStringLiteral("Закрытие кассы и Отчёты"));
    // Two prompts in all, one per click on the welcome page; entering the chosen mode asks nothing
    // more.
    EXPECT_EQ(program.script.questions.size(), 2U) << "the chosen mode does not ask again";
}

TEST(WorkModesWidget, AnEstablishmentWorkplaceGuardsItsCashItem) {
    Program program;
    Settings& s = program.terminal.settings;
    s.FixedWorkplace = true;
    s.FixedWorkplaceKind = 1;
    s.CheckBox_ParolZ = true;
    s.PasEdit_ParolZ = QStringLiteral("30");
    program.start();
    EXPECT_EQ(program.window.currentPage(), MainPage::Hall);
    // Paired by index with `items`: on this workplace hall, cash and settings are enabled while
    // admin and kitchen are not.
    const bool expected[] = {false, true, false, true, true};
    const char* items[] = {"ToolButton_Admin", "ToolButton_Hall", "ToolButton_Kitchen", "ToolButton_Cash",
                           "ToolButton_Settings"};
    for (int item = 0; item < 5; ++item) {
        EXPECT_EQ(program.enabled(items[item]), expected[item]) << items[item];
    }
    // Even on the fixed workplace the cash item keeps its password: a wrong 31 leaves the hall,
    // the right 30 opens cash closing.
    program.answer(QStringLiteral("31"));
    program.click("ToolButton_Cash");
    EXPECT_EQ(program.window.currentPage(), MainPage::Hall);
    program.answer(QStringLiteral("30"));
    program.click("ToolButton_Cash");
    EXPECT_EQ(program.window.currentPage(), MainPage::CashClosing);
}

TEST(WorkModesWidget, HallEntryWithPersonalPasswordsWaitsForASignIn) {
    Program program;
    program.terminal.settings.CheckBox_PokPriv = false;
    test::UsePersonalPasswords(program.terminal.settings);
    test::AddWaiterAnna(program.terminal);
    int plans = 0;
    program.start();
    // The hall page's own access button and dish list.
    auto* access = program.find<QPushButton>("ButtonLabel_Dostup");
    auto* dishes = program.find<QWidget>("ListBox2");
    // Connected after start, so only plans made from here on are counted.
    QObject::connect(program.controller->hallAccess(), &HallAccessControl::accessChanged,
                     [&plans](const HallAccessPlan&) { ++plans; });

    EXPECT_TRUE(program.terminal.hall.HallSignedOut);
    EXPECT_EQ(access->text(), QStringLiteral("Войти"));
    EXPECT_FALSE(dishes->isEnabled());
    // Clicking the hall item again makes one new plan but signs nobody in, and the automatic
    // sign-out timer does not run while the hall is signed out.
    program.click("ToolButton_Hall");
    EXPECT_TRUE(program.terminal.hall.HallSignedOut);
    EXPECT_EQ(plans, 1);
    EXPECT_FALSE(program.controller->timers().Timer_AutVihStolsI->isActive());
}

TEST(WorkModesWidget, TheClosePasswordKeepsTheProgramOpenUnlessTheSystemCloses) {
    Program program;
    Settings& s = program.terminal.settings;
    s.CheckBox_ParolZakProg = true;
    s.Password_ParolZakProg = QStringLiteral("77");
    program.start();

    // A wrong password and then a cancelled prompt both keep the window open and leave ClosingFlag
    // unset.
    program.answer(QStringLiteral("70"));
    program.window.close();
    EXPECT_TRUE(program.window.isVisible());
    EXPECT_FALSE(program.terminal.run.ClosingFlag);
    program.answer(std::nullopt);
    program.window.close();
    EXPECT_TRUE(program.window.isVisible());

    const size_t asked = program.script.questions.size();
    // Closing by a signal skips the password prompt and sets the closing flag.
    program.controller->CloseBySignal(15);
    EXPECT_TRUE(program.terminal.run.ClosingFlag);
    EXPECT_FALSE(program.window.isVisible());
    EXPECT_EQ(program.script.questions.size(), asked) << "a signal is not asked for a password";
    // The two prompts came from the two close attempts made from the window.
    EXPECT_EQ(asked, 2U);
}

TEST(WorkModesWidget, TheRightClosePasswordCloses) {
    Program program;
    program.terminal.settings.CheckBox_ParolZakProg = true;
    // Only the second close-password field is filled in, and a matching answer to it closes the
    // program.
    program.terminal.settings.Password_ParolZakProg2 = QStringLiteral("78");
    program.start();
    program.answer(QStringLiteral("78"));
    program.window.close();
    EXPECT_TRUE(program.terminal.run.ClosingFlag);
}

TEST(WorkModesWidget, AStaffCardPresentedToTheReaderOpensAGuardedMode) {
    Program program;
    Settings& s = program.terminal.settings;
    s.CheckBox_PokPriv = false;
    s.CheckBox_IspPaswPK = true;
    // The library setting holds a short name; the reader lies in the program folder.
    ASSERT_TRUE(
        QFile::link(QStringLiteral(QV_FAKE_CARD_READER), program.inFolder(QStringLiteral("reader.so"))));
    s.CardReaderLibrary = QStringLiteral("reader.so");
    s.CheckBox_ParolA = true;
    s.PasEdit_ParolA = QStringLiteral("04023112538075");  // the card of the stand-in reader
    program.start();
    // The card is asked for on the real window, polling the stand-in reader.
    WidgetPrompts windowPrompts(program.terminal.texts, &program.window, &program.terminal.settings);
    program.script.staffCardWindow = &windowPrompts;

    QString caption;
    // The reader answers by itself; should it not, the dialog is closed in time.
    const ModalAnswer answer([&caption](QWidget* dialog) { caption = dialog->windowTitle(); }, 5000);
    program.click("ToolButton_Admin");
    EXPECT_EQ(caption, QStringLiteral("Идентификация персонала"));
    EXPECT_EQ(program.window.currentPage(), MainPage::Admin);
    // The code read from the card is taken as the entered code and matches the admin password set
    // above.
    EXPECT_EQ(program.terminal.hall.LastEnteredCode, QStringLiteral("04023112538075"));
    EXPECT_TRUE(program.script.questions.empty()) << "the card is read, not typed";
}

TEST(WorkModesWidget, TheAccessButtonSignsInAndTheTimerSignsOut) {
    Program program;
    Settings& s = program.terminal.settings;
    s.CheckBox_PokPriv = false;
    test::UsePersonalPasswords(s);
    s.CheckBox_AutVihStols = true;
    // The setting of 30 becomes a 30000 ms timer interval, 30 × 1000.
    s.SpinEdit_AutVihStolsI = 30;
    test::AddWaiterAnna(program.terminal);
    program.start();
    QTimer* autoSignOut = program.controller->timers().Timer_AutVihStolsI;
    ASSERT_TRUE(program.terminal.hall.HallSignedOut);

    program.answer(QStringLiteral("111"));
    // The button asks one password; "111" signs in Anna, whose ID is 5.
    program.controller->hallAccess()->ToggleFromButton();
    EXPECT_FALSE(program.terminal.hall.HallSignedOut);
    EXPECT_EQ(program.terminal.hall.CurrentUser.ID, 5);
    EXPECT_TRUE(autoSignOut->isActive());
    EXPECT_EQ(autoSignOut->interval(), 30000);

    autoSignOut->start(1);  // let the period run out at once
    // Waits at most 500 × 10 ms = 5 s, stopping early as soon as the hall is signed out.
    for (int wait = 0; wait < 500 && !program.terminal.hall.HallSignedOut; ++wait) {
        QTest::qWait(10);
    }
    EXPECT_TRUE(program.terminal.hall.HallSignedOut);
    // The timer stops once it has signed the hall out, and the sign-in was the only prompt.
    EXPECT_FALSE(autoSignOut->isActive());
    EXPECT_EQ(program.script.questions.size(), 1U);
}

TEST(PasswordKeypad, DigitsShowAsDotsAndEnterGivesThem) {
    PasswordKeypadDialog::Options options;
    options.caption = QStringLiteral("Введите пароль  ");
    options.opacityPercent = 60;
    PasswordKeypadDialog dialog(options);
    dialog.show();
    EXPECT_EQ(dialog.objectName(), QStringLiteral("TAForm_Parol"));
    EXPECT_EQ(dialog.windowTitle(), options.caption);
    // The opacity values tested here fit percent × 2.5 kept within 50…250, then divided by 255: 60
    // gives 150/255, about 0.59.
    EXPECT_NEAR(dialog.windowOpacity(), 150.0 / 255.0, 0.01);
    auto* field = dialog.findChild<QLineEdit*>("Edit_Parol");
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->echoMode(), QLineEdit::Password);
    EXPECT_TRUE(field->text().isEmpty());

    field->setText(QStringLiteral("55"));  // the first key replaces what the field shows
    for (const char* key : {"Button_Key4", "Button_Key7", "Button_Key1", "Button_Key9", "Button_KeyBack",
                            "Button_Key1", "Button_Key0"}) {
        Press(&dialog, key);
    }
    EXPECT_EQ(field->text(), QStringLiteral("47110"));
    // Password echo mode makes the shown text differ from the stored digits.
    EXPECT_NE(field->displayText(), field->text()) << "the field shows dots";
    Press(&dialog, "Button_KeyClear");
    EXPECT_TRUE(field->text().isEmpty());
    Press(&dialog, "Button_Key2");
    Press(&dialog, "Button_Key5");
    // After Clear, 2 and 5 build "25", and OK accepts the dialog with that code.
    Press(&dialog, "Button_KeyOk");
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.enteredCode(), QStringLiteral("25"));
}

TEST(PasswordKeypad, CancelGivesNothingAndACardIsTakenAtOnce) {
    const ModalAnswer answer([](QWidget* dialog) {
        Press(dialog, "Button_Key1");
        Press(dialog, "Button_KeyCancel");
    });
    // A digit pressed before Cancel is dropped; Ask yields std::nullopt.
    EXPECT_FALSE(PasswordKeypadDialog::Ask({}, nullptr).has_value());

    int polls = 0;
    PasswordKeypadDialog::Options options;
    options.cardPollMs = 1;
    // The reader is polled every 1 ms and yields a card on its third call, with no key pressed.
    options.readCard = [&polls]() -> std::optional<QString> {
        return ++polls < 3 ? std::nullopt : std::optional<QString>(QStringLiteral("04023112538075"));
    };
    EXPECT_EQ(PasswordKeypadDialog::Ask(options, nullptr),
              std::optional<QString>(QStringLiteral("04023112538075")));
    // Exactly 3 polls: polling stops once a card has been read.
    EXPECT_EQ(polls, 3);
}

TEST(PasswordKeypad, OpacityFollowsItsSettingWithinItsRange) {
    const std::pair<int, double> cases[] = {
        {100, 250.0 / 255}, {20, 50.0 / 255}, {5, 50.0 / 255}, {150, 250.0 / 255}};
    for (const auto& [percent, opacity] : cases) {
        EXPECT_NEAR(KeypadWindowOpacity(percent), opacity, 1e-9) << percent;
    }
}

TEST(PasswordKeypad, ThePromptsUseTheKeypadOnTouchScreensAndAMaskedBoxOtherwise) {
    Terminal terminal;
    QWidget parent;
    WidgetPrompts prompts(terminal.texts, &parent, &terminal.settings);

    // On a touch screen the keypad is used, and its caption is the prompt with two trailing spaces
    // added.
    terminal.settings.CheckBox_IspSensor = true;
    const ModalAnswer keypad([](QWidget* dialog) {
        EXPECT_EQ(dialog->objectName(), QStringLiteral("TAForm_Parol"));
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Введите пароль  "));
        Press(dialog, "Button_Key3");
        Press(dialog, "Button_KeyOk");
    });
    EXPECT_EQ(prompts.AskPassword(QStringLiteral("Введите пароль")),
              std::optional<QString>(QStringLiteral("3")));

    // Otherwise a QInputDialog named PasswordDialog1 in password echo mode asks, and its accepted
    // text is returned.
    terminal.settings.CheckBox_IspSensor = false;
    const ModalAnswer maskedBox([](QWidget* dialog) {
        auto* box = qobject_cast<QInputDialog*>(dialog);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->objectName(), QStringLiteral("PasswordDialog1"));
        EXPECT_EQ(box->textEchoMode(), QLineEdit::Password);
        box->setTextValue(QStringLiteral("12"));
        box->accept();
    });
    EXPECT_EQ(prompts.AskPassword(QStringLiteral("Введите пароль")),
              std::optional<QString>(QStringLiteral("12")));
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

TEST(WorkModesWidget, EnteringTheHallCarriesOutEveryFieldOfItsPlan) {
    Program program;
    Settings& s = program.terminal.settings;
    s.CheckBox_PokPriv = false;
    // With MaxDelay at 60, the alert's display time is expected at 59000 ms.
    s.MaxDelay = 60;
    s.TableCount = 8;
    program.start();
    ASSERT_EQ(program.window.currentPage(), MainPage::Hall);
    // The window must be active, since a widget can only report focus in an active window; without
    // this the focus check at the end would fail regardless.
    program.window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&program.window));

    // The program's title, and the time a pop-up message stays.
    EXPECT_TRUE(QGuiApplication::applicationDisplayName().contains(QStringLiteral("Quorvel")));
    AlertWindow* alerts = program.controller->alerts();
    EXPECT_EQ(alerts->displayTime(), 59000);
    // Raising an alert through the terminal's notifications shows the alert window with that text.
    emit program.terminal.notifications.alert(QStringLiteral("<b>Стоп-лист</b>"));
    EXPECT_TRUE(alerts->isVisible());
    EXPECT_TRUE(alerts->text().contains(QStringLiteral("Стоп-лист")));

    // A table pressed on the board is the current table again when the hall comes back.
    QTest::mouseClick(program.find<QAbstractButton>("SpeedButtonN3"), Qt::LeftButton);
    ASSERT_EQ(program.terminal.hall.CurrentTableIndex, 3);
    program.click("ToolButton_Kitchen");
    // The index is changed while the hall is away, so the next check shows the hall bringing back
    // table 3 and not keeping whatever index it finds.
    program.terminal.hall.CurrentTableIndex = 0;
    program.click("ToolButton_Hall");
    EXPECT_EQ(program.terminal.hall.CurrentTableIndex, 3);
    // Without a bar-code scanner or pictures the hands go to the dish list.
    EXPECT_TRUE(program.find<QWidget>("ListBox2")->hasFocus());
}

}  // namespace
}  // namespace qv
