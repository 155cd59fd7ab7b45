#pragma once

// Sends one mail over SMTP, always encrypted: STARTTLS on every port but 465, where the connection
// is TLS from its start. The server's certificate and host name are checked, against the account's
// certificate file or the system's store, and a server that cannot prove itself gets nothing. The
// password goes to the server only: it is never logged and never part of an error text.

#include <atomic>

#include "platform/mail_message.h"

namespace qv {

// Sends the message and waits for the server's answer; blocks, so it runs away from the window's
// thread. Nothing is tried when the message is refused (MailRefusal) or the recipient is too short.
// Setting `*stop` from another thread ends a send under way as a failure.
MailResult SendMailNow(const MailAccount& account, const MailMessage& message,
                       const std::atomic_bool* stop = nullptr);

}  // namespace qv
