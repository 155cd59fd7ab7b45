/*
 * Sends mails on a pool of one thread, so they go out one at a time in the order asked. Each
 * result reaches `done` through a queued call on `replies_`, which belongs to the thread that
 * built the sender.
 */
#include "platform/threaded_mail_sender.h"

#include "platform/mail_sender.h"

namespace qv {

ThreadedMailSender::ThreadedMailSender(QString caFile) : caFile_(std::move(caFile)) {
    pool_.setMaxThreadCount(1);
}

// stopping_ is handed to SendMailNow, clear drops the mails not yet started, and waitForDone waits
// for the one running.
ThreadedMailSender::~ThreadedMailSender() {
    stopping_ = true;
    pool_.clear();
    pool_.waitForDone();
}

void ThreadedMailSender::Send(const MailAccount& account, const MailMessage& message,
                              std::function<void(const MailResult&)> done) {
    MailAccount withCertificates = account;
    // The account's own certificate file wins; caFile_ only fills an empty one.
    if (withCertificates.caFile.isEmpty()) {
        withCertificates.caFile = caFile_;
    }
    pool_.start([this, withCertificates, message, done = std::move(done)] {
        const MailResult result = SendMailNow(withCertificates, message, &stopping_);
        if (done) {
            QMetaObject::invokeMethod(
                &replies_, [done, result] { done(result); }, Qt::QueuedConnection);
        }
    });
}

}  // namespace qv
