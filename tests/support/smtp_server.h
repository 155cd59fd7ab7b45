#pragma once

// A mail server of the test's own on 127.0.0.1 (tests/support/smtp_server.py over aiosmtpd): it
// takes mail only after STARTTLS and the login below, with a certificate made for this run by a test
// CA, or in the untrusted kind a self-signed one that CA does not vouch for. Each mail received lands
// in the server's folder, where the test reads it back decoded by Python's own mail parser.

#include <gtest/gtest.h>

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

namespace qv::test {

// A received mail as a mail program reads it.
struct ReceivedMail {
    QString subject;
    QString from;
    QString to;
    QString date;
    QString messageId;
    QString body;  // the text part, lines ending in "\n"
    struct Attachment {
        QString name;
        QString type;
        QByteArray content;
    };
    std::vector<Attachment> attachments;
    QStringList envelope;  // the sender, then the recipients, as the SMTP commands named them
};

class SmtpServer {
  public:
    enum class Certificate { SignedByTestCa, SelfSigned };
    // Held: the server keeps each mail's sender waiting for its answer until Release().
    enum class Answer { AtOnce, Held };

    static QString Login() { return QStringLiteral("cafe-mail"); }
    static QString Password() { return QStringLiteral("Pa55-w0rd-secret"); }
    static QString Script() { return QStringLiteral(QV_SOURCE_DIR "/tests/support/smtp_server.py"); }

    explicit SmtpServer(Certificate certificate = Certificate::SignedByTestCa,
                        Answer answer = Answer::AtOnce) {
        QStringList arguments = {Script(),
                                 QStringLiteral("serve"),
                                 folder_.path(),
                                 certificate == Certificate::SignedByTestCa ? QStringLiteral("trusted")
                                                                            : QStringLiteral("untrusted"),
                                 Login(),
                                 Password()};
        if (answer == Answer::Held) {
            arguments << QStringLiteral("hold");
        }
        process_.setProgram(QStringLiteral("/usr/bin/python3"));
        process_.setArguments(arguments);
        process_.start();
        // The server tells its port once it listens; a server that ends first says why on stderr.
        while (!process_.canReadLine() && process_.state() != QProcess::NotRunning) {
            process_.waitForReadyRead(60000);
        }
        const QByteArray line = process_.readLine().trimmed();
        if (!line.startsWith("PORT ")) {
            ADD_FAILURE() << "the test mail server did not start: "
                          << process_.readAllStandardError().toStdString();
            return;
        }
        port_ = line.mid(5).toInt();
    }
    ~SmtpServer() {
        process_.closeWriteChannel();  // the server stops when its input closes
        if (!process_.waitForFinished(30000)) {
            process_.kill();
            process_.waitForFinished();
        }
    }
    SmtpServer(const SmtpServer&) = delete;
    SmtpServer& operator=(const SmtpServer&) = delete;

    int port() const { return port_; }
    // The test CA's certificate: a client that trusts it trusts this server in the trusted kind.
    QString caFile() const { return folder_.filePath(QStringLiteral("ca.pem")); }

    // Whether a held mail's content has arrived and its sender waits for the answer.
    bool Holding() const { return QFile::exists(folder_.filePath(QStringLiteral("holding"))); }
    // Lets the held mails be answered (and saved).
    void Release() const {
        QFile release(folder_.filePath(QStringLiteral("release")));
        EXPECT_TRUE(release.open(QIODevice::WriteOnly));
    }

    // The received mails' files, in the order they came.
    QStringList Files() const {
        QStringList files;
        for (int n = 1; QFile::exists(MailPath(n)); ++n) {
            files << MailPath(n);
        }
        return files;
    }
    int ReceivedCount() const { return static_cast<int>(Files().size()); }

    // Mail `index` (0 the first) decoded.
    ReceivedMail Received(int index) const {
        QProcess decoder;
        decoder.start(QStringLiteral("/usr/bin/python3"),
                      {Script(), QStringLiteral("decode"), MailPath(index + 1)});
        decoder.waitForFinished(60000);
        const QJsonObject json = QJsonDocument::fromJson(decoder.readAllStandardOutput()).object();
        EXPECT_FALSE(json.isEmpty()) << decoder.readAllStandardError().toStdString();
        ReceivedMail mail{json[QStringLiteral("subject")].toString(),
                          json[QStringLiteral("from")].toString(),
                          json[QStringLiteral("to")].toString(),
                          json[QStringLiteral("date")].toString(),
                          json[QStringLiteral("messageId")].toString(),
                          json[QStringLiteral("body")].toString(),
                          {},
                          {}};
        for (const QJsonValue& part : json[QStringLiteral("attachments")].toArray()) {
            const QJsonObject attachment = part.toObject();
            mail.attachments.push_back(
                {attachment[QStringLiteral("name")].toString(), attachment[QStringLiteral("type")].toString(),
                 QByteArray::fromBase64(attachment[QStringLiteral("content")].toString().toLatin1())});
        }
        QFile envelope(folder_.filePath(QStringLiteral("mail-%1.envelope").arg(index + 1)));
        if (envelope.open(QIODevice::ReadOnly)) {
            mail.envelope = QString::fromUtf8(envelope.readAll()).split(u'\n', Qt::SkipEmptyParts);
        }
        return mail;
    }
    // The raw bytes of mail `index` as they arrived.
    QByteArray RawMail(int index) const {
        QFile file(MailPath(index + 1));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

  private:
    QString MailPath(int n) const { return folder_.filePath(QStringLiteral("mail-%1.eml").arg(n)); }

    QTemporaryDir folder_;
    QProcess process_;
    int port_ = 0;
};

}  // namespace qv::test
