#pragma once

// A mail service that keeps what it is asked to send and answers as the test says: at once, or when
// the test lets the held answers go. Connected to a terminal for its own lifetime.

#include <QString>
#include <functional>
#include <vector>

#include "model/services.h"
#include "model/terminal.h"
#include "platform/mail_message.h"

namespace qv::test {

class RecordingMailSender final : public MailSender {
  public:
    struct Sent {
        MailAccount account;
        MailMessage message;
    };

    explicit RecordingMailSender(Terminal& terminal) : terminal_(terminal) {
        terminal_.services.Connect(static_cast<MailSender*>(this));
    }
    ~RecordingMailSender() override { terminal_.services.Connect(static_cast<MailSender*>(nullptr)); }
    RecordingMailSender(const RecordingMailSender&) = delete;
    RecordingMailSender& operator=(const RecordingMailSender&) = delete;

    std::vector<Sent> sent;
    MailResult answer{true, {}};  // what every send ends with
    bool holdAnswers = false;     // keep the ends until AnswerHeld()

    void Send(const MailAccount& account, const MailMessage& message,
              std::function<void(const MailResult&)> done) override {
        sent.push_back({account, message});
        if (holdAnswers) {
            held_.push_back(std::move(done));
        } else if (done) {
            done(answer);
        }
    }
    void AnswerHeld() {
        for (auto& done : std::exchange(held_, {})) {
            if (done) {
                done(answer);
            }
        }
    }

  private:
    Terminal& terminal_;
    std::vector<std::function<void(const MailResult&)>> held_;
};

}  // namespace qv::test
