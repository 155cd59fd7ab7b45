#pragma once

// The closing report of a cash day mailed to the owner, with its spreadsheet attached.

#include <QString>

#include "platform/mail_message.h"

namespace qv {

class Terminal;
struct AListZDen;

// Subject "Закрытие кассового дня 15.03.2023 - 1"; the body repeats it, names who closed and gives
// the takings; the spreadsheet's bytes are attached under its file name.
MailMessage ComposeClosingMail(const Terminal& terminal, const AListZDen& day,
                               const QString& spreadsheetPath);

// With the mailing switched on and an address of at least 6 characters, sends the report from the
// mail account of the settings, off the hall's thread, and writes whether it went out into the
// action log. False when nothing was sent off (switched off, no address, no readable file).
bool MailClosingReport(Terminal& terminal, const AListZDen& day, const QString& spreadsheetPath);

}  // namespace qv
