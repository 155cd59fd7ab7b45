#pragma once

// A mail as the rules hand it to the mail sender: the account it goes out from, the message with
// its attachments, and what became of it.

#include <QByteArray>
#include <QString>
#include <vector>

namespace qv {

// The mail server and who the mail is from.
struct MailAccount {
    QString host;
    int port = 587;  // 465 is implicit TLS, every other port asks for TLS after connecting
    QString login;
    QString password;
    QString sender;      // the return address
    QString senderName;  // shown beside the return address
    QString caFile;      // the certificates the server's is checked against; empty: the system's
};

struct MailAttachment {
    QString fileName;
    QByteArray content;
    QString mimeType;  // empty or unreadable: application/octet-stream
};

struct MailMessage {
    QString to;
    QString subject;
    QString body;  // lines end in "\n", "\r\n" or "\r"; all go out as CRLF
    std::vector<MailAttachment> attachments;
};

struct MailResult {
    bool sent = false;
    QString error;  // why it was not sent; never holds the password
};

}  // namespace qv
