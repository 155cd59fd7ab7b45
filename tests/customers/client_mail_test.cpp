// The program's one way of sending a mail: the account of the mail settings, short recipients not
// tried, the automatic-mail note under the body, and the warning when a mail does not go out.
#include <gtest/gtest.h>

#include <QTest>
#include <functional>

#include "customers/client_mail.h"
#include "i18n/message_lines.h"
#include "model/terminal.h"
#include "platform/threaded_mail_sender.h"
#include "support/captured_warnings.h"
#include "support/recording_mail.h"
#include "support/scripted_prompts.h"
#include "support/smtp_server.h"
#include "support/test_terminal.h"

namespace qv {
namespace {

class ClientMailTest : public ::testing::Test {
  protected:
    test::ScriptedPrompts prompts;
    Terminal terminal;

    void SetUp() override {
        ASSERT_TRUE(test::PrepareTestTerminal(terminal, prompts));
        Settings& s = terminal.settings;
        // The account built from this host has the spaces around it trimmed.
        s.Edit_PNHost = QStringLiteral(" smtp.cafe.example ");
        s.SpinEdit_PNPort = 2525;
        s.Edit_PNLogin = QStringLiteral("cafe");
        s.PasswordEdit_PNParol = QStringLiteral("secret");
        s.Edit_PNEmail = QStringLiteral("cafe@cafe.example");
        s.Edit_Name_Zavd = QStringLiteral("Кафе «Демо»");
    }

