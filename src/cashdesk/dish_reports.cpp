/*
 * Builds the dish reports as CashReport data for their templates. Each report names a template and
 * title, fills named tables with text rows and sets a few variables, such as the total aa. The
 * sold and per-responsibility reports take their dishes from SumSoldDishes over the cash desk's
 * chosen period. Removed dishes and returns come from the ledger, and the stop list from the dish
 * catalogue. Each of the five returns what TellNothingInPeriod gives when it has no rows.
 * SoldDishRow and RemovedDishRow give values in the order of SoldDishFields and RemovedDishFields.
 */
#include "cashdesk/dish_reports.h"

#include <algorithm>
#include <vector>

#include "cashdesk/report_output.h"
#include "cashdesk/report_period.h"
#include "cashdesk/sold_dishes.h"
#include "i18n/message_lines.h"
#include "model/date_time.h"
#include "model/money.h"
#include "model/record_operations.h"
#include "model/terminal.h"

namespace qv {

namespace {

// Decimal point passed to the rounding helpers.
const QChar kPoint = QLatin1Char('.');

// The heading a dish stands under: who is responsible, and for kitchen dishes the kitchen.
QString ResponsibleHeading(const Terminal& terminal, const SoldDish& dish) {
    QString heading = ResponsibleName(terminal, dish.responsible);
    if (dish.responsible == kResponsibleKitchen && dish.station > 0) {
        const QString station = StationName(terminal, dish.station);
        if (!station.isEmpty()) {
            heading += QStringLiteral(" - ") + station;
        }
    }
    return heading;
}

}  // namespace

// Built once; its order is that of the values in SoldDishRow.
const QStringList& SoldDishFields() {
    static const QStringList fields = {
        QStringLiteral("Np"),    QStringLiteral("Naim"),   QStringLiteral("Cena"),
        QStringLiteral("Kol"),   QStringLiteral("Summa"),  QStringLiteral("CenaKalk"),
        QStringLiteral("Pribl"), QStringLiteral("Otvets"), QStringLiteral("Kuhn")};
    return fields;
}

// Purchase price and profit are left blank when the purchase price is under 0.01, so dishes
// without one show no profit.
QStringList SoldDishRow(const Terminal& terminal, int number, const SoldDish& dish) {
    return {QString::number(number),
            dish.name,
            ReportMoney(terminal.settings, dish.price),
            ReportQuantity(dish.quantity),
            ReportMoney(terminal.settings, dish.net),
            dish.purchasePrice >= 0.01 ? ReportMoney(terminal.settings, dish.purchasePrice) : QString(),
            dish.purchasePrice >= 0.01 ? ReportMoney(terminal.settings, dish.profit) : QString(),
            ResponsibleName(terminal, dish.responsible),
            StationName(terminal, dish.station)};
}

// Built once; its order is that of the values in RemovedDishRow.
const QStringList& RemovedDishFields() {
    static const QStringList fields = {
        QStringLiteral("Np"),    QStringLiteral("Dat"),    QStringLiteral("Stol"),
        QStringLiteral("NChet"), QStringLiteral("NaimBl"), QStringLiteral("Kol"),
        QStringLiteral("Kto"),   QStringLiteral("Prim"),   QStringLiteral("Spis")};
    return fields;
}

QStringList RemovedDishRow(const Terminal& terminal, int number, const AListUdalBl& removed) {
    return {QString::number(number),
            ReportDateTime(removed.DatUdl),
            QString::number(removed.Stol),
            QString::number(removed.NChet),
            removed.NaimBl,
            ReportQuantity(removed.Kol),
            removed.Kto,
            removed.Prim,
            terminal.Message(removed.Spis != 0 ? kMsgYes : kMsgNo)};
}

// Dishes are numbered from 1 in the order SumSoldDishes gives. aa is the net total and rr the
// profit total as a plain two-decimal number. The Profit part shows only when the profit total is
// above 0.01.
std::optional<CashReport> BuildDishReport(Terminal& terminal) {
    const SoldDishes sold = SumSoldDishes(terminal, terminal.cash.ChosenPeriod());
    if (sold.dishes.empty()) {
        return TellNothingInPeriod(terminal);
    }
    CashReport report;
    report.templateName = QStringLiteral("frxReport_ZakPoBl");
    report.title = terminal.Message(kMsgOrdersByDishReport);
    ReportTable& rows = report.AddTable(QStringLiteral("frxUserDataSet"), SoldDishFields());
    int number = 0;
    for (const SoldDish& dish : sold.dishes) {
        rows.Add(SoldDishRow(terminal, ++number, dish));
    }
    report.Set(QStringLiteral("aa"), ReportMoney(terminal.settings, sold.netTotal));
    report.Set(QStringLiteral("rr"), QString::number(sold.profitTotal, 'f', 2));
    report.Show(QStringLiteral("Profit"), sold.profitTotal > 0.01);
    return report;
}

std::optional<CashReport> BuildResponsibleReport(Terminal& terminal) {
    SoldDishes sold = SumSoldDishes(terminal, terminal.cash.ChosenPeriod());
    if (sold.dishes.empty()) {
        return TellNothingInPeriod(terminal);
    }
    // Stable, so within one responsibility and station the dishes keep their order from
    // SumSoldDishes.
    std::stable_sort(sold.dishes.begin(), sold.dishes.end(), [](const SoldDish& a, const SoldDish& b) {
        return std::tie(a.responsible, a.station) < std::tie(b.responsible, b.station);
    });
    CashReport report;
    report.templateName = QStringLiteral("frxReport_BlpoOtv");
    report.title = terminal.Message(kMsgOrdersByResponsibleReport);
    ReportTable& headings =
        report.AddTable(QStringLiteral("frxUserDataSet2"),
                        {QStringLiteral("Naim"), QStringLiteral("Kol"), QStringLiteral("Summa")});
    QStringList dishFields = SoldDishFields();
    // Each dish row repeats its heading's name, quantity and sum after the dish fields, for the
    // group's footer.
    dishFields << QStringLiteral("Heading") << QStringLiteral("HeadingKol") << QStringLiteral("HeadingSumma");

    // The sums of each heading, then the dishes under them carrying their heading's sums for the
    // footer of the group.
    struct Heading {
        QString name;
        Real quantity = 0;
        Real net = 0;
    };
    // One entry per run of equal headings; headingOfDish[i] is the entry of dish i. Runs are cut
    // on the heading text, so a non-kitchen responsibility's dishes on different stations share
    // one heading and add into one entry.
    std::vector<Heading> sums;
    std::vector<std::size_t> headingOfDish;
    for (const SoldDish& dish : sold.dishes) {
        const QString name = ResponsibleHeading(terminal, dish);
        if (sums.empty() || sums.back().name != name) {
            sums.push_back(Heading{name});
        }
        Heading& heading = sums.back();
        // The running sums are rounded at each step.
        heading.quantity = RoundQuantity(heading.quantity + dish.quantity, kPoint);
        heading.net = RoundMoney(terminal.settings, heading.net + dish.net, kPoint);
        headingOfDish.push_back(sums.size() - 1);
    }
    for (const Heading& heading : sums) {
        headings.Add(
            {heading.name, ReportQuantity(heading.quantity), ReportMoney(terminal.settings, heading.net)});
    }
    ReportTable& dishes = report.AddTable(QStringLiteral("frxUserDataSet3"), dishFields);
    int number = 0;
    for (std::size_t i = 0; i < sold.dishes.size(); ++i) {
        const Heading& heading = sums[headingOfDish[i]];
        // Numbering restarts at each heading: headingOfDish {0, 0, 1} numbers the dishes 1, 2, 1.
        number = i > 0 && headingOfDish[i] == headingOfDish[i - 1] ? number + 1 : 1;
        dishes.Add(SoldDishRow(terminal, number, sold.dishes[i])
                   << heading.name << ReportQuantity(heading.quantity)
                   << ReportMoney(terminal.settings, heading.net));
    }
    report.Set(QStringLiteral("aa"), ReportMoney(terminal.settings, sold.netTotal));
    return report;
}

// Rows are numbered from the table's count, so from 1 in the ledger's order. An empty period gives
// the no-data answer instead of an empty report.
std::optional<CashReport> BuildRemovedDishReport(Terminal& terminal) {
    CashReport report;
    report.templateName = QStringLiteral("frxReport_UdalBl");
    report.title = terminal.Message(kMsgRemovedDishesReport);
    ReportTable& rows = report.AddTable(QStringLiteral("frxUserDataSet_UdalBl"), RemovedDishFields());
    for (const AListUdalBl* removed :
         terminal.services.ledger().RemovedDishes(terminal, terminal.cash.ChosenPeriod())) {
        rows.Add(RemovedDishRow(terminal, rows.Count() + 1, *removed));
    }
    if (rows.rows.empty()) {
        return TellNothingInPeriod(terminal);
    }
    return report;
}

// Lists every dish of each type with its stock. Stock counts only when RadioBox_StopListBl is 1
// and the dish is not marked Beskon; otherwise it is 0 and the quantity and sum stay blank.
std::optional<CashReport> BuildStopListReport(Terminal& terminal) {
    const Settings& s = terminal.settings;
    const bool byQuantity = s.RadioBox_StopListBl == 1;
    CashReport report;
    report.templateName = QStringLiteral("frxReport_OtchSL");
    report.title = terminal.Message(kMsgStopListReport);
    ReportTable& rows =
        report.AddTable(QStringLiteral("frxUserDataSet"),
                        {QStringLiteral("Np"), QStringLiteral("Naim"), QStringLiteral("Cena"),
                         QStringLiteral("Kol"), QStringLiteral("Summa"), QStringLiteral("Tip"),
                         QStringLiteral("TipKol"), QStringLiteral("TipSumma")});
    Real valueTotal = 0;
    // Types without dishes add no rows, and numbering restarts at 1 for each type.
    for (const auto& type : terminal.catalogue.DishTypeList) {
        if (type->Bludi.empty()) {
            continue;
        }
        Real typeStock = 0;
        Real typeValue = 0;
        const std::size_t firstRow = rows.rows.size();
        int number = 0;
        for (const auto& dish : type->Bludi) {
            // For example, a stock of 3 at a price of 100 gives a value of 300, which is added to
            // the type's sums.
            const Real stock = byQuantity && !dish->Beskon ? dish->KolSL : 0.0;
            const Real value = RoundMoney(s, dish->Cena * stock, kPoint);
            typeStock = RoundQuantity(typeStock + stock, kPoint);
            typeValue = RoundMoney(s, typeValue + value, kPoint);
            rows.Add({QString::number(++number), dish->Naim_Bl, ReportMoney(terminal.settings, dish->Cena),
                      stock > 0 ? ReportQuantity(stock) : QString(),
                      stock > 0 ? ReportMoney(terminal.settings, value) : QString(), type->Naim_Tip});
        }
        // Every dish row carries its type's sums for the type's summary row under them.
        for (std::size_t row = firstRow; row < rows.rows.size(); ++row) {
            // Fields 6 and 7 (TipKol, TipSumma) get the type's sums only after all its dishes are
            // added, since the sums are known only then.
            rows.rows[row][6] = ReportQuantity(typeStock);
            rows.rows[row][7] = ReportMoney(terminal.settings, typeValue);
        }
        valueTotal = RoundMoney(s, valueTotal + typeValue, kPoint);
    }
    // These rows do not depend on the chosen period; they are empty only when no type has a dish.
    if (rows.rows.empty()) {
        return TellNothingInPeriod(terminal);
    }
    report.Set(QStringLiteral("aa"), ReportMoney(terminal.settings, valueTotal));
    // DatZ is the time the report is made.
    report.Set(QStringLiteral("DatZ"), ReportDateTime(CurrentTime(terminal)));
    return report;
}

std::optional<CashReport> BuildReturnsReport(Terminal& terminal) {
    struct Returned {
        QString name;
        const AListVozvBl* record;
    };
    std::vector<Returned> returned;
    for (const AListVozvBl* record :
         terminal.services.ledger().Returns(terminal, terminal.cash.ChosenPeriod())) {
        // A return whose dish cannot be found gets an empty name.
        const AListBl* dish = FindDish(terminal, record->IDBL);
        returned.push_back({dish != nullptr ? dish->Naim_Bl : QString(), record});
    }
    if (returned.empty()) {
        return TellNothingInPeriod(terminal);
    }
    // Sorted by dish name in the locale's order. The sort is stable, so returns of one dish keep
    // the ledger's order.
    std::stable_sort(returned.begin(), returned.end(), [](const Returned& a, const Returned& b) {
        return a.name.localeAwareCompare(b.name) < 0;
    });
    CashReport report;
    report.templateName = QStringLiteral("frxReport_VozvTov");
    report.title = terminal.Message(kMsgReturnsReport);
    ReportTable& rows = report.AddTable(
        QStringLiteral("frxUserDataSet"),
        {QStringLiteral("Np"), QStringLiteral("Naim"), QStringLiteral("NDOC"), QStringLiteral("KASS"),
         QStringLiteral("Dat"), QStringLiteral("Kol"), QStringLiteral("Cena"), QStringLiteral("Summa")});
    Real total = 0;
    for (const Returned& item : returned) {
        const AListVozvBl& record = *item.record;
        // Each row sum is the price times the quantity, rounded, and the total aa adds up the
        // rounded row sums.
        const Real sum = RoundMoney(terminal.settings, record.CENA * record.KOL, kPoint);
        total = RoundMoney(terminal.settings, total + sum, kPoint);
        rows.Add({QString::number(rows.Count() + 1), item.name, record.NDOC, QString::number(record.KASS),
                  ReportDateTime(record.DAT), ReportQuantity(record.KOL),
                  ReportMoney(terminal.settings, record.CENA), ReportMoney(terminal.settings, sum)});
    }
    report.Set(QStringLiteral("aa"), ReportMoney(terminal.settings, total));
    return report;
}

}  // namespace qv
