// The mail settings on the settings page of the running window: their captions, the account typed and
// applied, and the test mail a person sends from there to a real local mail server while the window
// goes on answering.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include "app/settings_page_program.h"
#include "i18n/message_lines.h"
#include "model/settings.h"
#include "support/smtp_server.h"
#include "support/test_terminal.h"
#include "ui/settings/settings_page.h"

namespace qv {
namespace {

using Program = test::SettingsPageProgram;
using test::SmtpServer;

void ShowMailSection(Program& program) {
    // Selecting the mail row of the section list must make the mail tab sheet visible. The widgets
    // found afterwards are then the shown ones.
    program.find<QListWidget>("LinkBar_Nastr")->setCurrentRow(SettingsPage::Mail);
    ASSERT_TRUE(program.find<QWidget>("TabSheet_NPochta")->isVisible());
}

// The account of `server` typed into the section, as a person types it.
void TypeAccount(Program& program, const SmtpServer& server, const QString& password) {
    program.type("Edit_PNHost", QStringLiteral("localhost"));
    QSpinBox* port = program.find<QSpinBox>("SpinEdit_PNPort");
    // Selecting the spin box text first makes the typed digits replace the default 587 rather than
    // join it.
    port->selectAll();
    QTest::keyClicks(port, QString::number(server.port()));
    program.type("Edit_PNLogin", SmtpServer::Login());
    program.type("PasswordEdit_PNParol", password);
    program.type("Edit_PNEmail", QStringLiteral("cafe@cafe.example"));
}

TEST(MailSettings, TheSectionShowsItsFieldsWithTheirCaptionsAndHidesThePassword) {
    Program program;
    // The stored password is set before start, so the field is filled from the settings.
    program.terminal.settings.PasswordEdit_PNParol = QStringLiteral("stored-secret");
    program.start();
    ShowMailSection(program);
    EXPECT_EQ(program.find<QListWidget>("LinkBar_Nastr")->item(SettingsPage::Mail)->text().trimmed(),
              QStringLiteral("Почтовые настройки"));
    const std::pair<const char*, const char*> captions[] = {
        {"Label_PNHost", "SMTP сервер"},      {"Label_PNPort", "Порт"},
        {"Label_PNLogin", "Логин"},           {"Label_PNParol", "Пароль"},
        {"Label_PNEmail", "Обратный E-mail"}, {"Label_TestEmail", "Кому"},
    };
    for (const auto& [name, text] : captions) {
        EXPECT_EQ(program.find<QLabel>(name)->text(), QString::fromUtf8(text)) << name;
    }
    EXPECT_EQ(program.find<QPushButton>("Button_TestEmail")->text(), QStringLiteral("Тест E-mail"));
    EXPECT_EQ(program.find<QSpinBox>("SpinEdit_PNPort")->toolTip(), QStringLiteral("Порт почтового сервера"));
    EXPECT_EQ(program.find<QLineEdit>("Edit_PNEmail")->toolTip(),
              QStringLiteral("Адрес, от имени которого отправляются письма"));
    QLineEdit* password = program.find<QLineEdit>("PasswordEdit_PNParol");
    EXPECT_EQ(password->echoMode(), QLineEdit::Password);
    EXPECT_EQ(password->text(), QStringLiteral("stored-secret"));
    // Under password echo mode the displayed text differs from the real one, which shows the
    // characters are masked.
    EXPECT_NE(password->displayText(), password->text());
    EXPECT_EQ(program.find<QSpinBox>("SpinEdit_PNPort")->value(), 587);  // the default
}

TEST(MailSettings, TheTypedAccountIsAppliedOnLeavingTheSettings) {
    SmtpServer server;
    Program program;
    program.start();
    ShowMailSection(program);
    TypeAccount(program, server, QStringLiteral("typed-secret"));
    program.click("ToolButton_Hall");
    const Settings& s = program.terminal.settings;
    EXPECT_EQ(s.Edit_PNHost, QStringLiteral("localhost"));
    EXPECT_EQ(s.SpinEdit_PNPort, server.port());
    EXPECT_EQ(s.Edit_PNLogin, SmtpServer::Login());
    EXPECT_EQ(s.PasswordEdit_PNParol, QStringLiteral("typed-secret"));
    EXPECT_EQ(s.Edit_PNEmail, QStringLiteral("cafe@cafe.example"));
}

TEST(MailSettings, TheTestMailArrivesWhileTheWindowGoesOnAnsweringAndThePersonIsTold) {
    // The server's certificate is signed by the test CA. It holds each mail until Release is
    // called, which leaves time to check the window while a mail is on its way.
    SmtpServer server(SmtpServer::Certificate::SignedByTestCa, SmtpServer::Answer::Held);
    Program program;
    program.terminal.settings.Edit_Name_Zavd = QStringLiteral("Кафе «Демо»");
    program.start();
    // Giving the program the test CA file lets it verify this server. The next test leaves this
    // call out.
    program.controller->UseMailCertificates(server.caFile());
    ShowMailSection(program);
    TypeAccount(program, server, SmtpServer::Password());
    program.type("Edit_TestEmail", QStringLiteral("  owner@example.org "));
    QPushButton* button = program.find<QPushButton>("Button_TestEmail");

    QTest::mouseClick(button, Qt::LeftButton);

    // The server holds the mail; the window meanwhile takes the person's typing.
    EXPECT_FALSE(button->isEnabled());
    // The wait lasts up to 60 seconds. While the server holds the mail, typing still reaches the
    // window, which shows that sending does not block its event loop.
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.Holding(); }, 60000));
    program.type("Edit_TestEmail", QStringLiteral("typed meanwhile"));
    EXPECT_EQ(program.find<QLineEdit>("Edit_TestEmail")->text(), QStringLiteral("typed meanwhile"));
    EXPECT_TRUE(program.script.messages.empty());
    EXPECT_EQ(server.ReceivedCount(), 0);

    // Only after the release does the server take the mail. The one information message follows,
    // and the button is enabled again.
    server.Release();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !program.script.messages.empty(); }, 60000));
    ASSERT_EQ(program.script.messages.size(), 1u);
    EXPECT_EQ(program.script.messages[0].text.trimmed(), QStringLiteral("Тестовое письмо отправлено."));
    EXPECT_EQ(program.script.messages[0].kind, MessageKind::Information);
    EXPECT_TRUE(button->isEnabled());
    ASSERT_EQ(server.ReceivedCount(), 1);
    const test::ReceivedMail mail = server.Received(0);
    EXPECT_EQ(mail.subject, QStringLiteral("Тест E-mail"));
    EXPECT_EQ(mail.to, QStringLiteral("owner@example.org"));
    // The sender is the establishment name followed by the return address in angle brackets.
    EXPECT_EQ(mail.from, QStringLiteral("Кафе «Демо» <cafe@cafe.example>"));
    // The body is the subject, blank lines and the catalogue's automatic-mail line.
    EXPECT_EQ(mail.body, QStringLiteral("Тест E-mail\n \n \n") + program.terminal.Message(kMsgAutomaticMail) +
                             QStringLiteral("\n "));
    // Typing is no applying: the account reaches the settings only on leaving the page.
    EXPECT_TRUE(program.terminal.settings.Edit_PNHost.isEmpty());
}