    // This counts how many times the no-connection warning text was shown.
    int NoConnectionWarnings() const { return test::MessagesShown(prompts, terminal, kMsgNoMailConnection); }
};

TEST_F(ClientMailTest, TheAccountComesFromTheMailSettingsAndTheEstablishment) {
    const MailAccount account = MailAccountOf(terminal.settings);
    EXPECT_EQ(account.host, QStringLiteral("smtp.cafe.example"));
    EXPECT_EQ(account.port, 2525);
    EXPECT_EQ(account.login, QStringLiteral("cafe"));
    EXPECT_EQ(account.password, QStringLiteral("secret"));
    EXPECT_EQ(account.sender, QStringLiteral("cafe@cafe.example"));
    EXPECT_EQ(account.senderName, QStringLiteral("Кафе «Демо»"));
    // The settings supply no CA file.
    EXPECT_TRUE(account.caFile.isEmpty());

    EXPECT_TRUE(MailSettingsFilled(terminal.settings));
    // Each lambda empties one of the four fields that MailSettingsFilled needs. Port and
    // establishment name are not among those checked here.
    const std::function<void(Settings&)> emptied[] = {
        [](Settings& s) { s.Edit_PNHost.clear(); },
        [](Settings& s) { s.Edit_PNLogin.clear(); },
        [](Settings& s) { s.PasswordEdit_PNParol.clear(); },
        [](Settings& s) { s.Edit_PNEmail.clear(); },
    };
    for (const auto& empty : emptied) {
        // A fresh copy for each lambda means each check sees exactly one field emptied.
        Settings settings = terminal.settings;
        empty(settings);
        EXPECT_FALSE(MailSettingsFilled(settings));
    }
}

TEST_F(ClientMailTest, ShortRecipientsAreNotTriedAndOthersGetTheAutomaticMailNote) {
    // Both addresses are trimmed first. The untried one never reaches the sender, yet its callback
    // still receives false.
    const std::pair<const char*, bool> cases[] = {{"  ab.cd  ", false}, {"  a@b.cd  ", true}};
    for (const auto& [to, tried] : cases) {
        test::RecordingMailSender mail(terminal);
        // Staying empty means the callback never ran, which tells that apart from a false answer.
        std::optional<bool> sent;
        SendMail(terminal, {QString::fromLatin1(to), QStringLiteral("Тема"), QStringLiteral("Текст"), {}},
                 [&](bool ok) { sent = ok; });
        ASSERT_EQ(mail.sent.size(), tried ? 1u : 0u) << to;
        EXPECT_EQ(sent, std::optional<bool>(tried)) << to;
        if (tried) {
            EXPECT_EQ(mail.sent[0].message.to, QStringLiteral("a@b.cd"));
            // The note follows the text after "\n \n \n" and is itself followed by a newline and
            // one space.
            EXPECT_EQ(mail.sent[0].message.body, QStringLiteral("Текст\n \n \n") +
                                                     terminal.Message(kMsgAutomaticMail) +
                                                     QStringLiteral("\n "));
            EXPECT_EQ(mail.sent[0].account.host, QStringLiteral("smtp.cafe.example"));
        }
    }
    // Skipping the untried recipient shows no prompt either.
    EXPECT_TRUE(prompts.messages.empty());
    EXPECT_EQ(terminal.Message(kMsgAutomaticMail),
              QStringLiteral("Рассылка создана и отправлена автоматически. Отвечать не нужно."));
}

TEST_F(ClientMailTest, AMailWithoutTheNoteKeepsItsBody) {
    test::RecordingMailSender mail(terminal);
    // The final false leaves the note out, and an empty callback is accepted.
    SendMail(terminal, {QStringLiteral("a@b.cd"), QStringLiteral("Тема"), QStringLiteral("Текст"), {}}, {},
             false);
    ASSERT_EQ(mail.sent.size(), 1u);
    EXPECT_EQ(mail.sent[0].message.body, QStringLiteral("Текст"));
}

TEST_F(ClientMailTest, AFailureIsToldOnceWhenTheSendEnds) {
    struct Case {
        MailResult answer;
        int warnings;
    };
    const Case cases[] = {{{false, QStringLiteral("Connection refused")}, 1}, {{true, {}}, 0}};
    for (const Case& one : cases) {
        prompts.messages.clear();
        test::RecordingMailSender mail(terminal);
        // Answers are held until AnswerHeld, so the checks before it see the state while the send
        // is still under way.
        mail.holdAnswers = true;
        mail.answer = one.answer;
        std::optional<bool> sent;
        SendMail(terminal, {QStringLiteral("a@b.cd"), QStringLiteral("S"), QStringLiteral("B"), {}},
                 [&](bool ok) { sent = ok; });
        // Neither the callback nor any warning arrives before the answer.
        EXPECT_FALSE(sent.has_value());
        EXPECT_TRUE(prompts.messages.empty());
        mail.AnswerHeld();
        EXPECT_EQ(sent, std::optional<bool>(one.answer.sent));
        // A failure shows exactly one warning, of kind Warning, and a success shows none.
        EXPECT_EQ(NoConnectionWarnings(), one.warnings);
        EXPECT_EQ(static_cast<int>(prompts.messages.size()), one.warnings);
        for (const auto& shown : prompts.messages) {
            EXPECT_EQ(shown.kind, MessageKind::Warning);
        }
    }
}

TEST_F(ClientMailTest, ARefusedLoginIsToldWithoutThePasswordAnywhere) {
    test::SmtpServer server;
    // This sets up a real SMTP server on the local host, a threaded sender that trusts the
    // server's CA file, and a password the server must refuse.
    ThreadedMailSender sender(server.caFile());
    terminal.services.Connect(static_cast<MailSender*>(&sender));
    Settings& s = terminal.settings;
    s.Edit_PNHost = QStringLiteral("localhost");
    s.SpinEdit_PNPort = server.port();
    s.Edit_PNLogin = test::SmtpServer::Login();
    s.PasswordEdit_PNParol = QStringLiteral("Wr0ng-Secret-Word");
    test::CapturedWarnings warnings;
    std::optional<bool> sent;

    SendMail(terminal, {QStringLiteral("guest@example.org"), QStringLiteral("S"), QStringLiteral("B"), {}},
             [&](bool ok) { sent = ok; });
    // qWaitFor keeps the event loop running so the sender's result can reach the callback, waiting
    // up to 60 seconds.
    ASSERT_TRUE(QTest::qWaitFor([&] { return sent.has_value(); }, 60000));

    // The local sender is destroyed at the end of the test while the fixture's terminal lives on,
    // so the terminal's link to it is removed first.
    terminal.services.Connect(static_cast<MailSender*>(nullptr));
    EXPECT_EQ(sent, std::optional<bool>(false));
    EXPECT_EQ(NoConnectionWarnings(), 1);
    EXPECT_EQ(warnings.Count(QStringLiteral("Mail not sent")), 1);
    // The log holds one "Mail not sent" warning and no trace of the password, and the prompts
    // below must not show it either.
    EXPECT_EQ(warnings.Count(QStringLiteral("Wr0ng-Secret-Word")), 0);
    for (const QString& text : prompts.MessageTexts()) {
        EXPECT_FALSE(text.contains(QStringLiteral("Wr0ng"))) << text.toStdString();
    }
    // The refused login delivered nothing to the server.
    EXPECT_EQ(server.ReceivedCount(), 0);
}

}  // namespace
}  // namespace qv
