/*
 * Lays out the closing report through its template: the closed day's variables, the captions in
 * the terminal's language, which sections are shown, and four data sets for sold dishes,
 * responsibilities, staff and removed dishes. BuildClosingTemplateReport sets the common variables
 * for the day's own period first, then the day's figures and captions, then the data sets.
 * SampleClosingReport runs fixed sample figures through the same builder.
 */
#include "cashdesk/closing_report.h"

#include <algorithm>

#include "cashdesk/cash_day_record.h"
#include "cashdesk/closing_rows.h"
#include "cashdesk/dish_reports.h"
#include "cashdesk/long_date.h"
#include "cashdesk/report_output.h"
#include "i18n/message_lines.h"
#include "model/clock.h"
#include "model/date_time.h"
#include "model/money.h"
#include "model/terminal.h"

namespace qv {

namespace {

// Day numbers above this are real dates; below it a start was never set.
constexpr TDateTime kRealDate = 40000;

// Gives the time as "hh:mm", then two spaces, then the long date text.
QString TimeAndLongDate(const Terminal& terminal, TDateTime when) {
    return ToQTime(when).toString(QStringLiteral("hh:mm")) + QStringLiteral("  ") +
           LongDateText(terminal, when);
}

void AddDishes(const Terminal& terminal, const ClosingRows& rows, CashReport& report) {
    // Only pointers are sorted, so the collected rows stay as they are. The largest quantity comes
    // first, and stable_sort keeps equal quantities in collected order: quantities 3, 5, 3 give
    // rows 5, 3, 3.
    std::vector<const SoldDish*> dishes;
    for (const SoldDish& dish : rows.dishes) {
        dishes.push_back(&dish);
    }
    std::stable_sort(dishes.begin(), dishes.end(),
                     [](const SoldDish* a, const SoldDish* b) { return a->quantity > b->quantity; });
    ReportTable& table = report.AddTable(QStringLiteral("frxUserDataSet_Bludo"), SoldDishFields());
    for (const SoldDish* dish : dishes) {
        // The row number is the count before adding plus one, so rows are numbered from 1.
        table.Add(SoldDishRow(terminal, table.Count() + 1, *dish));
    }
}

void AddResponsibilities(const Terminal& terminal, const ClosingRows& rows, CashReport& report) {
    ReportTable& table =
        report.AddTable(QStringLiteral("frxUserDataSet_Otvetstv"),
                        {QStringLiteral("Naim"), QStringLiteral("Kol"), QStringLiteral("Summa")});
    for (const ResponsibilityRow& run : rows.responsibilities) {
        // Each row holds the label, the quantity and the net sum.
        table.Add({run.label, ReportQuantity(run.quantity), ReportMoney(terminal.settings, run.net)});
    }
}

void AddStaff(const Terminal& terminal, const ClosingRows& rows, CashReport& report) {
    const Settings& s = terminal.settings;
    ReportTable& table = report.AddTable(
        QStringLiteral("frxUserDataSet_Rabotn"),
        {QStringLiteral("Np"), QStringLiteral("Naim_OB"), QStringLiteral("KolZak"), QStringLiteral("Klient"),
         QStringLiteral("Skidka"), QStringLiteral("Obsluz"), QStringLiteral("Itog")});
    for (const StaffSums& member : rows.staff) {
        table.Add({QString::number(table.Count() + 1), member.name, QString::number(member.orders),
                   QString::number(member.guests), ReportMoney(s, member.Discount(s)),
                   ReportMoney(s, member.service), ReportMoney(s, member.Takings(s))});
    }
    // The staff section is hidden when no staff row was added.
    report.Show(QStringLiteral("Rabotn"), table.Count() > 0);
}

void AddRemoved(const Terminal& terminal, const ClosingRows& rows, CashReport& report) {
    ReportTable& table = report.AddTable(QStringLiteral("frxUserDataSet_UdalBl"), RemovedDishFields());
    for (const AListUdalBl& removed : rows.removed) {
        table.Add(RemovedDishRow(terminal, table.Count() + 1, removed));
    }
    // The removed-dishes section is likewise hidden when the table is empty.
    report.Show(QStringLiteral("UdalBl"), table.Count() > 0);
}

}  // namespace

QString ClosingPeriodText(const Terminal& terminal, const AListZDen& day) {
    QString text;
    // For a start that was never set, the text is only the closing time and date, with no range.
    if (day.VremNach > kRealDate) {
        text = TimeAndLongDate(terminal, day.VremNach) + QStringLiteral(" - ");
    }
    return text + TimeAndLongDate(terminal, day.VremZkr);
}

void SetClosingReportVariables(const Terminal& terminal, const AListZDen& day, CashReport& report) {
    const auto money = [&terminal](Real amount) {
        // Amounts are written by MoneyText with '.' passed as the separator.
        return MoneyText(terminal.settings, amount, QLatin1Char('.'));
    };
    report.Set(QStringLiteral("KassDen"),
               terminal.Message(kMsgCashDay) + QStringLiteral(": ") + CashDateText(day.KasDen));
    report.Set(QStringLiteral("KassSmena"), QString::number(day.Smena));
    report.Set(QStringLiteral("DatZ"), ClosingPeriodText(terminal, day));
    // The name and field pairs are kept in one table, and the loop writes each count with
    // QString::number.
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

CashReport BuildClosingTemplateReport(const Terminal& terminal, const AListZDen& day,
                                      const ClosingRows& rows) {
    CashReport report;
    report.templateName = QStringLiteral("frxReport_ZakitKassi");
    report.title = terminal.Message(kMsgBalanceReport);
    // The common variables take the day's own start and close as the period, not the period chosen
    // on the page.
    SetCommonReportVariables(terminal, report, ReportPeriod{day.VremNach, day.VremZkr});
    SetClosingReportVariables(terminal, day, report);
    const std::pair<const char*, int> titles[] = {
        {"Nk_Gost", kMsgGuests},
        {"Nk_Oplach", kMsgPaid},
        {"Nk_SkidChek", kMsgCheckDiscounts},
        {"Nk_Vnesen", kMsgCashDeposit},
        {"Nk_Izyat", kMsgCashWithdrawal},
        {"Nk_Zakril", kMsgClosedBy},
        {"Nk_otv", kMsgResponsible},
        {"Nk_OtvZ", kMsgOrdersByResponsibleReport},
        {"Nk_Bluda", kMsgOrdersByDishReport},
        {"Nk_RabotnZ", kMsgOrdersByStaffReport},
        {"Nk_UdalBl", kMsgRemovedDishesReport},
    };
    for (const auto& [name, line] : titles) {
        report.Set(QString::fromLatin1(name), terminal.Message(line).trimmed());
    }
    // Both payment-method sections share one flag: the setting must be on and the cash must be at
    // least 0.01. With the sample's cash of 9800, they show whenever the setting is on.
    const bool paymentMethods = terminal.settings.CheckBox_IspSposOpl && day.Nalich >= 0.01;
    report.Show(QStringLiteral("PaymentMethods"), paymentMethods);
    report.Show(QStringLiteral("PaymentMethodsCashless"), paymentMethods);
    report.Show(QStringLiteral("Advance"), day.Avans > 0);
    // The data sets come after all the variables. Each helper uses its table reference before the
    // next AddTable, because adding a table can move the earlier ones.
    AddDishes(terminal, rows, report);
    AddResponsibilities(terminal, rows, report);
    AddStaff(terminal, rows, report);
    AddRemoved(terminal, rows, report);
    return report;
}

CashReport SampleClosingReport(const Terminal& terminal) {
    const TDateTime closedAt = CurrentTime(terminal);
    AListZDen day;
    // The cash day is the whole-day part of the closing time, and the start lies half a day
    // earlier.
    day.KasDen = static_cast<Integer>(closedAt);
    day.Smena = 1;
    day.VremNach = closedAt - 0.5;
    day.VremZkr = closedAt;
    day.Chekov = 12;
    day.Gostey = 27;
    day.ChekSkid = 2;
    day.GostSkid = 5;
    day.SummSkid = 310;
    day.ChekObsl = 3;
    day.GostObsl = 8;
    day.SummObsl = 245.5;
    day.Summa = 18450.5;
    day.Nalich = 9800;
    day.SummaZkr = 18450.5;
    day.ChekVnes = 1;
    day.VnesenDn = 3000;
    day.ChekIzyt = 1;
    day.IzyatDn = 3000;
    day.Zakril = QStringLiteral("Ольга Петрова");
    ClosingRows rows;
    // Every data set gets rows, so a previewed template shows each of its sections.
    rows.dishes = {SoldDish{1, QStringLiteral("Борщ"), 280, kResponsibleKitchen, 0, 0, 14, 3920},
                   SoldDish{2, QStringLiteral("Капучино"), 180, kResponsibleBarman, 0, 0, 21, 3780}};
    rows.responsibilities = {ResponsibilityRow{ResponsibleName(terminal, kResponsibleKitchen), 14, 3920},
                             ResponsibilityRow{ResponsibleName(terminal, kResponsibleBarman), 21, 3780}};
    StaffSums waiter;
    waiter.name = QStringLiteral("Мария Смирнова");
    waiter.orders = 12;
    waiter.guests = 27;
    // grossTotal and netTotal differ by 310, the same as the day's SummSkid.
    waiter.netTotal = 18205;
    waiter.grossTotal = 18515;
    waiter.service = 245.5;
    rows.staff = {waiter};
    AListUdalBl removed;
    removed.DatUdl = closedAt - 0.2;
    removed.Stol = 4;
    removed.NChet = 9;
    removed.NaimBl = QStringLiteral("Салат «Цезарь»");
    removed.Kol = 1;
    removed.Kto = QStringLiteral("Мария Смирнова");
    removed.Prim = QStringLiteral("Гость передумал");
    rows.removed = {removed};
    // The sample goes through the same builder as a real closing, so a template previewed with it
    // receives every variable and data set.
    return BuildClosingTemplateReport(terminal, day, rows);
}

}  // namespace qv