TEST(MailSettings, AServerThatCannotProveItselfGetsNothingAndThePersonIsWarned) {
    SmtpServer server;  // its CA is not given to the program: the system's store does not know it
    Program program;
    program.start();
    ShowMailSection(program);
    TypeAccount(program, server, SmtpServer::Password());
    program.type("Edit_TestEmail", QStringLiteral("owner@example.org"));
    QTest::mouseClick(program.find<QPushButton>("Button_TestEmail"), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !program.script.messages.empty(); }, 60000));
    // A certificate the program cannot verify ends in exactly one no-connection warning, and the
    // server gets no mail.
    EXPECT_EQ(test::MessagesShown(program.script, program.terminal, kMsgNoMailConnection), 1);
    EXPECT_EQ(program.script.messages[0].kind, MessageKind::Warning);
    EXPECT_EQ(server.ReceivedCount(), 0);
    EXPECT_TRUE(program.find<QPushButton>("Button_TestEmail")->isEnabled());
}

TEST(MailSettings, NoTestMailWithoutTheWholeAccountOrWithAShortRecipient) {
    SmtpServer server;
    struct Case {
        const char* what;
        const char* emptied;  // a field of the account left empty
        const char* recipient;
    };
    // " ab.cd " trims to 5 characters. The other two cases empty one account field each.
    const Case cases[] = {
        {"recipient of 5 characters", nullptr, " ab.cd "},
        {"no password", "PasswordEdit_PNParol", "owner@example.org"},
        {"no return address", "Edit_PNEmail", "owner@example.org"},
    };
    for (const Case& one : cases) {
        // Each case builds a new program, so no typing from an earlier case carries over.
        Program program;
        program.start();
        program.controller->UseMailCertificates(server.caFile());
        ShowMailSection(program);
        TypeAccount(program, server, SmtpServer::Password());
        if (one.emptied != nullptr) {
            program.find<QLineEdit>(one.emptied)->clear();
        }
        program.type("Edit_TestEmail", QString::fromLatin1(one.recipient));
        QPushButton* button = program.find<QPushButton>("Button_TestEmail");
        QTest::mouseClick(button, Qt::LeftButton);
        // A refused test mail leaves the button enabled and shows no message.
        EXPECT_TRUE(button->isEnabled()) << one.what;
        EXPECT_TRUE(program.script.messages.empty()) << one.what;
    }
    // No case reaches the server.
    EXPECT_EQ(server.ReceivedCount(), 0);
}

}  // namespace
}  // namespace qv
