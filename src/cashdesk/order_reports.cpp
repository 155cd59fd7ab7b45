/*
 * Builds the cash-closing reports as CashReport data for the report templates: named tables of
 * text rows plus named variables. Each builder gathers records of the chosen period and, except
 * the hourly report, returns TellNothingInPeriod's result when nothing qualifies. The orders-by,
 * hourly and card reports share frxReport_Obs through FillOrderGroups, and all but the card report
 * add a diagram with AddDiagram. The all-orders and delivery reports close with PaymentTotals. The
 * staff report adds up the StaffSums from SumByStaff. Running money sums go through RoundMoney on
 * each addition and become text through ReportMoney.
 */
#include "cashdesk/order_reports.h"

#include <algorithm>
#include <array>

#include "cashdesk/order_report_groups.h"
#include "cashdesk/report_output.h"
#include "cashdesk/report_period.h"
#include "cashdesk/staff_sums.h"
#include "i18n/message_lines.h"
#include "model/date_time.h"
#include "model/money.h"
#include "model/terminal.h"

namespace qv {

namespace {

// Data set names the templates bind their tables to. kMainSet is used by several reports.
const QString kMainSet = QStringLiteral("frxUserDataSet");
const QString kDiagramSet = QStringLiteral("frxUserDataSet_Diagr");
const QString kStaffSet = QStringLiteral("frxUserDataSet_Rabotn");

// The named part of frxReport_Obs that holds the diagram, and the one of the totals of the payment
// methods ("nn", "bn").
const QString kDiagramElement = QStringLiteral("Diagram");
const QString kPaymentMethodsElement = QStringLiteral("PaymentMethods");

// Message lines carry padding, so every caption is trimmed before use.
QString Text(const Terminal& terminal, int line) {
    return terminal.Message(line).trimmed();
}

// Every report sets the "Nk_Itogo" caption, which all the templates use for their total line.
CashReport NewReport(const Terminal& terminal, const char* templateName, const QString& title) {
    CashReport report;
    report.templateName = QString::fromLatin1(templateName);
    report.title = title;
    report.Set(QStringLiteral("Nk_Itogo"), Text(terminal, kMsgTotal));
    return report;
}

// The history records of the report period (checks and cash movements), in the history's order.
std::vector<const AListKas*> RecordsInPeriod(const Terminal& terminal) {
    // Fetched from the ledger for the dialog's chosen period, checks and cash movements together.
    return terminal.services.ledger().DrawerHistory(terminal, terminal.cash.ChosenPeriod());
}

// The takings, the advances and, with payment methods, cash and cashless ("summ", "av", "nn", "bn").
struct PaymentTotals {
    Real sum = 0;
    Real advance = 0;
    Real cash = 0;

    // Only the cash part is summed; the cashless part is derived later as the sum less the cash.
    void Add(const Settings& settings, const AListKas& record) {
        sum = RoundMoney(settings, sum + record.Sum_Itg);
        advance = RoundMoney(settings, advance + record.Avans);
        cash = RoundMoney(settings, cash + record.Nalich);
    }

