/*
 * Sends one composed mail over SMTP with libcurl. SendMailNow first rejects short recipients and
 * anything MailRefusal refuses. It then builds the whole mail in memory with a fresh message id
 * and boundary and feeds it to libcurl through ReadUpload. The connection must be encrypted: TLS
 * from the start on port 465, and otherwise upgraded with STARTTLS. The call blocks until the
 * server accepts the mail, an error or timeout ends it, or the optional stop flag is raised.
 */
#include "platform/mail_sender.h"

#include <curl/curl.h>

#include <QUuid>
#include <cstring>
#include <memory>
#include <mutex>

namespace qv {

namespace {

constexpr int kImplicitTlsPort = 465;
constexpr long kConnectTimeoutSeconds = 30;
constexpr long kWholeSendTimeoutSeconds = 300;

struct CurlHandleDeleter {
    void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
};
struct CurlListDeleter {
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};

// The mail handed to libcurl piece by piece as it asks for it.
struct Upload {
    QByteArray data;
    qsizetype sent = 0;
};

// libcurl calls this repeatedly; each call copies as much as fits in size*count bytes and advances
// `sent`, so once the last byte is out it answers 0 and the upload ends.
size_t ReadUpload(char* buffer, size_t size, size_t count, void* userData) {
    auto* upload = static_cast<Upload*>(userData);
    const qsizetype room = static_cast<qsizetype>(size * count);
    const qsizetype chunk = std::min(room, upload->data.size() - upload->sent);
    std::memcpy(buffer, upload->data.constData() + upload->sent, static_cast<size_t>(chunk));
    upload->sent += chunk;
    return static_cast<size_t>(chunk);
}

// Asked now and then while a send is under way: a non-zero answer ends it.
int StopWhenAsked(void* userData, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    const auto* stop = static_cast<const std::atomic_bool*>(userData);
    // A return of 1 makes libcurl abort the transfer with CURLE_ABORTED_BY_CALLBACK.
    return stop != nullptr && stop->load() ? 1 : 0;
}

void InitialiseCurlOnce() {
    static std::once_flag once;
    // curl_global_init is not thread-safe and must run before any handle is made, so call_once
    // lets the first send do it for all sends.
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

QByteArray ServerUrl(const MailAccount& account) {
    // Port 465 speaks TLS from the first byte; any other port starts plain and relies on
    // CURLUSESSL_ALL to upgrade.
    const char* scheme = account.port == kImplicitTlsPort ? "smtps://" : "smtp://";
    return scheme + account.host.toUtf8() + ':' + QByteArray::number(account.port);
}

// The domain of the return address names the message: <random@domain>.
QByteArray NewMessageId(const QString& sender) {
    // For a sender without "@", section returns the whole text, which is why the contains test
    // falls back to localhost.
    const QString domain = sender.section(u'@', -1);
    return QUuid::createUuid().toString(QUuid::Id128).toLatin1() + '@' +
           (domain.isEmpty() || !sender.contains(u'@') ? QByteArray("localhost") : domain.toUtf8());
}

// What went wrong, as curl tells it, with the password blotted out should a server have echoed it.
QString ErrorText(CURLcode code, const char* buffer, const QString& password) {
    // The error buffer holds libcurl's detailed text when it wrote one; otherwise the generic text
    // for the code is used.
    QString text = QString::fromUtf8(buffer[0] != '\0' ? buffer : curl_easy_strerror(code));
    if (!password.isEmpty()) {
        text.replace(password, QStringLiteral("***"));
    }
    return text;
}

}  // namespace

MailResult SendMailNow(const MailAccount& account, const MailMessage& message, const std::atomic_bool* stop) {
    if (!RecipientLongEnough(message.to)) {
        return {false, QStringLiteral("The recipient's address is too short")};
    }
    if (const std::optional<QString> refusal = MailRefusal(account, message)) {
        return {false, *refusal};
    }
    InitialiseCurlOnce();
    const std::unique_ptr<CURL, CurlHandleDeleter> curl(curl_easy_init());
    if (!curl) {
        return {false, QStringLiteral("The mail library could not start")};
    }
    Upload upload{ComposeMail(account, message, QDateTime::currentDateTime(), NewMessageId(account.sender),
                              "=_qv_" + QUuid::createUuid().toString(QUuid::Id128).toLatin1())};
    const QByteArray url = ServerUrl(account);
    const QByteArray login = account.login.toUtf8();
    const QByteArray password = account.password.toUtf8();
    const QByteArray from = '<' + account.sender.trimmed().toUtf8() + '>';
    const QByteArray to = '<' + TrimmedRecipient(message.to).toUtf8() + '>';
    const QByteArray caFile = account.caFile.toLocal8Bit();
    // The recipient list, the error buffer and `upload` are used by libcurl during
    // curl_easy_perform, so they stay in scope until it returns.
    const std::unique_ptr<curl_slist, CurlListDeleter> recipients(curl_slist_append(nullptr, to.constData()));
    char errorBuffer[CURL_ERROR_SIZE] = {};

    CURL* handle = curl.get();
    curl_easy_setopt(handle, CURLOPT_URL, url.constData());
    // Only smtp and smtps are allowed, so the URL cannot lead libcurl to another protocol.
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
    // Encrypted or not at all; the verbose trace stays off because it would show the login exchange.
    curl_easy_setopt(handle, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(handle, CURLOPT_VERBOSE, 0L);
    if (!caFile.isEmpty()) {
        curl_easy_setopt(handle, CURLOPT_CAINFO, caFile.constData());
    }
    // Without a login, no authentication is attempted.
    if (!login.isEmpty()) {
        curl_easy_setopt(handle, CURLOPT_USERNAME, login.constData());
        curl_easy_setopt(handle, CURLOPT_PASSWORD, password.constData());
    }
    curl_easy_setopt(handle, CURLOPT_MAIL_FROM, from.constData());
    curl_easy_setopt(handle, CURLOPT_MAIL_RCPT, recipients.get());
    curl_easy_setopt(handle, CURLOPT_READFUNCTION, &ReadUpload);
    curl_easy_setopt(handle, CURLOPT_READDATA, &upload);
    curl_easy_setopt(handle, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, errorBuffer);
    // libcurl's timeouts then do not rely on signals, which matters when a send runs on a worker
    // thread.
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    // Connecting may take 30 seconds and the whole send 300; after that curl_easy_perform fails
    // with a timeout.
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, kConnectTimeoutSeconds);
    curl_easy_setopt(handle, CURLOPT_TIMEOUT, kWholeSendTimeoutSeconds);
    if (stop != nullptr) {
        curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, &StopWhenAsked);
        curl_easy_setopt(handle, CURLOPT_XFERINFODATA, stop);
        // The progress callback only runs with NOPROGRESS off, so without a stop flag no callback
        // is set up.
        curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);
    }

    const CURLcode code = curl_easy_perform(handle);
    if (code != CURLE_OK) {
        // On every return, the handle and the recipient list are freed by their unique_ptr
        // deleters.
        return {false, ErrorText(code, errorBuffer, account.password)};
    }
    return {true, {}};
}

}  // namespace qv
