/*
 * Sends mail through the terminal's mail service with the account taken from the mail settings.
 * The recipient is trimmed and checked first, and the body may get the automatic-mail footer. The
 * service's callback turns a failed send into a warning and then tells `done`. The second SendMail
 * only builds the account from the terminal's current settings and forwards to the first.
 */
#include "customers/client_mail.h"

#include "i18n/message_lines.h"
#include "model/services.h"
#include "model/terminal.h"

namespace qv {

bool MailSettingsFilled(const Settings& settings) {
    // The port and the sender's name are not checked here; only these four texts must be
    // non-empty.
    return !settings.Edit_PNLogin.isEmpty() && !settings.PasswordEdit_PNParol.isEmpty() &&
           !settings.Edit_PNEmail.isEmpty() && !settings.Edit_PNHost.isEmpty();
}

MailAccount MailAccountOf(const Settings& settings) {
    MailAccount account;
    account.host = settings.Edit_PNHost.trimmed();
    account.port = settings.SpinEdit_PNPort;
    account.login = settings.Edit_PNLogin;
    account.password = settings.PasswordEdit_PNParol;
    account.sender = settings.Edit_PNEmail.trimmed();
    account.senderName = settings.Edit_Name_Zavd;
    return account;
}

QString WithAutomaticMailFooter(const Terminal& terminal, const QString& body) {
    return body + QStringLiteral("\n \n \n") + terminal.Message(kMsgAutomaticMail) + QStringLiteral("\n ");
}

void SendMail(Terminal& terminal, const MailAccount& account, MailMessage message, MailDone done,
              bool automaticFooter) {
    // The trimmed address is both the one checked for length and the one the service receives.
    message.to = TrimmedRecipient(message.to);
    if (!RecipientLongEnough(message.to)) {
        if (done) {
            done(false);
        }
        return;
    }
    if (automaticFooter) {
        message.body = WithAutomaticMailFooter(terminal, message.body);
    }
    // The callback holds the terminal by reference, so the terminal must outlive the send; `done`
    // is copied into it.
    terminal.services.mail().Send(account, message, [&terminal, done](const MailResult& result) {
        if (!result.sent) {
            qWarning("Mail not sent: %s", qPrintable(result.error));
            ShowWarning(terminal, terminal.Message(kMsgNoMailConnection));
        }
        if (done) {
            done(result.sent);
        }
    });
}

void SendMail(Terminal& terminal, MailMessage message, MailDone done, bool automaticFooter) {
    SendMail(terminal, MailAccountOf(terminal.settings), std::move(message), std::move(done),
             automaticFooter);
}

}  // namespace qv
