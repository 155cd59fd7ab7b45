#include "cashdesk/cash_day_reports.h"

#include <algorithm>

#include "cashdesk/cash_day_record.h"
#include "cashdesk/report_output.h"
#include "cashdesk/report_period.h"
#include "checks/check_templates.h"
#include "checks/guest_check_fill.h"
#include "i18n/message_lines.h"
#include "model/clock.h"
#include "model/date_time.h"
#include "model/money.h"
#include "model/terminal.h"
#include "model/user_prompts.h"
#include "report/html_elements.h"
#include "report/template_expansion.h"

namespace qv {

namespace {

constexpr Real kCent = 0.01;
const QString kMainDataSet = QStringLiteral("frxUserDataSet");

// An amount shown only when it is at least a cent.
QString MoneyFromCent(const Settings& settings, Real x) {
    return x >= kCent ? ReportMoney(settings, x) : QString();
}

QString DateTimeText(TDateTime value) {
    return ToQDateTime(value).toString(QStringLiteral("dd.MM.yyyy hh:mm"));
}

// The cash days closed with a cash date in the period the person chose.
std::vector<const AListZDen*> DaysInPeriod(const Terminal& terminal) {
    return terminal.services.ledger().ClosedDays(terminal, terminal.cash.ChosenPeriod());
}

// The cash a closed day took in its orders: what the drawer received less what was deposited,
// plus what was withdrawn.
Real CashTaken(const Settings& settings, const AListZDen& day) {
    return RoundMoney(settings, day.Nalich - day.VnesenDn + day.IzyatDn);
}

// The report period taken to the closed days it names: a from-date that is a day's cash date
// reaches back to the day's start, a to-date that is one reaches on to its closing. The mapping
// only widens the period, so a day whose start or closing lies on another date than its cash date
// still stays inside it. An unset end becomes a day back from now or now, a period that does not
// run forward becomes the last day up to now, and the period then starts at midnight.
void MapPeriodToCashDays(Terminal& terminal) {
    CashState& cash = terminal.cash;
    const TDateTime now = CurrentTime(terminal);
    const TDateTime fromDate = DatePart(cash.ReportPeriodFrom);
    const TDateTime toDate = DatePart(cash.ReportPeriodTo);
    TDateTime from = cash.ReportPeriodFrom;
    TDateTime to = cash.ReportPeriodTo;
    SalesLedger& ledger = terminal.services.ledger();
    for (const AListZDen* day : ledger.ClosedDays(terminal, ReportPeriod{fromDate, fromDate})) {
        from = std::min(from, day->VremNach);
    }
    for (const AListZDen* day : ledger.ClosedDays(terminal, ReportPeriod{toDate, toDate})) {
        to = std::max(to, day->VremZkr);
    }
    if (from < 1) {
        from = now - 1;
    }
    if (to < 1) {
        to = now;
    }
    if (from >= to) {
        from = now - 1;
        to = now;
    }
    cash.ReportPeriodFrom = DatePart(from);
    cash.ReportPeriodTo = to;
}

// The dish count of a history record as the order listings show it: its lines, or its quantity
// total; none is shown as empty.
QString DishCountText(const Settings& settings, const AListKas& record) {
    const Real count =
        settings.CheckBox_NeSumBlDoZk ? static_cast<Real>(record.PLStol->size()) : record.KolBl;
    const QString text = QuantityText(count, QLatin1Char('.'));
    return text == u"0" ? QString() : text;
}

QString TableNumberText(const AListKas& record) {
    return record.NStol >= 0 ? QString::number(record.NStol + 1) : QString();
}

// Totals of the paid orders of a report.
struct PaidTotals {
    Real sum = 0;
    Real cash = 0;
    Real advance = 0;
};

void SetOrderTotals(const Settings& settings, const PaidTotals& totals, CashReport& report) {
    report.Set(QStringLiteral("summ"), ReportMoney(settings, totals.sum));
    report.Set(QStringLiteral("av"), ReportMoney(settings, totals.advance));
    report.Set(QStringLiteral("nn"), ReportMoney(settings, totals.cash));
    report.Set(QStringLiteral("bn"), ReportMoney(settings, RoundMoney(settings, totals.sum - totals.cash)));
}

// The history records of one closed day as the detail rows of "Среднее", each carrying its day.
// A movement shows what it did in place of the staff name and counts in no total.
int AddDayRecords(const Terminal& terminal, const AListZDen& day, const QStringList& dayFields,
                  ReportTable& rows, PaidTotals& totals) {
    const Settings& s = terminal.settings;
    int number = 0;
    for (const AListKas* record :
         terminal.services.ledger().DrawerHistory(terminal, {day.VremNach, day.VremZkr})) {
        ++number;
        QStringList row = dayFields;
        row << QString::number(number) << DateTimeText(record->Dat);
        if (IsHistoryOrder(*record)) {
            row << TableNumberText(*record) << QString::number(record->NChek) << DishCountText(s, *record)
                << ReportMoney(s, record->Sum_Itg)
                << (record->Nalich > kCent ? ReportMoney(s, record->Nalich) : QString())
                << record->Naim_OB.trimmed();
            totals.sum = RoundMoney(s, totals.sum + record->Sum_Itg);
            totals.cash = RoundMoney(s, totals.cash + record->Nalich);
            totals.advance = RoundMoney(s, totals.advance + record->Avans);
        } else {
            const int what = record->Nalich > 0 ? kMsgCashDeposit : kMsgCashWithdrawal;
            row << QString() << QString() << QString() << ReportMoney(s, record->Sum_Itg)
                << ReportMoney(s, record->Nalich) << terminal.Message(what);
        }
        rows.Add(row);
    }
    return number;
}

// The order a paid check of the history was, as its guest's check shows it: the stored figures,
// the charge as it was paid, and copies of the lines.
AListStol OrderOfHistoryCheck(const AListKas& entry) {
    AListStol order;
    order.DAT_SOZD = entry.Dat;
    order.DAT_IZM = entry.Dat;
    order.ID_OB = entry.ID_OB;
    order.Naim_OB = entry.Naim_OB;
    order.Otvets = entry.Otvets;
    order.NChek = entry.NChek;
    order.Skidka = entry.Skidka;
    order.Obsluz = entry.Obsluz;
    order.IzmObsl = true;
    order.Avans = entry.Avans;
    order.Nalich = entry.Nalich;
    order.Sdacha = entry.Sdacha;
    order.Klient = entry.Klient;
    order.Kod = entry.Kod;
    order.ID_Dost = entry.ID_Dost;
    for (const auto& line : *entry.PLStol) {
        order.PLStol.push_back(std::make_unique<AListStolB>(*line));
    }
    return order;
}

// The content of an expanded template's body, kept in a block with the body's own style so that
// its font still applies among other content.
QString BodyOfExpansion(const QString& html) {
    const qsizetype bodyStart = html.indexOf(QStringLiteral("<body"), 0, Qt::CaseInsensitive);
    const std::optional<HtmlElement> body = bodyStart >= 0 ? ElementAt(html, bodyStart) : std::nullopt;
    if (!body) {
        return html;
    }
    const QString style = body->Attribute(QStringLiteral("style")).toHtmlEscaped();
    return QStringLiteral("<div style=\"%1\">").arg(style) +
           html.mid(body->startTagEnd, body->contentEnd - body->startTagEnd) + QStringLiteral("</div>");
}

// The checks put into the report where its template marks their place (an element with
// "data-checks"); a template without the mark has them at the end of its body.
QString WithChecks(QString frame, const QString& checks) {
    if (const std::optional<HtmlElement> place =
            FindElementWithAttribute(frame, QStringLiteral("data-checks"), 0)) {
        frame.replace(place->startTagEnd, place->contentEnd - place->startTagEnd, checks);
        return frame;
    }
    const qsizetype bodyEnd = frame.lastIndexOf(QStringLiteral("</body>"), -1, Qt::CaseInsensitive);
    frame.insert(bodyEnd >= 0 ? bodyEnd : frame.size(), checks);
    return frame;
}

// Whether the template has an element of this id.
bool HasElement(const QString& html, const QString& id) {
    qsizetype from = 0;
    while (const std::optional<HtmlElement> element =
               FindElementWithAttribute(html, QStringLiteral("id"), from)) {
        if (element->Attribute(QStringLiteral("id")) == id) {
            return true;
        }
        from = element->startTagEnd;
    }
    return false;
}

// The guest's check of one history check, laid out by the hall check's template.
QString HistoryCheckHtml(Terminal& terminal, const ReportTemplate& checkTemplate, const AListKas& entry,
                         const AListStol& order) {
    const Settings& s = terminal.settings;
    GuestCheckRequest request;
    const bool tableKnown =
        entry.NStol >= 0 && entry.NStol < static_cast<Integer>(terminal.hall.TableList.size());
    request.tableIndex = tableKnown ? entry.NStol : 0;
    request.force = true;
    request.forListing = true;
    request.listingTable = entry.NStol >= 0 ? entry.NStol + 1 : 0;
    request.currencyUnit = s.CurrencyName;
    request.closingLine = s.CheckFooterText;
    ReportData data;
    FillGuestCheck(terminal, order, request, data);
    // The check's lines are read from the terminal's print lines: expanded before the next check
    // fills them again.
    return BodyOfExpansion(ExpandTemplate(checkTemplate, data));
}

}  // namespace

std::optional<CashReport> BuildShortCashReport(Terminal& terminal) {
    MapPeriodToCashDays(terminal);
    const Settings& s = terminal.settings;
    CashReport report;
    report.templateName = QStringLiteral("frxReport_KratKas");
    report.title = terminal.Message(kMsgShortCashReport);
    ReportTable& rows = report.AddTable(kMainDataSet, {"Np", "KasDen", "Chekov", "SummSkid", "SummObsl",
                                                       "Summa", "Nalich", "Avans", "Zakril"});
    Real sum = 0;
    Real advance = 0;
    Real cash = 0;
    for (const AListZDen* day : DaysInPeriod(terminal)) {
        const Real taken = CashTaken(s, *day);
        rows.Add({QString::number(rows.Count() + 1),
                  CashDateText(day->KasDen) + QStringLiteral(" №") + QString::number(day->Smena),
                  QString::number(day->Chekov), MoneyFromCent(s, day->SummSkid),
                  MoneyFromCent(s, day->SummObsl), ReportMoney(s, day->Summa), MoneyFromCent(s, taken),
                  MoneyFromCent(s, day->Avans), day->Zakril});
        sum = RoundMoney(s, sum + day->Summa);
        advance = RoundMoney(s, advance + day->Avans);
        cash = RoundMoney(s, cash + taken);
    }
    if (rows.Count() == 0) {
        return TellNothingInPeriod(terminal);
    }
    report.Set(QStringLiteral("summ"), ReportMoney(s, sum));
    report.Set(QStringLiteral("av"), ReportMoney(s, advance));
    if (s.CheckBox_IspSposOpl) {
        report.Set(QStringLiteral("nn"), ReportMoney(s, cash));
        report.Set(QStringLiteral("bn"), ReportMoney(s, RoundMoney(s, sum - cash)));
    }
    report.Show(QStringLiteral("Memo_nalnn"), s.CheckBox_IspSposOpl);
    report.Show(QStringLiteral("Memo_beznalbn"), s.CheckBox_IspSposOpl);
    return report;
}

std::optional<CashReport> BuildMediumCashReport(Terminal& terminal) {
    const Settings& s = terminal.settings;
    CashReport report;
    report.templateName = QStringLiteral("frxReport_SrednKas");
    report.title = terminal.Message(kMsgMediumCashReport);
    // One record per history record of a day, grouped by the day ("Den"); a day without records
    // has one record of its own with the record fields empty, so that every day is listed.
    ReportTable& rows = report.AddTable(
        kMainDataSet, {"Den", "Zakril", "KasDen", "Smena", "SummaZkr", "NalichDn", "VremNach", "VremZkr",
                       "Kol", "Np", "Dat", "Stol", "NChek", "KolBl", "Summa", "Nalich", "Rabotn"});
    PaidTotals totals;
    int days = 0;
    for (const AListZDen* day : DaysInPeriod(terminal)) {
        ++days;
        const QStringList dayFields = {QString::number(days),
                                       day->Zakril,
                                       CashDateText(day->KasDen),
                                       QString::number(day->Smena),
                                       ReportMoney(s, day->SummaZkr),
                                       ReportMoney(s, day->Nalich),
                                       DateTimeText(day->VremNach),
                                       DateTimeText(day->VremZkr),
                                       QString()};
        const int firstRow = rows.Count();
        const int count = AddDayRecords(terminal, *day, dayFields, rows, totals);
        if (count == 0) {
            rows.Add(dayFields);
        }
        const int quantityField = rows.FieldIndex(QStringLiteral("Kol"));
        for (int row = firstRow; row < rows.Count(); ++row) {
            rows.rows[static_cast<std::size_t>(row)][quantityField] = QString::number(count);
        }
    }
    if (days == 0) {
        return TellNothingInPeriod(terminal);
    }
    SetOrderTotals(s, totals, report);
    return report;
}

std::optional<CashReport> BuildFullCashReport(Terminal& terminal) {
    const Settings& s = terminal.settings;
    const CashState& cash = terminal.cash;
    // The checks dated strictly inside the period, read where the history keeps them: the history
    // itself stays as it is.
    std::vector<const AListKas*> checks;
    for (const AListKas* record : PaidChecksOf(terminal, cash.ChosenPeriod())) {
        if (record->Dat > cash.ReportPeriodFrom && record->Dat < cash.ReportPeriodTo) {
            checks.push_back(record);
        }
    }
    if (checks.empty()) {
        return TellNothingInPeriod(terminal);
    }
    CashReport report;
    report.templateName = QStringLiteral("frxReport_PolnVivod");
    report.title = terminal.Message(kMsgFullCashReport);
    ReportTable& rows =
        report.AddTable(kMainDataSet, {"Np", "Dat", "Stol", "NChek", "Summa", "Itog", "Skidka"});
    const ClientCheckTemplate checkTemplate = ChooseClientCheckTemplate(terminal, false);
    if (checkTemplate.problem) {
        qWarning("%s", qPrintable(checkTemplate.problem->Text()));
    }
    // The checks are filled through the terminal's print lines; the lines it held are given back.
    OwnedList<AListZakPr> keptPrintLines = std::move(terminal.cash.SalesLineList);
    QString checksHtml;
    Real discount = 0;
    Real service = 0;
    Real advance = 0;
    Real takings = 0;
    Real received = 0;
    for (const AListKas* entry : checks) {
        const AListStol order = OrderOfHistoryCheck(*entry);
        if (!checksHtml.isEmpty()) {
            checksHtml += QStringLiteral("<hr/>");
        }
        checksHtml += HistoryCheckHtml(terminal, checkTemplate.report, *entry, order);
        const OrderSums sums = SumOrderLines(s, order);
        rows.Add({QString::number(rows.Count() + 1), DateTimeText(entry->Dat), TableNumberText(*entry),
                  QString::number(entry->NChek), ReportMoney(s, sums.before), ReportMoney(s, sums.after),
                  ReportMoney(s, sums.discountAmount)});
        discount = RoundMoney(s, discount + sums.discountAmount);
        service = RoundMoney(s, service + entry->Obsluz);
        advance = RoundMoney(s, advance + entry->Avans);
        takings = RoundMoney(s, takings + entry->Sum_Itg);
        received = RoundMoney(s, received + entry->Nalich);
    }
    terminal.cash.SalesLineList = std::move(keptPrintLines);

    report.Set(QStringLiteral("sk"), ReportMoney(s, discount));
    report.Set(QStringLiteral("ob"), ReportMoney(s, service));
    report.Set(QStringLiteral("av"), ReportMoney(s, advance));
    report.Set(QStringLiteral("aa"), ReportMoney(s, takings));
    const ReportTemplate frame = CashReportTemplate(terminal, report.templateName);
    if (HasElement(frame.html, QStringLiteral("Memo_nalnn"))) {
        report.Set(QStringLiteral("nn"), ReportMoney(s, received));
    }
    if (HasElement(frame.html, QStringLiteral("Memo_beznalbn"))) {
        report.Set(QStringLiteral("bn"), ReportMoney(s, RoundMoney(s, takings - received)));
    }
    // The report is laid out here, so its head needs the common variables now.
    SetCommonReportVariables(terminal, report, terminal.cash.ChosenPeriod());
    report.expandedHtml = WithChecks(ExpandTemplate(frame, ToReportData(report)), checksHtml);
    return report;
}

}  // namespace qv
