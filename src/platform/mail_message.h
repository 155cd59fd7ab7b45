#pragma once

// A mail as the program writes it: the account it goes out from, the message with its attachments,
// and the message turned into the text that travels to the mail server (UTF-8, MIME multipart with
// base64 parts, header texts in RFC 2047 encoded words, CRLF line ends).

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <optional>
#include <vector>

#include "ports/mail.h"

namespace qv {

// The recipient as mail goes to it: without surrounding blanks.
QString TrimmedRecipient(const QString& to);
// Whether a recipient is worth trying at all: more than 5 characters once trimmed.
bool RecipientLongEnough(const QString& to);

// Why the message cannot go out from the account, or nothing when it can. An address, subject, name
// or file name holding a line break or another control character is refused, so that no text can
// add a header or an SMTP command; so is an address holding "<", ">" or ",", which would name other
// recipients, and a host that is not a plain host name or address.
std::optional<QString> MailRefusal(const MailAccount& account, const MailMessage& message);

// A header text as RFC 2047 encoded words (UTF-8, base64), folded so that no word passes 75
// characters; printable ASCII without "=?" stays as it is.
QByteArray EncodedHeaderText(const QString& text);
// A display name in a From or To header: a name of letters, digits and blanks stays as it is,
// any other is written as encoded words.
QByteArray EncodedDisplayName(const QString& name);

// The message as it is handed to the server, headers and body, every line ending in CRLF. The
// recipient is taken trimmed; `boundary` separates the parts and must not occur in them.
QByteArray ComposeMail(const MailAccount& account, const MailMessage& message, const QDateTime& date,
                       const QByteArray& messageId, const QByteArray& boundary);

}  // namespace qv
