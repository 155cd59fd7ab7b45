// A mail as the program writes it: header texts in encoded words, texts that could smuggle in a
// header or an SMTP command refused, and the whole message with CRLF lines and base64 parts.
#include <gtest/gtest.h>

#include <QByteArrayList>
#include <functional>

#include "platform/mail_message.h"

namespace qv {
namespace {

// Encoded words read back by hand, as a mail program reads them.
QString DecodedWords(const QByteArray& header) {
    QByteArray bytes;
    // Each folded line must be one whole encoded word of at most 75 characters. The base64 between
    // the 10-character prefix and the 2-character "?=" suffix is decoded, and the bytes of all
    // words are joined before UTF-8 decoding, so a character split across two words still reads
    // back.
    for (const QByteArray& word : header.split('\n')) {
        QByteArray trimmed = word.trimmed();
        EXPECT_TRUE(trimmed.startsWith("=?UTF-8?B?") && trimmed.endsWith("?=")) << trimmed.constData();
        EXPECT_LE(trimmed.size(), 75);
        bytes += QByteArray::fromBase64(trimmed.mid(10, trimmed.size() - 12));
    }
    return QString::fromUtf8(bytes);
}

// A text that can go as plain Latin-1 is kept as it is. A text with non-ASCII characters, or one
// that contains something shaped like an encoded word, is encoded and folded. The long subject and
// the emoji case are long enough to need several words.
TEST(MailHeaderText, PlainTextStaysAndEveryOtherIsEncodedWordsThatReadBack) {
    struct Case {
        const char* text;
        bool staysPlain;
    };
    const Case cases[] = {
        {"Test E-mail 12", true},
        {"Счёт № 12", false},
        {"Price =?not a word?= here", false},
        {"Кафе «Демо» - Счёт № 123456, очень длинная тема письма для гостя с картой", false},
        {"Ужин 🍲 на двоих, 🍷🍷🍷🍷🍷🍷🍷🍷🍷🍷🍷🍷", false},
    };
    for (const Case& one : cases) {
        const QString text = QString::fromUtf8(one.text);
        const QByteArray header = EncodedHeaderText(text);
        if (one.staysPlain) {
            EXPECT_EQ(header, text.toLatin1());
        } else {
            EXPECT_EQ(DecodedWords(header), text) << one.text;
            // Folded lines start with a blank, so the header goes on.
            for (const QByteArray& line : header.split('\n').mid(1)) {
                EXPECT_TRUE(line.startsWith(' ')) << one.text;
            }
        }
    }
    // A short text fits in a single word with no folding.
    EXPECT_EQ(EncodedHeaderText(QStringLiteral("Счёт")), QByteArray("=?UTF-8?B?0KHRh9GR0YI=?="));
}

// A plain display name is kept as it is. One with non-ASCII letters, quotes, a comma or angle
// brackets is sent as encoded words, so no quoting is needed.
TEST(MailHeaderText, DisplayNamesNeedingQuotesAreEncodedToo) {
    EXPECT_EQ(EncodedDisplayName(QStringLiteral("Cafe Demo")), QByteArray("Cafe Demo"));
    for (const char* name : {"Кафе «Демо»", "Bob \"the\" Cook, Ltd", "a <b@c.de>"}) {
        const QByteArray encoded = EncodedDisplayName(QString::fromUtf8(name));
        EXPECT_EQ(DecodedWords(encoded), QString::fromUtf8(name));
    }
}

// A valid account: host, port 587, login, password, sender address, display name and an empty last
// field.
MailAccount GoodAccount() {
    return {QStringLiteral("smtp.cafe.example"),
            587,
            QStringLiteral("cafe"),
            QStringLiteral("secret"),
            QStringLiteral("cafe@cafe.example"),
            QStringLiteral("Кафе"),
            {}};
}

MailMessage GoodMessage() {
    return {QStringLiteral("guest@example.org"), QStringLiteral("Счёт № 1"), QStringLiteral("Спасибо"), {}};
}

// MailRefusal returns a non-empty reason for any text that could break a header line or the SMTP
// envelope. That covers CR or LF anywhere, a recipient with a blank or angle bracket, an empty
// sender or host, a host with a path or login, ports 0 and 70000, and a file name with LF. An
// empty result means the mail may be sent.
TEST(MailRefusal, TextsThatWouldAddHeadersOrRecipientsAreRefused) {
    using Change = std::function<void(MailAccount&, MailMessage&)>;
    struct Case {
        const char* what;
        Change change;
    };
    const Case cases[] = {
        {"subject with CRLF", [](MailAccount&, MailMessage& m) { m.subject = "Hi\r\nBcc: all@x.org"; }},
        {"subject with LF", [](MailAccount&, MailMessage& m) { m.subject = "Hi\nBcc: all@x.org"; }},
        {"subject with CR", [](MailAccount&, MailMessage& m) { m.subject = "Hi\rBcc: all@x.org"; }},
        {"name with LF", [](MailAccount& a, MailMessage&) { a.senderName = "Cafe\nBcc: all@x.org"; }},
        {"recipient with CRLF", [](MailAccount&, MailMessage& m) { m.to = "a@b.cd\r\nRCPT TO:<x@y.zz>"; }},
        {"recipient naming another", [](MailAccount&, MailMessage& m) { m.to = "a@b.cd>, <x@y.zz"; }},
        {"recipient with a blank inside", [](MailAccount&, MailMessage& m) { m.to = "a@b.cd x@y.zz"; }},
        {"sender with LF", [](MailAccount& a, MailMessage&) { a.sender = "cafe@x.org\nDATA"; }},
        {"no sender", [](MailAccount& a, MailMessage&) { a.sender.clear(); }},
        {"host with a path", [](MailAccount& a, MailMessage&) { a.host = "evil.example/x?"; }},
        {"host with a login", [](MailAccount& a, MailMessage&) { a.host = "user@evil.example"; }},
        {"no host", [](MailAccount& a, MailMessage&) { a.host.clear(); }},
        {"port 0", [](MailAccount& a, MailMessage&) { a.port = 0; }},
        {"port 70000", [](MailAccount& a, MailMessage&) { a.port = 70000; }},
        {"file name with LF",
         [](MailAccount&, MailMessage& m) {
             m.attachments.push_back({"a\nContent-Type: x/y", "1", {}});
         }},
    };
    EXPECT_EQ(MailRefusal(GoodAccount(), GoodMessage()), std::nullopt);
    for (const Case& one : cases) {
        MailAccount account = GoodAccount();
        MailMessage message = GoodMessage();
        one.change(account, message);
        const std::optional<QString> refusal = MailRefusal(account, message);
        ASSERT_TRUE(refusal.has_value()) << one.what;
        EXPECT_FALSE(refusal->isEmpty()) << one.what;
    }
    // What is only surrounded by blanks or is a bracketed address is fine.
    MailAccount account = GoodAccount();
    MailMessage message = GoodMessage();
    // Blanks around the recipient are trimmed rather than refused, and a bracketed IPv6 literal
    // passes as a host.
    message.to = QStringLiteral("  guest@example.org  ");
    account.host = QStringLiteral("[::1]");
    EXPECT_EQ(MailRefusal(account, message), std::nullopt);
}

// The length is counted after trimming: six characters pass and five fail, whether or not blanks
// and tabs surround them.
TEST(MailRecipient, MoreThanFiveCharactersOnceTrimmedAreWorthTrying) {
    const std::pair<const char*, bool> cases[] = {
        {"a@b.cd", true}, {"  a@b.cd  ", true}, {"ab.cd", false}, {"  ab.cd\t ", false}, {"", false}};
    for (const auto& [to, tried] : cases) {
        EXPECT_EQ(RecipientLongEnough(QString::fromLatin1(to)), tried) << to;
    }
    EXPECT_EQ(TrimmedRecipient(QStringLiteral(" \ta@b.cd \n")), QStringLiteral("a@b.cd"));
}

TEST(ComposeMail, HeadersBodyAndAttachmentAsTheyGoOnTheWire) {
    // With a fixed date, message ID and boundary, the whole output is compared byte for byte.
    // Every line ends in CRLF and the recipient is trimmed. The body's LF, CR and CRLF endings all
    // become CRLF before base64, and each attachment gets its own part.
    MailMessage message = GoodMessage();
    message.to = QStringLiteral("  guest@example.org ");
    message.body = QStringLiteral("Строка 1\nСтрока 2\rСтрока 3\r\n");
    // A non-ASCII file name goes percent-encoded in the name*=UTF-8'' form, while a plain one is
    // quoted. The malformed type "not a type" is sent as application/octet-stream.
    message.attachments.push_back({QStringLiteral("отчёт.xlsx"), QByteArray("\x00\x01\xff", 3),
                                   QStringLiteral("application/vnd.ms-excel")});
    message.attachments.push_back(
        {QStringLiteral("plain.bin"), QByteArray("x"), QStringLiteral("not a type")});
    const QDateTime date(QDate(2026, 12, 14), QTime(9, 30, 5), Qt::UTC);
    // Parts open with "--" and the boundary, and the last one is closed with the boundary followed
    // by "--". Base64 turns the three bytes 00 01 FF into four characters without padding, and the
    // one byte of "x" into two characters and two pad signs.
    const QByteArray mail = ComposeMail(GoodAccount(), message, date, "id-1@cafe.example", "=_b");

    const QByteArray expected =
        "Date: 14 Dec 2026 09:30:05 +0000\r\n"
        "From: =?UTF-8?B?0JrQsNGE0LU=?= <cafe@cafe.example>\r\n"
        "To: guest@example.org\r\n"
        "Message-ID: <id-1@cafe.example>\r\n"
        "Subject: =?UTF-8?B?0KHRh9GR0YIg4oSWIDE=?=\r\n"
        "MIME-Version: 1.0\r\n"
        "Content-Type: multipart/mixed; boundary=\"=_b\"\r\n"
        "\r\n"
        "--=_b\r\n"
        "Content-Type: text/plain; charset=UTF-8\r\n"
        "Content-Transfer-Encoding: base64\r\n"
        "\r\n" +
        QByteArray("Строка 1\r\nСтрока 2\r\nСтрока 3\r\n").toBase64() +
        "\r\n"
        "--=_b\r\n"
        "Content-Type: application/vnd.ms-excel; name*=UTF-8''%D0%BE%D1%82%D1%87%D1%91%D1%82.xlsx\r\n"
        "Content-Transfer-Encoding: base64\r\n"
        "Content-Disposition: attachment; filename*=UTF-8''%D0%BE%D1%82%D1%87%D1%91%D1%82.xlsx\r\n"
        "\r\n"
        "AAH/\r\n"
        "--=_b\r\n"
        "Content-Type: application/octet-stream; name=\"plain.bin\"\r\n"
        "Content-Transfer-Encoding: base64\r\n"
        "Content-Disposition: attachment; filename=\"plain.bin\"\r\n"
        "\r\n"
        "eA==\r\n"
        "--=_b--\r\n";
    EXPECT_EQ(mail, expected);
}

TEST(ComposeMail, LongPartsAreCutIntoLinesOf76) {
    MailMessage message = GoodMessage();
    // 200 Cyrillic letters are 400 UTF-8 bytes, which makes 536 base64 characters: seven full
    // lines of 76 and one of 4.
    message.body = QString(200, u'я');
    const QByteArray mail = ComposeMail(GoodAccount(), message, QDateTime::currentDateTime(), "i@x", "=_b");
    for (const QByteArray& line : mail.split('\n')) {
        // Splitting on LF leaves the CR on each line, hence 77. The piece after the final CRLF is
        // empty, which the isEmpty check allows.
        EXPECT_LE(line.size(), 77);  // 76 and the CR
        EXPECT_TRUE(line.isEmpty() || line.endsWith('\r'));
    }
}

}  // namespace
}  // namespace qv
