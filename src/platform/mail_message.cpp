/*
 * Builds the text of an outgoing mail and vets its parts. MailRefusal screens the account and
 * message for anything that could add headers, recipients or URL parts. ComposeMail then writes
 * the headers, a base64 text/plain body and one base64 part per attachment, each opened by the
 * boundary line, ending with the closing delimiter. Header texts go through EncodedHeaderText or
 * EncodedDisplayName, which fall back to EncodedWords; bodies go through WithCrLf and Base64Lines,
 * so every line ends in CRLF.
 */
#include "platform/mail_message.h"

#include <QRegularExpression>
#include <algorithm>

namespace qv {

namespace {

constexpr int kShortestRecipient = 6;
// 45 bytes encode to 60 base64 characters; with "=?UTF-8?B?" and "?=" a word is 72 characters,
// under the 75 an encoded word may hold.
constexpr int kEncodedWordBytes = 45;  // 60 base64 characters: a word of 72 with its frame
constexpr int kBase64LineLength = 76;
constexpr int kLargestPort = 65535;

const QByteArray kCrLf = QByteArrayLiteral("\r\n");

// Catches C0 codes, DEL, the other control category and the Unicode line and paragraph separators,
// any of which could break a header line.
bool IsControl(QChar c) {
    return c.unicode() < 0x20 || c.unicode() == 0x7f || c.category() == QChar::Other_Control ||
           c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
}

bool HasControl(const QString& text) {
    return std::any_of(text.begin(), text.end(), IsControl);
}

// A mail address that names one mailbox and nothing beside it.
bool IsPlainAddress(const QString& address) {
    // Blanks, "<", ">" and "," are refused because they would let the field carry a display name
    // or a second mailbox.
    return !address.isEmpty() && !HasControl(address) &&
           std::none_of(address.begin(), address.end(),
                        [](QChar c) { return c.isSpace() || c == u'<' || c == u'>' || c == u','; });
}

// A host name, an IPv4 address or a bracketed IPv6 address: nothing that could change the URL.
bool IsPlainHost(const QString& host) {
    // The host goes into the smtp URL, so only letters, digits, dots, underscores and hyphens, or
    // a bracketed IPv6 literal, pass; ":", "/", "@" and anything else fail.
    static const QRegularExpression name(QStringLiteral("^[A-Za-z0-9._-]+$"));
    static const QRegularExpression ipv6(QStringLiteral("^\\[[0-9A-Fa-f:.]+\\]$"));
    return name.match(host).hasMatch() || ipv6.match(host).hasMatch();
}

bool IsPlainAscii(const QString& text) {
    return std::all_of(text.begin(), text.end(),
                       [](QChar c) { return c.unicode() >= 0x20 && c.unicode() < 0x7f; });
}

// Letters, digits and blanks: a name that needs neither quotes nor encoding.
bool IsPlainName(const QString& name) {
    // Only ASCII letters, digits and the plain blank pass; a dot or a comma forces encoding.
    return std::all_of(name.begin(), name.end(),
                       [](QChar c) { return (c.unicode() < 0x7f && c.isLetterOrNumber()) || c == u' '; });
}

// The text as encoded words, folded onto continuation lines.
QByteArray EncodedWords(const QString& text) {
    QByteArrayList words;
    QByteArray chunk;
    for (qsizetype at = 0; at < text.size();) {
        // A surrogate pair is one character: it is never split between two words.
        const qsizetype length = text.at(at).isHighSurrogate() && at + 1 < text.size() ? 2 : 1;
        const QByteArray bytes = text.mid(at, length).toUtf8();
        // A chunk is closed before a character would push it past 45 bytes. A Cyrillic text of 30
        // letters, 2 bytes each, gives words of 22 and 8 letters.
        if (chunk.size() + bytes.size() > kEncodedWordBytes) {
            words << "=?UTF-8?B?" + chunk.toBase64() + "?=";
            chunk.clear();
        }
        chunk += bytes;
        at += length;
    }
    if (!chunk.isEmpty()) {
        words << "=?UTF-8?B?" + chunk.toBase64() + "?=";
    }
    // Every word after the first starts a continuation line: CRLF, then a blank.
    return words.join(kCrLf + ' ');
}

// The text with every line ending in CRLF.
QByteArray WithCrLf(const QString& text) {
    // Mixed endings are first made LF-only, so an existing CRLF does not turn into CR CR LF.
    QString normal = text;
    normal.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    normal.replace(u'\r', u'\n');
    return normal.toUtf8().replace('\n', kCrLf);
}

// Base64 in lines of 76 characters, each ending in CRLF.
QByteArray Base64Lines(const QByteArray& data) {
    const QByteArray encoded = data.toBase64();
    QByteArray lines;
    // 100 bytes give 136 characters, in lines of 76 and 60, each with its CRLF.
    for (qsizetype at = 0; at < encoded.size(); at += kBase64LineLength) {
        lines += encoded.mid(at, kBase64LineLength) + kCrLf;
    }
    return lines;
}

QString MimeTypeOf(const MailAttachment& attachment) {
    static const QRegularExpression type(QStringLiteral("^[A-Za-z0-9!#$&^_.+-]+/[A-Za-z0-9!#$&^_.+-]+$"));
    // Anything that is not a bare type/subtype, such as a type with parameters, becomes
    // application/octet-stream.
    return type.match(attachment.mimeType).hasMatch() ? attachment.mimeType
                                                      : QStringLiteral("application/octet-stream");
}

// A parameter of a part's header: quoted when plain, else in the extended form of RFC 2231.
QByteArray FileNameParameter(const char* name, const QString& fileName) {
    // "résumé.pdf" becomes filename*=UTF-8''r%C3%A9sum%C3%A9.pdf. Quotes and backslashes also
    // force this form, because they would end or escape the quoted string.
    if (IsPlainAscii(fileName) && !fileName.contains(u'"') && !fileName.contains(u'\\')) {
        return QByteArray(name) + "=\"" + fileName.toLatin1() + '"';
    }
    return QByteArray(name) + "*=UTF-8''" + fileName.toUtf8().toPercentEncoding();
}

QByteArray AttachmentPart(const MailAttachment& attachment) {
    const QByteArray type = MimeTypeOf(attachment).toLatin1();
    return "Content-Type: " + type + "; " + FileNameParameter("name", attachment.fileName) + kCrLf +
           "Content-Transfer-Encoding: base64" + kCrLf + "Content-Disposition: attachment; " +
           FileNameParameter("filename", attachment.fileName) + kCrLf + kCrLf +
           Base64Lines(attachment.content);
}

}  // namespace

QString TrimmedRecipient(const QString& to) {
    return to.trimmed();
}

bool RecipientLongEnough(const QString& to) {
    return TrimmedRecipient(to).size() >= kShortestRecipient;
}

std::optional<QString> MailRefusal(const MailAccount& account, const MailMessage& message) {
    // The checks run in this order and the first failure's text is returned. The body is not
    // checked here, since it is base64-encoded later.
    if (!IsPlainHost(account.host)) {
        return QStringLiteral("The mail server's name is not a host name");
    }
    if (account.port < 1 || account.port > kLargestPort) {
        return QStringLiteral("The mail server's port is outside 1..65535");
    }
    if (!IsPlainAddress(account.sender.trimmed())) {
        return QStringLiteral("The return address is empty or holds a character an address cannot");
    }
    if (!IsPlainAddress(TrimmedRecipient(message.to))) {
        return QStringLiteral("The recipient's address is empty or holds a character an address cannot");
    }
    if (HasControl(account.senderName) || HasControl(message.subject)) {
        return QStringLiteral("The sender's name or the subject holds a line break");
    }
    for (const MailAttachment& attachment : message.attachments) {
        if (attachment.fileName.isEmpty() || HasControl(attachment.fileName)) {
            return QStringLiteral("An attachment's file name is empty or holds a line break");
        }
    }
    return std::nullopt;
}

QByteArray EncodedHeaderText(const QString& text) {
    // Plain text holding "=?" would be read by mail readers as the start of an encoded word, so it
    // is encoded too.
    if (IsPlainAscii(text) && !text.contains(QStringLiteral("=?"))) {
        return text.toLatin1();
    }
    return EncodedWords(text);
}

QByteArray EncodedDisplayName(const QString& name) {
    return IsPlainName(name) ? name.toLatin1() : EncodedWords(name);
}

QByteArray ComposeMail(const MailAccount& account, const MailMessage& message, const QDateTime& date,
                       const QByteArray& messageId, const QByteArray& boundary) {
    const QByteArray sender = account.sender.trimmed().toUtf8();
    // An empty or all-blank sender name leaves only the address; otherwise the header reads "Name
    // <address>".
    const QByteArray from = account.senderName.trimmed().isEmpty()
                                ? sender
                                : EncodedDisplayName(account.senderName.trimmed()) + " <" + sender + '>';
    QByteArray mail;
    mail += "Date: " + date.toString(Qt::RFC2822Date).toLatin1() + kCrLf;
    mail += "From: " + from + kCrLf;
    mail += "To: " + TrimmedRecipient(message.to).toUtf8() + kCrLf;
    mail += "Message-ID: <" + messageId + '>' + kCrLf;
    mail += "Subject: " + EncodedHeaderText(message.subject) + kCrLf;
    mail += "MIME-Version: 1.0" + kCrLf;
    // The empty line after this header ends the mail's headers; each part below begins with "--"
    // and the boundary.
    mail += "Content-Type: multipart/mixed; boundary=\"" + boundary + '"' + kCrLf + kCrLf;

    mail += "--" + boundary + kCrLf;
    mail += "Content-Type: text/plain; charset=UTF-8" + kCrLf;
    mail += "Content-Transfer-Encoding: base64" + kCrLf + kCrLf;
    mail += Base64Lines(WithCrLf(message.body));
    for (const MailAttachment& attachment : message.attachments) {
        mail += "--" + boundary + kCrLf + AttachmentPart(attachment);
    }
    // The closing delimiter has "--" on both sides of the boundary.
    mail += "--" + boundary + "--" + kCrLf;
    return mail;
}

}  // namespace qv