    void SetVariables(const Terminal& terminal, CashReport& report) const {
        report.Set(QStringLiteral("summ"), ReportMoney(terminal.settings, sum));
        report.Set(QStringLiteral("av"), ReportMoney(terminal.settings, advance));
        const bool methods = terminal.settings.CheckBox_IspSposOpl;
        // Tells the template whether to show the payment-method element. "nn" and "bn" are set
        // only when it is shown.
        report.shown.insert(kPaymentMethodsElement, methods);
        if (methods) {
            report.Set(QStringLiteral("nn"), ReportMoney(terminal.settings, cash));
            // Cashless is what remains of the takings: a sum of 1500 with 900 in cash gives 600.
            report.Set(QStringLiteral("bn"),
                       ReportMoney(terminal.settings, RoundMoney(terminal.settings, sum - cash)));
        }
    }
};

// The dishes of a record: its lines when dishes added later are kept apart, else its quantity.
// A cash movement has none.
QString DishCountText(const Terminal& terminal, const AListKas& record) {
    if (!IsHistoryOrder(record)) {
        return {};
    }
    // With the setting on and lines present, the cell shows the number of lines rather than the
    // summed quantity. For example, 3 lines of 2 dishes each show 3, not 6.
    const Real count = terminal.settings.CheckBox_NeSumBlDoZk && record.PLStol
                           ? static_cast<Real>(record.PLStol->size())
                           : record.KolBl;
    const QString text = ReportQuantity(count);
    // A zero count shows as an empty cell.
    return text == QStringLiteral("0") ? QString() : text;
}

// The rows and totals of frxReport_Obs. `countOrders`: the quantity column counts the orders of a
// row instead of their dishes.
void FillOrderGroups(const Terminal& terminal, CashReport& report, const std::vector<OrderGroup>& groups,
                     bool countOrders) {
    // Column names follow frxReport_Obs; each row below supplies six values in this order.
    ReportTable& rows = report.AddTable(
        kMainSet, {QStringLiteral("ID"), QStringLiteral("PokV"), QStringLiteral("Cena"),
                   QStringLiteral("Kol"), QStringLiteral("Obsluz"), QStringLiteral("Skidka")});
    OrderGroupSums total;
    int number = 0;
    for (const OrderGroup& group : groups) {
        // Each row shows either its order count or its dish quantity, never both.
        const Real quantity = countOrders ? group.sums.orders : group.sums.dishes;
        rows.Add({QString::number(++number), group.label, ReportMoney(terminal.settings, group.sums.sum),
                  ReportQuantity(quantity), ReportMoney(terminal.settings, group.sums.service),
                  ReportMoney(terminal.settings, group.sums.discount)});
        // The totals are built from the row sums, so they match the rounded rows shown.
        total.Add(terminal.settings, group.sums);
    }
    report.Set(QStringLiteral("aa"), ReportMoney(terminal.settings, total.sum));
    report.Set(QStringLiteral("kol"), ReportQuantity(countOrders ? total.orders : total.dishes));
    report.Set(QStringLiteral("ob"), ReportMoney(terminal.settings, total.service));
    report.Set(QStringLiteral("sk"), ReportMoney(terminal.settings, total.discount));
    // The quantity heading is chosen to match what the column counts.
    report.Set(QStringLiteral("Nk_kb"), Text(terminal, countOrders ? kMsgOrderCount : kMsgDishCount));
}

// The diagram of frxReport_Obs: a bar per row, as high as the row's sum.
void AddDiagram(const Terminal& terminal, CashReport& report, const std::vector<OrderGroup>& groups) {
    // One bar per row, labelled with its short chart label and as high as the row's sum.
    ReportTable& diagram = report.AddTable(kDiagramSet, {QStringLiteral("PokV"), QStringLiteral("Cena")});
    for (const OrderGroup& group : groups) {
        diagram.Add({group.chartLabel, ReportMoney(terminal.settings, group.sums.sum)});
    }
}

// Hours and weekdays always return all their rows, so emptiness is judged by the order counts, not
// by the number of rows.
bool AnyOrders(const std::vector<OrderGroup>& groups) {
    return std::any_of(groups.begin(), groups.end(), [](const OrderGroup& g) { return g.sums.orders > 0; });
}

// Picks the grouping word for the report title; anything unlisted reads as days.
int GroupingWordLine(int grouping) {
    switch (grouping) {
        case kGroupByWeeks:
            return kMsgByWeeks;
        case kGroupByMonths:
            return kMsgByMonths;
        case kGroupByCashDays:
            return kMsgByCashDays;
        case kGroupByHours:
            return kMsgByHours;
        case kGroupByWeekdays:
            return kMsgByWeekdays;
        default:
            return kMsgByDays;
    }
}

// One delivery client's line of "Доставка".
struct DeliveryClientSums {
    QString phone;
    QString name;
    QString address;
    int deliveries = 0;
    Real sum = 0;
    // Time of the client's most recent delivery, shown in the "PoslDost" column.
    TDateTime latest = 0;
};

// Two lookups: the delivery by its ID, then its client by ID_KL. Null entries are passed over.
// Returns null when either lookup fails.
const AListDostKl* DeliveryClientOf(const Terminal& terminal, Integer deliveryId) {
    const Customers& customers = terminal.customers;
    const auto delivery = std::find_if(customers.DeliveryList.begin(), customers.DeliveryList.end(),
                                       [deliveryId](const auto& d) { return d && d->ID == deliveryId; });
    if (delivery == customers.DeliveryList.end()) {
        return nullptr;
    }
    const Integer clientId = (*delivery)->ID_KL;
    const auto client = std::find_if(customers.DeliveryClientList.begin(), customers.DeliveryClientList.end(),
                                     [clientId](const auto& c) { return c && c->ID == clientId; });
    return client == customers.DeliveryClientList.end() ? nullptr : client->get();
}

}  // namespace

std::optional<CashReport> BuildAllOrdersReport(Terminal& terminal) {
    const std::vector<const AListKas*> records = RecordsInPeriod(terminal);
    if (records.empty()) {
        // With no records at all, the report is not built.
        return TellNothingInPeriod(terminal);
    }
    const Settings& s = terminal.settings;
    CashReport report = NewReport(terminal, "frxReport_VseZakz", Text(terminal, kMsgAllOrdersReport));
    ReportTable& rows = report.AddTable(
        kMainSet, {QStringLiteral("Nomer"), QStringLiteral("Dat"), QStringLiteral("NStol"),
                   QStringLiteral("NChek"), QStringLiteral("KolBl"), QStringLiteral("Sum_Itg"),
                   QStringLiteral("Nalich"), QStringLiteral("Naim_OB")});
    PaymentTotals totals;
    int number = 0;
    for (const AListKas* record : records) {
        const QString name = record->Naim_OB.trimmed();
        // Table numbers are stored from 0 and shown from 1; a negative number leaves the cell
        // empty. A check number of 0 and zero cash also show as empty cells. The operator's name
        // shows only when Panel_IspDanBO is set.
        rows.Add({QString::number(++number), ReportDateTime(record->Dat),
                  record->NStol >= 0 ? QString::number(record->NStol + 1) : QString(),
                  record->NChek > 0 ? QString::number(record->NChek) : QString(),
                  DishCountText(terminal, *record), ReportMoney(terminal.settings, record->Sum_Itg),
                  record->Nalich != 0 ? ReportMoney(terminal.settings, record->Nalich) : QString(),
                  s.Panel_IspDanBO ? name : QString()});
        // The totals include cash movements, since every record of the period is added.
        totals.Add(s, *record);
    }
    totals.SetVariables(terminal, report);
    return report;
}

std::optional<CashReport> BuildOrdersByReport(Terminal& terminal) {
    int grouping = terminal.cash.PeriodGrouping;
    // Values outside kGroupByDays..kGroupByWeekdays are forced to days, so the title word and the
    // grouping always agree.
    if (grouping < kGroupByDays || grouping > kGroupByWeekdays) {
        grouping = kGroupByDays;
    }
    const std::vector<OrderGroup> groups = GroupOrdersByPeriod(terminal, grouping);
    // Checked on the order counts, because hours and weekdays produce rows even for an empty
    // period.
    if (!AnyOrders(groups)) {
        return TellNothingInPeriod(terminal);
    }
    // The title joins the orders-by caption with the grouping's word.
    CashReport report = NewReport(
        terminal, "frxReport_Obs",
        Text(terminal, kMsgOrdersByReport) + QLatin1Char(' ') + Text(terminal, GroupingWordLine(grouping)));
    // A cash day is told by its checks, so its quantity column counts them, as its title says.
    FillOrderGroups(terminal, report, groups, grouping == kGroupByCashDays);
    AddDiagram(terminal, report, groups);
    // The "Nk_dt" heading is set only for hours and weekdays; the other groupings leave the
    // template's own heading.
    if (grouping == kGroupByHours) {
        report.Set(QStringLiteral("Nk_dt"), Text(terminal, kMsgHoursColumn));
    } else if (grouping == kGroupByWeekdays) {
        report.Set(QStringLiteral("Nk_dt"), Text(terminal, kMsgWeekdaysColumn));
    }
    return report;
}

std::optional<CashReport> BuildHourlyReport(Terminal& terminal) {
    // The time is read once, so the rows and the "DatZ" range below use the same hour window.
    const TDateTime now = CurrentTime(terminal);
    const std::vector<OrderGroup> hours = HourlyOrderGroups(terminal, now);
    // There is no emptiness check here: an hour window without orders still yields a report of 37
    // zero rows.
    CashReport report = NewReport(terminal, "frxReport_Obs", Text(terminal, kMsgHourlyReport));
    FillOrderGroups(terminal, report, hours, false);
    AddDiagram(terminal, report, hours);
    report.Set(QStringLiteral("Nk_dt"), Text(terminal, kMsgDateAndTime));
    // The report covers its own hours, not the period of the dialog.
    const TDateTime end = DatePart(now) + (ToQTime(now).hour() + 1) / 24.0;
    // "DatZ" shows the window from its start to its end, 37 hours apart.
    report.Set(QStringLiteral("DatZ"),
               ReportDateTime(end - kHourlyReportHours / 24.0) + QStringLiteral(" - ") + ReportDateTime(end));
    return report;
}

std::optional<CashReport> BuildOrdersByStaffReport(Terminal& terminal) {
    const std::vector<StaffSums> staff = SumByStaff(terminal, terminal.cash.ChosenPeriod());
    if (staff.empty()) {
        // No staff member with orders in the period means no report.
        return TellNothingInPeriod(terminal);
    }
    const Settings& s = terminal.settings;
    CashReport report = NewReport(terminal, "frxReport_Rabotn", Text(terminal, kMsgOrdersByStaffReport));
    ReportTable& rows = report.AddTable(
        kStaffSet,
        {QStringLiteral("ID"), QStringLiteral("Naim_OB"), QStringLiteral("KolZak"), QStringLiteral("Klient"),
         QStringLiteral("Kuh"), QStringLiteral("Bar"), QStringLiteral("Of"), QStringLiteral("Kas"),
         QStringLiteral("KuhBS"), QStringLiteral("BarBS"), QStringLiteral("OfBS"), QStringLiteral("KasBS"),
         QStringLiteral("Skidka"), QStringLiteral("Obsluz"), QStringLiteral("Itog")});
    // `total` collects orders, guests, net, gross and service. Discount and takings are summed
    // separately from each member's Discount and Takings results.
    StaffSums total;
    Real discount = 0;
    Real takings = 0;
    int number = 0;
    for (const StaffSums& member : staff) {
        // The row follows the 15 columns: number, name, orders, guests, then the net amounts, the
        // gross amounts, discount, service and takings. This fits only when net and gross hold
        // four amounts each, in the order Kuh, Bar, Of, Kas.
        QStringList row{QString::number(++number), member.name, QString::number(member.orders),
                        QString::number(member.guests)};
        for (const Real amount : member.net) {
            row << ReportMoney(terminal.settings, amount);
        }
        for (const Real amount : member.gross) {
            row << ReportMoney(terminal.settings, amount);
        }
        row << ReportMoney(terminal.settings, member.Discount(s))
            << ReportMoney(terminal.settings, member.service)
            << ReportMoney(terminal.settings, member.Takings(s));
        rows.Add(row);
        total.orders += member.orders;
        total.guests += member.guests;
        // Each responsibility's net and gross totals are rounded after every member.
        for (std::size_t r = 0; r < total.net.size(); ++r) {
            total.net[r] = RoundMoney(s, total.net[r] + member.net[r]);
            total.gross[r] = RoundMoney(s, total.gross[r] + member.gross[r]);
        }
        total.service = RoundMoney(s, total.service + member.service);
        discount = RoundMoney(s, discount + member.Discount(s));
        takings = RoundMoney(s, takings + member.Takings(s));
    }
    // For each responsibility this sets three variables, for example "sKuh", "sKuhBS" and
    // "Nk_otvKuh". The caption comes from kRoleLines at the same index.
    const std::array<const char*, 4> responsibilities = {"Kuh", "Bar", "Of", "Kas"};
    for (std::size_t r = 0; r < responsibilities.size(); ++r) {
        const QString name = QString::fromLatin1(responsibilities[r]);
        report.Set(QStringLiteral("s") + name, ReportMoney(terminal.settings, total.net[r]));
        report.Set(QStringLiteral("s") + name + QStringLiteral("BS"),
                   ReportMoney(terminal.settings, total.gross[r]));
        report.Set(QStringLiteral("Nk_otv") + name, Text(terminal, kRoleLines[r]));
    }
    report.Set(QStringLiteral("Nk_otv"), Text(terminal, kMsgResponsible));
    report.Set(QStringLiteral("Nk_Gost"), Text(terminal, kMsgGuests));
    report.Set(QStringLiteral("Nk_BezSkid"), Text(terminal, kMsgWithoutDiscount));
    report.Set(QStringLiteral("skol"), QString::number(total.orders));
    report.Set(QStringLiteral("sKlient"), QString::number(total.guests));
    report.Set(QStringLiteral("aa"), ReportMoney(terminal.settings, takings));
    report.Set(QStringLiteral("ob"), ReportMoney(terminal.settings, total.service));
    report.Set(QStringLiteral("sk"), ReportMoney(terminal.settings, discount));
    return report;
}

std::optional<CashReport> BuildCardReport(Terminal& terminal) {
    std::vector<OrderGroup> rows;
    // Only records with a non-blank card code are listed, one row each, whether check or cash
    // movement.
    for (const AListKas* record : RecordsInPeriod(terminal)) {
        if (!record->Kod.trimmed().isEmpty()) {
            OrderGroup row{
                ReportDateTime(record->Dat) + QStringLiteral(" - ") + record->Kod.trimmed(), QString(), {}};
            row.sums.Add(terminal.settings, *record);
            rows.push_back(std::move(row));
        }
    }
    if (rows.empty()) {
        return TellNothingInPeriod(terminal);
    }
    CashReport report = NewReport(terminal, "frxReport_Obs", Text(terminal, kMsgCardReport));
    // Passes false, so the quantity column shows each record's dishes.
    FillOrderGroups(terminal, report, rows, false);
    // Single checks make no diagram.
    report.shown.insert(kDiagramElement, false);
    // The heading names both parts of the row label: the time and the card code.
    report.Set(QStringLiteral("Nk_dt"),
               Text(terminal, kMsgDateAndTime) + QStringLiteral(" - ") + Text(terminal, kMsgCardCode));
    return report;
}

std::optional<CashReport> BuildDeliveryReport(Terminal& terminal) {
    const Settings& s = terminal.settings;
    std::vector<DeliveryClientSums> clients;
    PaymentTotals totals;
    for (const AListKas* record : RecordsInPeriod(terminal)) {
        // Records without a positive delivery ID are not deliveries and are skipped.
        if (record->ID_Dost <= 0) {
            continue;
        }
        const AListDostKl* client = DeliveryClientOf(terminal, record->ID_Dost);
        // A delivery whose client is no longer known still counts, under an empty telephone.
        const QString phone = client ? client->Tel.trimmed() : QString();
        // Clients are grouped by telephone number, found by a linear search. All unknown clients
        // share the empty telephone row.
        auto found = std::find_if(clients.begin(), clients.end(),
                                  [&phone](const DeliveryClientSums& c) { return c.phone == phone; });
        if (found == clients.end()) {
            // The new entry is appended, then `found` is set from end() - 1. emplace_back may
            // reallocate and invalidate earlier iterators.
            clients.emplace_back().phone = phone;
            found = clients.end() - 1;
        }
        ++found->deliveries;
        found->sum = RoundMoney(s, found->sum + record->Sum_Itg);
        // Name and address come from the client of the latest delivery. Because the test is >=, a
        // later record at the same moment replaces an earlier one. When the client is unknown, the
        // previous name and address stay.
        if (found->deliveries == 1 || record->Dat >= found->latest) {
            found->latest = record->Dat;
            if (client) {
                found->name = client->FIO.trimmed();
                found->address = client->Adr.trimmed();
            }
        }
        // The payment totals count every delivery record, including those of unknown clients.
        totals.Add(s, *record);
    }
    if (clients.empty()) {
        return TellNothingInPeriod(terminal);
    }
    // Sorted by number of deliveries, most first. Equal counts keep the order the clients were
    // first met in.
    std::stable_sort(
        clients.begin(), clients.end(),
        [](const DeliveryClientSums& a, const DeliveryClientSums& b) { return a.deliveries > b.deliveries; });
    CashReport report = NewReport(terminal, "frxReport_Dost", Text(terminal, kMsgDelivery));
    ReportTable& rows =
        report.AddTable(kMainSet, {QStringLiteral("Nomer"), QStringLiteral("Tel"), QStringLiteral("KolDost"),
                                   QStringLiteral("Summa"), QStringLiteral("PoslDost"), QStringLiteral("FIO"),
                                   QStringLiteral("Adr")});
    int number = 0;
    for (const DeliveryClientSums& client : clients) {
        const QDate latest = ToQDate(client.latest);
        // The last delivery shows as the short weekday followed by its date.
        rows.Add({QString::number(++number), client.phone, QString::number(client.deliveries),
                  ReportMoney(terminal.settings, client.sum),
                  Text(terminal, kMsgMondayShort + latest.dayOfWeek() - 1) + QLatin1Char(' ') +
                      latest.toString(QStringLiteral("dd.MM.yyyy")),
                  client.name, client.address});
    }
    // The delivery totals also feed the payment-method split when payment methods are in use.
    totals.SetVariables(terminal, report);
    report.Set(QStringLiteral("Nk_KolDost"), Text(terminal, kMsgDeliveryCount));
    report.Set(QStringLiteral("Nk_PoslDost"), Text(terminal, kMsgLastDelivery));
    return report;
}

}  // namespace qv
