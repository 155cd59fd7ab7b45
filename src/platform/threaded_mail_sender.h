#pragma once

// The terminal's mail service: each mail is sent on a worker thread of its own pool, one after the
// other, and its end is told on the thread that asked for it, so a slow or silent mail server never
// holds up the window.

#include <QObject>
#include <QString>
#include <QThreadPool>
#include <atomic>

#include "model/services.h"

namespace qv {

class ThreadedMailSender final : public MailSender {
  public:
    // `caFile`: the certificates servers are checked against when the account names none; empty
    // for the system's store.
    explicit ThreadedMailSender(QString caFile = {});
    // Ends the mail being sent as a failure and waits for it; the ends not yet told are dropped.
    ~ThreadedMailSender() override;
    ThreadedMailSender(const ThreadedMailSender&) = delete;
    ThreadedMailSender& operator=(const ThreadedMailSender&) = delete;

    // The certificate file for the mails sent from now on.
    void SetCaFile(const QString& caFile) { caFile_ = caFile; }

    void Send(const MailAccount& account, const MailMessage& message,
              std::function<void(const MailResult&)> done) override;

  private:
    QString caFile_;
    std::atomic_bool stopping_{false};
    QObject replies_;  // lives on the creating thread: the ends are told through it
    QThreadPool pool_;
};

}  // namespace qv
