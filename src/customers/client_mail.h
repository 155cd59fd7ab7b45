#pragma once

// The program's one way of sending a mail: the account of the mail settings, the line every mail
// ends with, and the warning when a mail does not go out.

#include <QString>
#include <functional>

#include "platform/mail_message.h"

namespace qv {

class Terminal;
struct Settings;

// Whether login, password, return address and server are all set.
bool MailSettingsFilled(const Settings& settings);

// The account of the mail settings (`Edit_PNHost`, `SpinEdit_PNPort`, `Edit_PNLogin`,
// `PasswordEdit_PNParol`, `Edit_PNEmail`); the sender's name is the establishment's.
MailAccount MailAccountOf(const Settings& settings);

// The body followed by two blank-looking lines and the note that the mail was made and sent
// automatically and needs no answer.
QString WithAutomaticMailFooter(const Terminal& terminal, const QString& body);

// Whether the mail went out.
using MailDone = std::function<void(bool sent)>;

// Sends a mail to the trimmed recipient through the terminal's mail service. A recipient of 5
// characters or fewer is not tried: `done` hears false and nothing is shown. Any other failure is
// shown once as the warning that there is no internet or the mail settings are wrong, then `done`
// hears false. With `automaticFooter` the body gets WithAutomaticMailFooter.
void SendMail(Terminal& terminal, const MailAccount& account, MailMessage message, MailDone done = {},
              bool automaticFooter = true);
// The same from the account of the terminal's settings as they are now.
void SendMail(Terminal& terminal, MailMessage message, MailDone done = {}, bool automaticFooter = true);

}  // namespace qv
