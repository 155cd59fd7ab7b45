/*
 * Fills the report variables of the guest's check from one order. FillGuestCheck rebuilds the
 * terminal's shared sales line list with one print line per order line and hands it to the report
 * as a data set. It then sets the head, the discount and card details, the advance, the service
 * charge, cash, change and the amount to pay, and shows or hides the matching footer bands. Every
 * optional variable is first set empty, so the delivery and card helpers only overwrite what they
 * actually find.
 */
#include "checks/guest_check_fill.h"

#include "checks/payment_figures.h"
#include "i18n/message_lines.h"
#include "kitchen/service_check_lines.h"
#include "kitchen/service_check_report.h"
#include "model/data_mode_policy.h"
#include "model/date_time.h"
#include "model/money.h"
#include "model/terminal.h"

namespace qv {

namespace {

// Amounts below one kopeck count as nothing when deciding whether a band or figure is shown.
constexpr Real kCent = 0.01;
// The `RadioBox_PorcOtr1` value that prints the portion of the whole quantity: portion 0.2 and
// quantity 3 print 0.6 instead of 0.2.
constexpr std::uint8_t kPortionAsSum = 2;

// The print line of an order line on the guest's check: the dish's own name and, by the setting, the
// single portion or the portion of the whole quantity.
AListZakPr GuestPrintLine(const Settings& settings, const AListStolB& line) {
    AListZakPr print = PrintLineOf(settings, line, line.Kol);
    print.FIO = line.Naim;
    print.Porc = QuantityText(settings.RadioBox_PorcOtr1 == kPortionAsSum ? line.Porc * line.Kol : line.Porc);
    return print;
}

void SetDeliveryVariables(const Terminal& terminal, const AListStol& order, ReportData& data) {
    // With no delivery or with delivery details off, the delivery variables keep the empty values
    // set beforehand.
    if (order.ID_Dost <= 0 || !DeliveryDetailsOnCheck(terminal.settings)) {
        return;
    }
    for (const auto& delivery : terminal.customers.DeliveryList) {
        if (delivery->ID != order.ID_Dost) {
            continue;
        }
        data.Set(QStringLiteral("SpDost"), delivery->SpDost);
        data.Set(QStringLiteral("PrimDost"), delivery->Prim);
        // Only the first client whose ID matches the delivery's `ID_KL` is used; with none found,
        // phone, name and address stay empty.
        for (const auto& client : terminal.customers.DeliveryClientList) {
            if (client->ID == delivery->ID_KL) {
                data.Set(QStringLiteral("TelDostav"), client->Tel);
                data.Set(QStringLiteral("FIODostav"), client->FIO);
                data.Set(QStringLiteral("AdresDostav"), client->Adr);
                break;
            }
        }
        // Only the first delivery with the order's ID is used.
        return;
    }
}

void SetCardClientVariables(const AListKlSkid* client, ReportData& data) {
    if (client) {
        data.Set(QStringLiteral("FIODK"), client->FIO);
        data.Set(QStringLiteral("AdresDK"), client->Adres);
        data.Set(QStringLiteral("TelDK"), client->Tel);
        data.Set(QStringLiteral("EmailDK"), client->Email);
    }
}

}  // namespace

Real FillGuestCheck(Terminal& terminal, const AListStol& order, const GuestCheckRequest& request,
                    ReportData& data) {
    const Settings& s = terminal.settings;
    // The same early return as in FillAndPrintCheck; `data` is left untouched and the sales list
    // is not rebuilt.
    if (s.SpinEdit_KolCopChek <= 0 && !request.force) {
        return 0;
    }
    // The unit is appended only when the setting is on and a unit was given; otherwise amounts
    // carry no suffix.
    const QString suffix =
        s.CheckBox_Dob_DE && !request.currencyUnit.isEmpty() ? u' ' + request.currencyUnit : QString();
    const auto money = [&](Real x) { return MoneyText(s, x) + suffix; };

    // The list is shared through the terminal, so it is cleared here to keep the previous order's
    // lines out; it must be filled before the data set is built from it.
    OwnedList<AListZakPr>& printLines = terminal.cash.SalesLineList;
    printLines.clear();
    Real quantity = 0;
    for (const auto& line : order.PLStol) {
        // The quantity total adds each line's rounded quantity, not the raw one.
        quantity += RoundQuantity(line->Kol);
        printLines.push_back(std::make_unique<AListZakPr>(GuestPrintLine(s, *line)));
    }
    const OrderSums sums = SumOrderLines(s, order);
    data.dataSets.push_back(ServiceCheckDataSet(terminal, printLines));

    // The head.
    data.Set(QStringLiteral("SumKolBl"),
             s.CheckBox_NeSumBlDoZk ? QString::number(order.PLStol.size()) : QuantityText(quantity));
    data.Set(QStringLiteral("Name_Firm"), s.Edit_Name_Firm);
    data.Set(QStringLiteral("INN_Zavd"), s.Edit_INN_Zavd);
    data.Set(QStringLiteral("Adr_Zavd"), s.Edit_Adr_Zavd);
    // `request.tableIndex` must index an existing table; it is used without a bounds check.
    const AListStolK& table = *terminal.hall.TableList[static_cast<std::size_t>(request.tableIndex)];
    SetCheckHeadVariables(terminal,
                          {request.forListing ? QString::number(request.listingTable)
                                              : CheckTableText(terminal, request.tableIndex),
                           table.Prim, ToQDateTime(order.DAT_IZM)},
                          order, data);
    data.Set(QStringLiteral("TipSchet"),
             request.title.isEmpty() ? terminal.Message(kMsgBillTitle) : request.title);
    data.Set(QStringLiteral("summa1"), money(sums.before));
    // These variables are blanked first so that a band shown below never prints a stale value.
    for (const char* name : {"Sdacha", "obsluz", "proc_obsluz", "summaA", "Nal", "FIODK", "AdresDK", "TelDK",
                             "EmailDK", "TelDostav", "FIODostav", "AdresDostav", "SpDost", "PrimDost"}) {
        data.Set(QString::fromLatin1(name), QString());
    }
    SetDeliveryVariables(terminal, order, data);

    // The discount and the card.
    data.Set(QStringLiteral("procent"), QString::number(order.Skidka));
    data.Set(QStringLiteral("summa2"), money(sums.discountAmount));
    data.Set(QStringLiteral("KodDK"), order.Kod);
    const AListKlSkid* cardClient = CardClientOf(terminal, order.Kod);
    // The discount band appears with a percentage or with a discount amount of at least one
    // kopeck.
    const bool discountShown = order.Skidka != 0 || sums.discountAmount >= kCent;
    data.Show(QStringLiteral("Memo18"), discountShown);
    // Card client details need a shown discount plus either the card-details and card settings or
    // a card code on the order; a missing client sets nothing.
    if (discountShown && ((s.CheckBox_PetDanDK && s.CheckBox_IspDK) || !order.Kod.isEmpty())) {
        SetCardClientVariables(cardClient, data);
    }
    data.Show(QStringLiteral("Memo19"), !order.Kod.isEmpty());

    // The advance: the order's and the card's.
    const bool cardAdvanceKnown = cardClient && !(request.forListing && !CardAdvanceKnownWhenListed(s));
    const Real cardAdvance = cardAdvanceKnown ? cardClient->Avans : 0;
    const bool advanceShown = cardAdvance >= kCent || order.Avans >= kCent;
    if (advanceShown) {
        // Printed as the order's advance with the card's in brackets, for example "100.00
        // (50.00)".
        data.Set(QStringLiteral("summaA"), MoneyText(s, order.Avans) + QStringLiteral(" (") +
                                               MoneyText(s, cardAdvance) + u')' + suffix);
    }
    data.Show(QStringLiteral("Memo23"), advanceShown);

    // The service charge.
    Real charge = 0;
    Real total = sums.after;
    if (s.CheckBox_NadbObsluz) {
        // A listing or a changed charge uses the order's stored charge, or 0 when waived;
        // otherwise the charge is computed from the sums.
        charge = request.forListing || order.IzmObsl
                     ? (ServiceChargeWaived(s, order) ? 0 : RoundMoney(s, order.Obsluz))
                     : ComputedServiceCharge(s, order, sums);
        // The percentage base follows the calculation method: the sum at prices or the sum after
        // discount.
        const Real base = s.Radio_MetdRashObs1 != 0 ? sums.before : sums.after;
        data.Set(QStringLiteral("obsluz"), money(charge));
        data.Set(QStringLiteral("proc_obsluz"),
                 base >= kCent ? MoneyText(s, RoundMoney(s, charge / base * 100)) : QStringLiteral("0"));
        // Without the service-charge setting the total stays the discounted sum and the charge
        // stays 0.
        total = RoundMoney(s, sums.after + charge);
    }
    data.Show(QStringLiteral("Memo9"), charge >= kCent);

    // Cash and change.
    const bool cashShown = s.CheckBox_IspSposOpl && order.Nalich >= kCent;
    if (cashShown) {
        data.Set(QStringLiteral("Nal"), money(order.Nalich));
    }
    data.Show(QStringLiteral("Memo16"), cashShown);
    // Change is shown whenever there is any, whether or not payment methods are in use.
    if (order.Sdacha >= kCent) {
        data.Set(QStringLiteral("Sdacha"), money(order.Sdacha));
    }
    data.Show(QStringLiteral("Memo24"), order.Sdacha >= kCent);

    // The amount to pay.
    const Real toPay = RoundMoney(s, total - order.Avans);
    data.Set(QStringLiteral("obschay_cena"), money(toPay));
    // With waiter data in use, the barcode text is the waiter's name followed by the amount.
    data.Set(QStringLiteral("shtrih_kod"),
             s.Panel_IspDanBO ? order.Naim_OB + u' ' + MoneyText(s, toPay) : MoneyText(s, toPay));
    data.Set(QStringLiteral("poslednya_nadpis"), request.closingLine);
    data.Set(QStringLiteral("Prim_Stol"), table.Prim);
    data.Show(QStringLiteral("Footer1"), true);
    return toPay;
}

}  // namespace qv
