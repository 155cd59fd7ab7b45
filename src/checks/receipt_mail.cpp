/*
 * Builds the plain-text receipt mailed after payment from a booked cash entry, AListKas, and sends
 * it through SendMail. ComposeReceiptMail writes the head lines, one ReceiptLine per order line,
 * then the sum lines. Each sum line appears only when its amount reaches a cent or its setting is
 * on, and each goes through a money formatter that may add the currency name. The message lines
 * are looked up by number on the terminal.
 */
#include "checks/receipt_mail.h"

#include <QStringList>

#include "customers/client_mail.h"
#include "i18n/message_lines.h"
#include "kitchen/service_check_report.h"
#include "model/date_time.h"
#include "model/money.h"
#include "model/terminal.h"

namespace qv {

namespace {

constexpr Real kCent = 0.01;
constexpr int kTableLine = 59;          // "Столик №"
constexpr int kGuestsLine = 63;         // "клиент"
constexpr int kSumLine = 47;            // "Сумма"
constexpr int kDiscountCardLine = 476;  // "Дисконтная Карта"
constexpr int kAdvanceLine = 1083;      // "Аванс / Бонус"
constexpr int kToPayLine = 1201;        // "К оплате"
constexpr int kCashLine = 855;          // "Наличные"
constexpr int kChangeLine = 976;        // "Сдача"
// Separates a label from its amount.
const QString kTwoBlanks = QStringLiteral("  ");
// Separates the columns of an order line.
const QString kColumn = QStringLiteral("  |  ");

// "Борщ, без сметаны, 300 г  |  2  |  250  |  500".
QString ReceiptLine(const Settings& s, const AListStolB& line) {
    QString text = line.Naim;
    if (!line.Modif.isEmpty()) {
        text += QStringLiteral(", ") + line.Modif;
    }
    // The portion, when set, is written with money formatting.
    if (line.Porc != 0) {
        text += QStringLiteral(", ") + MoneyText(s, line.Porc);
    }
    if (!line.EdIzm.isEmpty()) {
        text += u' ' + line.EdIzm;
    }
    // The line amount is price times quantity as stored, and is rounded only by MoneyText.
    return text + kColumn + QuantityText(line.Kol) + kColumn + MoneyText(s, line.Cena) + kColumn +
           MoneyText(s, line.Cena * line.Kol);
}

// The service charge as a percent of the sum it was taken of: the lines at their prices or after
// the discount, by the base setting; "0" when that sum is nothing.
QString ServicePercentText(const Settings& s, const AListKas& entry) {
    // A nonzero Radio_MetdRashObs1 takes Summa as the base; otherwise the base is the total less
    // the charge. Example: base 1000 and charge 100 give "10".
    const Real base = s.Radio_MetdRashObs1 != 0 ? entry.Summa : RoundMoney(s, entry.Sum_Itg - entry.Obsluz);
    // A base below a cent gives "0", so the division never runs on a zero or near-zero base.
    return base >= kCent ? MoneyText(s, RoundMoney(s, entry.Obsluz / base * 100)) : QStringLiteral("0");
}

}  // namespace

MailMessage ComposeReceiptMail(const Terminal& terminal, const AListKas& entry, Real cardBalance,
                               const QString& email) {
    const Settings& s = terminal.settings;
    // The currency name is added only when the setting is on and the name is not empty.
    const QString suffix = s.CheckBox_Dob_DE && !s.CurrencyName.isEmpty() ? u' ' + s.CurrencyName : QString();
    // Appends the suffix to every amount built through this lambda.
    const auto money = [&](Real x) { return MoneyText(s, x) + suffix; };
    const QString checkNumber = terminal.Message(kMsgBillTitle) + u' ' + QString::number(entry.NChek);

    QStringList lines;
    lines << s.Edit_Name_Zavd;
    // The stored table number is shown one higher.
    QString table = terminal.Message(kTableLine) + u' ' + QString::number(entry.NStol + 1);
    // Guests are shown only when the setting is on and the count is positive.
    if (s.CheckBox_Klient && entry.Klient > 0) {
        table += QStringLiteral(" - ") + terminal.Message(kGuestsLine) + u' ' + QString::number(entry.Klient);
    }
    lines << table << checkNumber;
    const QDateTime paid = ToQDateTime(entry.Dat);
    // Time as hh:mm, then the date in the terminal's print format.
    lines << paid.toString(QStringLiteral("hh:mm")) + kTwoBlanks + PrintDateText(terminal, paid.date());
    lines << QString();
    for (const auto& line : *entry.PLStol) {
        lines << ReceiptLine(s, *line);
    }
    lines << QString();
    lines << terminal.Message(kSumLine) + kTwoBlanks + money(entry.Summa);
    if (!entry.Kod.isEmpty()) {
        lines << terminal.Message(kDiscountCardLine) + kTwoBlanks + entry.Kod;
    }
    // Needs both a discount amount of a cent or more and a nonzero percent.
    if (entry.SumSkid >= kCent && entry.Skidka != 0) {
        lines << terminal.Message(kMsgDiscount) + QStringLiteral(" (") + QString::number(entry.Skidka) +
                     QStringLiteral("%) ") + money(entry.SumSkid);
    }
    if (s.CheckBox_NadbObsluz && entry.Obsluz >= kCent) {
        lines << terminal.Message(kMsgService) + QStringLiteral(" (") + ServicePercentText(s, entry) +
                     QStringLiteral("%) ") + money(entry.Obsluz);
    }
    // Shown when the order used an advance or the card still holds one. The suffix follows the
    // card balance in parentheses, once for both amounts.
    if (cardBalance >= kCent || entry.Avans >= kCent) {
        lines << terminal.Message(kAdvanceLine) + kTwoBlanks + MoneyText(s, entry.Avans) +
                     QStringLiteral(" (") + MoneyText(s, cardBalance) + u')' + suffix;
    }
    // The amount paid is the total less the advance; example: 1100 - 200 = 900.
    lines << terminal.Message(kToPayLine) + kTwoBlanks + money(RoundMoney(s, entry.Sum_Itg - entry.Avans));
    // Cash and change lines are omitted below one cent.
    if (entry.Nalich >= kCent) {
        lines << terminal.Message(kCashLine) + kTwoBlanks + money(entry.Nalich);
    }
    if (entry.Sdacha >= kCent) {
        lines << terminal.Message(kChangeLine) + kTwoBlanks + money(entry.Sdacha);
    }
    lines << s.CheckFooterText;

    MailMessage message;
    message.to = email;
    message.subject = s.Edit_Name_Zavd + QStringLiteral(" - ") + checkNumber;
    // Lines are joined with a newline; this includes an empty footer text.
    message.body = lines.join(u'\n');
    return message;
}

void MailReceipt(Terminal& terminal, const AListKas& entry, Real cardBalance, const QString& email) {
    // Composes, then hands the message to the terminal's mail sender.
    SendMail(terminal, ComposeReceiptMail(terminal, entry, cardBalance, email));
}

}  // namespace qv
