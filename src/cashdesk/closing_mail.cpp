/*
 * Builds the mail that carries a closed cash day's spreadsheet and hands it to the mail service.
 * ComposeClosingMail fills in the address, subject, body and attachment. MailClosingReport first
 * checks the settings and the file, then sends the mail and writes the outcome to the action log
 * from the send's callback.
 */
#include "cashdesk/closing_mail.h"

#include <QFile>
#include <QFileInfo>

#include "cashdesk/closing_output.h"
#include "customers/client_mail.h"
#include "files/action_log_codes.h"
#include "i18n/message_lines.h"
#include "model/date_time.h"
#include "model/money.h"
#include "model/services.h"
#include "model/startup_rules.h"
#include "model/terminal.h"

namespace qv {

namespace {

// After trimming, an address shorter than this counts as no address.
constexpr int kShortestAddress = 6;
// The MIME type of an .xlsx workbook, given to the attachment.
const QString kWorkbookType =
    QStringLiteral("application/vnd.openxmlformats-officedocument.spreadsheetml.sheet");

QString TakingsText(const Terminal& terminal, const AListZDen& day) {
    const Settings& s = terminal.settings;
    QString text = MoneyText(s, day.Summa);
    // The currency name follows the amount only when this setting is on.
    if (s.CheckBox_Dob_DE) {
        text += u' ' + s.CurrencyName;
    }
    return text;
}

}  // namespace

MailMessage ComposeClosingMail(const Terminal& terminal, const AListZDen& day,
                               const QString& spreadsheetPath) {
    MailMessage message;
    message.to = terminal.settings.Edit_OtchMail.trimmed();
    // The subject starts as the workbook's own name.
    message.subject =
        ClosingReportFileName(terminal, day, false) + QStringLiteral(" - ") + QString::number(day.Smena);
    message.body = message.subject + QStringLiteral("\n\n") + terminal.Message(kMsgClosedBy) + u' ' +
                   day.Zakril + QStringLiteral("\n\n") + TakingsText(terminal, day);
    // If the file cannot be opened, the message has no attachment, and MailClosingReport treats
    // that as a failure.
    QFile file(spreadsheetPath);
    if (file.open(QIODevice::ReadOnly)) {
        message.attachments.push_back(
            MailAttachment{QFileInfo(spreadsheetPath).fileName(), file.readAll(), kWorkbookType});
    }
    return message;
}

bool MailClosingReport(Terminal& terminal, const AListZDen& day, const QString& spreadsheetPath) {
    const Settings& s = terminal.settings;
    if (!s.CheckBox_OtprOtchMail || s.Edit_OtchMail.trimmed().size() < kShortestAddress ||
        !QFileInfo(spreadsheetPath).isFile()) {
        return false;
    }
    MailMessage message = ComposeClosingMail(terminal, day, spreadsheetPath);
    // The file passed the isFile check but may still fail to open. Without an attachment nothing
    // is sent.
    if (message.attachments.empty()) {
        qWarning("The closing report %s cannot be read for the mail", qPrintable(spreadsheetPath));
        return false;
    }
    MailAccount account = MailAccountOf(s);
    account.senderName = QString::fromLatin1(kApplicationTitle);
    const QString amount = TakingsText(terminal, day);
    // The callback holds the terminal by reference and the amount text by value, so the terminal
    // must outlive the send. The amount is computed now, not when the send ends.
    SendMail(
        terminal, account, std::move(message),
        [&terminal, amount](bool sent) {
            LogAction(terminal, sent ? kLogDayClosingMailSent : kLogDayClosingMailFailed, kLogObjectNone, 0,
                      amount);
        },
        false);
    // True means the mail was handed off, not that it was delivered. Delivery shows only in the
    // action log entry.
    return true;
}

}  // namespace qv
