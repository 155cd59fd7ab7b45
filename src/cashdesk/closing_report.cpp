#include "cashdesk/closing_report.h"

#include "cashdesk/long_date.h"
#include "i18n/message_lines.h"
#include "model/date_time.h"
#include "model/money.h"
#include "model/terminal.h"

namespace qv {

namespace {

// Day numbers above this are real dates; below it a start was never set.
constexpr TDateTime kRealDate = 40000;

QString TimeAndLongDate(const Terminal& terminal, TDateTime when) {
    return ToQTime(when).toString(QStringLiteral("hh:mm")) + QStringLiteral("  ") +
           LongDateText(terminal, when);
}

}  // namespace

QString ClosingPeriodText(const Terminal& terminal, const AListZDen& day) {
    QString text;
    if (day.VremNach > kRealDate) {
        text = TimeAndLongDate(terminal, day.VremNach) + QStringLiteral(" - ");
    }
    return text + TimeAndLongDate(terminal, day.VremZkr);
}

void SetClosingReportVariables(const Terminal& terminal, const AListZDen& day, CashReport& report) {
    const auto money = [&terminal](Real amount) {
        return MoneyText(terminal.settings, amount, QLatin1Char('.'));
    };
    report.Set(QStringLiteral("KassDen"), terminal.Message(kMsgCashDay) + QStringLiteral(": ") +
                                              ToQDate(day.KasDen).toString(QStringLiteral("dd.MM.yyyy")));
    report.Set(QStringLiteral("KassSmena"), QString::number(day.Smena));
    report.Set(QStringLiteral("DatZ"), ClosingPeriodText(terminal, day));
    const std::pair<const char*, Integer> counts[] = {
        {"Chekov", day.Chekov},       {"Gostey", day.Gostey},      {"ChekSkid", day.ChekSkid},
        {"GostSkid", day.GostSkid},   {"ChekObsl", day.ChekObsl},  {"GostObsl", day.GostObsl},
        {"ChekVnesen", day.ChekVnes}, {"ChekIzyat", day.ChekIzyt},
    };
    for (const auto& [name, count] : counts) {
        report.Set(QString::fromLatin1(name), QString::number(count));
    }
    const std::pair<const char*, Real> sums[] = {
        {"Summa", day.Summa},       {"SummSkid", day.SummSkid},
        {"SummObsl", day.SummObsl}, {"SummVnesen", day.VnesenDn},
        {"SummIzyat", day.IzyatDn}, {"ZakKsSum", day.SummaZkr},
        {"ZakKsSumnn", day.Nalich}, {"ZakKsSumbn", RoundMoney(terminal.settings, day.SummaZkr - day.Nalich)},
        {"ZakKsSumAB", day.Avans},
    };
    for (const auto& [name, sum] : sums) {
        report.Set(QString::fromLatin1(name), money(sum));
    }
    report.Set(QStringLiteral("ZakKs"), day.Zakril);
}

}  // namespace qv
