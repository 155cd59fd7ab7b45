// Mail sent for real to a local server that insists on STARTTLS and a login: what arrives, which
// servers are refused, that the password never shows, and that the terminal's sender works away
// from the thread that asks and answers on it.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>
#include <QThread>

#include "platform/mail_sender.h"
#include "platform/threaded_mail_sender.h"
#include "support/smtp_server.h"

namespace qv {
namespace {

using test::SmtpServer;

// Builds an account aimed at the local test server's port, with that server's own login, password
// and CA file, so each test starts from an account that works and changes only the part it tests.
// The sender's domain here is the one the Message-ID check below looks for.
MailAccount AccountOf(const SmtpServer& server) {
    return {QStringLiteral("localhost"),
            server.port(),
            SmtpServer::Login(),
            SmtpServer::Password(),
            QStringLiteral("cafe@cafe.example"),
            QStringLiteral("Кафе «Демо»"),
            server.caFile()};
}

// 1024 bytes in which every value from 0 to 255 appears four times in order (i = 257 gives 1), so
// the attachment holds NUL, bytes of 0x80 and above, and bare CR and LF bytes.
QByteArray EveryByte() {
    QByteArray bytes;
    for (int i = 0; i < 256 * 4; ++i) {
        bytes.append(static_cast<char>(i % 256));
    }
    return bytes;
}

TEST(SendMailNow, ArrivesOverStartTlsWithReadableSubjectBodyAndAttachment) {
    SmtpServer server;
    MailMessage message;
    // The blanks around the address must be trimmed: both the To header and the envelope are
    // expected without them.
    message.to = QStringLiteral("  guest@example.org ");
    // A long Cyrillic subject has to be encoded, and it may be folded over several header lines,
    // yet it must read back equal to the original.
    message.subject = QStringLiteral("Кафе «Демо» - Счёт № 123456, спасибо, что были у нас сегодня вечером");
    message.body = QStringLiteral("Борщ  |  1  |  250  |  250\n\nК оплате  250 руб.\nПриятного аппетита");
    message.attachments.push_back(
        {QStringLiteral("Закрытие смены.xlsx"), EveryByte(), QStringLiteral("application/vnd.ms-excel")});

    // The server's count is checked right after this call, so the call returns only once the
    // exchange is over.
    const MailResult result = SendMailNow(AccountOf(server), message);

    ASSERT_TRUE(result.sent) << result.error.toStdString();
    EXPECT_TRUE(result.error.isEmpty());
    ASSERT_EQ(server.ReceivedCount(), 1);
    const test::ReceivedMail mail = server.Received(0);
    EXPECT_EQ(mail.subject, message.subject);
    // The From header joins the display name and the sender address.
    EXPECT_EQ(mail.from, QStringLiteral("Кафе «Демо» <cafe@cafe.example>"));
    EXPECT_EQ(mail.to, QStringLiteral("guest@example.org"));
    EXPECT_EQ(mail.body, message.body);
    EXPECT_FALSE(mail.date.isEmpty());
    // The Message-ID must end in the sender address's domain.
    EXPECT_TRUE(mail.messageId.endsWith(QStringLiteral("@cafe.example>"))) << mail.messageId.toStdString();
    ASSERT_EQ(mail.attachments.size(), 1u);
    EXPECT_EQ(mail.attachments[0].name, QStringLiteral("Закрытие смены.xlsx"));
    EXPECT_EQ(mail.attachments[0].type, QStringLiteral("application/vnd.ms-excel"));
    // The attachment must come back byte for byte, compared against a fresh copy of the same 1024
    // bytes.
    EXPECT_EQ(mail.attachments[0].content, EveryByte());
    // The envelope lists the sender first and then the trimmed recipient.
    EXPECT_EQ(mail.envelope,
              QStringList({QStringLiteral("cafe@cafe.example"), QStringLiteral("guest@example.org")}));
    // Only 7-bit text went over the wire: every line ends in CRLF.
    const QByteArray raw = server.RawMail(0);
    // Equal counts of LF and CRLF mean there is no bare LF anywhere in the raw message.
    EXPECT_EQ(raw.count('\n'), raw.count("\r\n"));
    // No byte of 0x80 or above went out, so the Cyrillic texts and the binary attachment were all
    // encoded.
    EXPECT_TRUE(
        std::all_of(raw.begin(), raw.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }));
}

TEST(SendMailNow, AServerThatCannotProveItselfGetsNothing) {
    struct Case {
        const char* what;
        SmtpServer::Certificate certificate;
        bool withTestCa;
    };
    const Case cases[] = {
        {"self-signed, checked against the test CA", SmtpServer::Certificate::SelfSigned, true},
        {"signed by the test CA, checked against the system's store", SmtpServer::Certificate::SignedByTestCa,
         false},
    };
    for (const Case& one : cases) {
        SmtpServer server(one.certificate);
        MailAccount account = AccountOf(server);
        // With no CA file, only the system's store is left to verify the certificate, and the test
        // CA is not in it.
        if (!one.withTestCa) {
            account.caFile.clear();
        }
        // Recipient, subject and body, with no attachments.
        MailMessage message{
            QStringLiteral("guest@example.org"), QStringLiteral("S"), QStringLiteral("B"), {}};
        const MailResult result = SendMailNow(account, message);
        EXPECT_FALSE(result.sent) << one.what;
        EXPECT_FALSE(result.error.isEmpty()) << one.what;
        // A refused certificate must stop the exchange before any mail is handed over.
        EXPECT_EQ(server.ReceivedCount(), 0) << one.what;
    }
}

// The first two cases hide a CR LF in the subject and in the recipient to smuggle in an extra
// header or an extra RCPT command. The third recipient, once trimmed, is five characters long and
// has no @. All three must fail without being tried.
TEST(SendMailNow, RefusedTextsAndShortRecipientsAreNotTried) {
    SmtpServer server;
    const MailMessage refused[] = {
        {QStringLiteral("guest@example.org"),
         QStringLiteral("Hi\r\nBcc: all@example.org"),
         QStringLiteral("B"),
         {}},
        {QStringLiteral("guest@example.org\r\nRCPT TO:<all@example.org>"),
         QStringLiteral("S"),
         QStringLiteral("B"),
         {}},
        {QStringLiteral(" ab.cd "), QStringLiteral("S"), QStringLiteral("B"), {}},
    };
    for (const MailMessage& message : refused) {
        const MailResult result = SendMailNow(AccountOf(server), message);
        EXPECT_FALSE(result.sent) << message.to.toStdString();
        EXPECT_FALSE(result.error.isEmpty());
    }
    // One server takes all three attempts, so a count of zero proves that none of them got
    // through.
    EXPECT_EQ(server.ReceivedCount(), 0);
}

TEST(SendMailNow, AWrongPasswordIsReportedWithoutThePassword) {
    SmtpServer server;
    MailAccount account = AccountOf(server);
    account.password = QStringLiteral("Wr0ng-Secret-Word");
    const MailResult result = SendMailNow(
        account, {QStringLiteral("guest@example.org"), QStringLiteral("S"), QStringLiteral("B"), {}});
    EXPECT_FALSE(result.sent);
    EXPECT_FALSE(result.error.isEmpty());
    // Checking for a fragment as well as the whole password also catches an error text that echoes
    // only part of it.
    EXPECT_FALSE(result.error.contains(account.password)) << result.error.toStdString();
    EXPECT_FALSE(result.error.contains(QStringLiteral("Secret"))) << result.error.toStdString();
    EXPECT_EQ(server.ReceivedCount(), 0);
}

TEST(ThreadedMailSender, SendsAwayFromTheCallerAndAnswersOnItsThread) {
    // A Held server keeps the mail back until it is released, which leaves time to see whether the
    // caller is free while the sending goes on.
    SmtpServer server(SmtpServer::Certificate::SignedByTestCa, SmtpServer::Answer::Held);
    ThreadedMailSender sender(server.caFile());
    MailAccount account = AccountOf(server);
    // The server's certificate is signed by the test CA, so it can only be verified through the CA
    // file given to the sender's constructor.
    account.caFile.clear();  // the sender's own certificate file serves
    // The callback writes into these through its reference captures. Both stay empty until the
    // answer arrives.
    std::optional<MailResult> result;
    QThread* answeredOn = nullptr;
    sender.Send(account, {QStringLiteral("guest@example.org"), QStringLiteral("S"), QStringLiteral("B"), {}},
                [&](const MailResult& r) {
                    result = r;
                    answeredOn = QThread::currentThread();
                });

    // The caller goes on while the server holds the mail: its events are handled meanwhile.
    bool eventHandled = false;
    // A queued call runs only when this thread's event loop turns. qWaitFor turns it, so if Send
    // had blocked this thread, the flag could not have been set before the server started holding.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [&] { eventHandled = true; }, Qt::QueuedConnection);
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.Holding(); }, 60000));
    EXPECT_TRUE(eventHandled);
    // No answer may come while the server still holds the mail.
    EXPECT_FALSE(result.has_value());

    // Release lets the server finish the exchange, and the sender's answer then follows.
    server.Release();
    ASSERT_TRUE(QTest::qWaitFor([&] { return result.has_value(); }, 60000));
    EXPECT_TRUE(result->sent) << result->error.toStdString();
    // The callback ran on the test thread, not on the thread that did the sending.
    EXPECT_EQ(answeredOn, QThread::currentThread());
    EXPECT_EQ(server.ReceivedCount(), 1);
}

}  // namespace
}  // namespace qv
