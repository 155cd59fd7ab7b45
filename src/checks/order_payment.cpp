#include "checks/order_payment.h"

#include "checks/bill_printing.h"
#include "checks/card_payment.h"
#include "checks/fiscal_receipt.h"
#include "checks/guest_check_print.h"
#include "checks/payment_display.h"
#include "checks/receipt_mail.h"
#include "files/action_log_codes.h"
#include "hall/access/access.h"
#include "hall/devices/customer_display_lines.h"
#include "hall/menu/stop_list.h"
#include "hall/orders/order_editing.h"
#include "hall/orders/table_board.h"
#include "i18n/message_lines.h"
#include "kitchen/kitchen_dispatch.h"
#include "model/clock.h"
#include "model/data_mode_policy.h"
#include "model/order_change.h"
#include "model/order_history_adding.h"
#include "model/record_operations.h"
#include "model/terminal.h"

namespace qv {

namespace {

constexpr Real kCent = 0.01;

// The payment password: always without a personal sign-in; with one, only when payment asks for it
// and the code given at sign-in is not a payment password.
bool PaymentPasswordDenied(Terminal& terminal) {
    const PasswordGuard guard = GuardFor(terminal.settings, PasswordSwitch::Payment);
    if (!PersonalSignInInForce(terminal.settings)) {
        return CheckPassword(terminal, guard);
    }
    if (!guard.enabled || CodeMatchesGuard(terminal.hall.LastEnteredCode, guard)) {
        return false;
    }
    return CheckPassword(terminal, guard);
}

// The client check is asked for unless the bill is already out and nothing is given back, it is
// printed at payment anyway, or no client check is printed at all.
YesNoCancel AskForClientCheck(Terminal& terminal, const AListStol& order, const PaymentAmounts& amounts) {
    const Settings& s = terminal.settings;
    if ((amounts.change < kCent && order.BPChek) || s.CheckBox_ChekOplatZal ||
        !(s.CheckBox_COb || s.CheckBox_COb2)) {
        return YesNoCancel::No;
    }
    return terminal.prompts().AskYesNoCancel(terminal.Message(kMsgPrintCheckBeforePayment));
}

void PrintClientCheck(Terminal& terminal, AListStol& order, int tableIndex, int checkIndex) {
    FillCheckReport(terminal, order, tableIndex, true, false, QString());
    LogAction(terminal, kLogCheckPrinted, kLogObjectNone, 0, TableCheckText(tableIndex, checkIndex),
              u'№' + QString::number(order.NChek));
}

// The discount card of the order, when cards are used and the order has one.
AListKlSkid* PaymentCard(Terminal& terminal, const AListStol& order, Real total) {
    if (total <= 0 || !terminal.settings.CheckBox_IspDK || order.Kod.isEmpty()) {
        return nullptr;
    }
    return CardClientOf(terminal, order.Kod);
}

// Applies the card: purchases and the growing discount, then either the offer to keep the discount
// as bonus or the card's advance. Returns what to put back if the payment does not go through.
CardPaymentUndo ApplyCard(Terminal& terminal, AListStol& order, PaymentFigures& figures) {
    const Settings& s = terminal.settings;
    CardPaymentUndo undo{nullptr, 0, 0, 0, order.Skidka, order.Avans, order.BPChek};
    AListKlSkid* card = PaymentCard(terminal, order, figures.total);
    if (card == nullptr) {
        return undo;
    }
    undo.card = card;
    undo.cardDiscount = card->Skidka;
    undo.cardAdvance = card->Avans;
    undo.addedPurchases = figures.total;
    AddCardPurchases(s, terminal.customers.DiscountStepList, *card, figures.total);
    terminal.run.DataChanged = true;

    const Real discount = figures.sums.discountAmount;
    if (s.Check_SkidLozNaAvans && discount >= kCent) {
        const QString suffix = s.CheckBox_Dob_DE ? u' ' + s.CurrencyName : QString();
        const QString question = MoneyText(s, discount + card->Avans) + suffix + QStringLiteral("  ") +
                                 terminal.Message(kMsgDiscountToCardQuestion);
        if (ConfirmYesNo(terminal, question)) {
            TurnDiscountIntoBonus(s, *card, order, discount, figures);
            return undo;
        }
    }
    SpendCardAdvance(s, *card, order, figures.total);
    return undo;
}

// The payment did not go through: the card and the order are as they were.
PaymentOutcome GiveUp(Terminal& terminal, AListStol& order, const CardPaymentUndo& undo) {
    UndoCardPayment(terminal.settings, order, undo);
    TellViewsOfChangedTables(terminal);
    emit terminal.notifications.orderViewChanged();
    return PaymentOutcome::NotPaid;
}

void ShowClosingTextOnDisplay(Terminal& terminal) {
    const Settings& s = terminal.settings;
    if (!s.CheckBox_PoslNadpB || s.CheckFooterText.isEmpty()) {
        return;
    }
    const PaymentDisplayLines lines = PaymentClosingLines(s.CheckFooterText);
    ShowOnCustomerDisplay(terminal, lines.upper, lines.lower);
}

// The table after the payment: the first check with lines becomes current, the paid one's tab goes.
void FreeCheckSlot(Terminal& terminal, int tableIndex, int checkIndex) {
    ShowFirstCheckAfterEmptied(terminal, tableIndex, checkIndex);
    emit terminal.notifications.orderViewChanged();
}

void MailReceiptIfWanted(Terminal& terminal, const AListKas& entry, const AListKlSkid* card) {
    Settings& s = terminal.settings;
    if (!s.Check_OtprEmailIspDK) {
        return;
    }
    if (s.Edit_PNLogin.isEmpty() || s.PasswordEdit_PNParol.isEmpty() || s.Edit_PNHost.isEmpty() ||
        s.Edit_PNEmail.isEmpty()) {
        s.Check_OtprEmailIspDK = false;
        terminal.run.DataChanged = true;
        return;
    }
    if (card != nullptr && card->Email.trimmed().size() > 5) {
        MailReceipt(terminal, entry, card->Avans, card->Email.trimmed());
    }
}

}  // namespace

AListKas& BookCashEntry(Terminal& terminal, AListStol& order, int tableIndex, const PaymentFigures& figures,
                        const PaymentAmounts& amounts, TDateTime paidAt) {
    const Settings& s = terminal.settings;
    auto entry = std::make_unique<AListKas>();
    const QString waiter = order.Naim_OB.trimmed();
    if (s.Panel_IspDanBO && !waiter.isEmpty()) {
        entry->Naim_OB = waiter;
        entry->Otvets = order.Otvets;
    } else {
        entry->Otvets = kResponsibleBarman;
    }
    entry->Dat = paidAt;
    entry->NStol = tableIndex;
    entry->NChek = order.NChek;
    entry->Klient = order.Klient;
    entry->Skidka = order.Skidka;
    entry->Obsluz = figures.charge;
    entry->Avans = order.Avans;
    entry->Nalich = amounts.cash;
    entry->Sdacha = amounts.change;
    entry->Summa = figures.sums.before;
    entry->SumSkid = figures.sums.discountAmount;
    entry->Sum_Itg = figures.total;
    entry->KolBl = figures.quantity;
    entry->Kod = order.Kod;
    entry->ID_Dost = order.ID_Dost;
    *entry->PLStol = std::move(order.PLStol);
    order.PLStol.clear();
    terminal.cash.CashList.push_back(std::move(entry));
    return *terminal.cash.CashList.back();
}

PaymentOutcome PayOrder(Terminal& terminal, int tableIndex, int checkIndex) {
    Settings& s = terminal.settings;
    if (PaymentPasswordDenied(terminal)) {
        return PaymentOutcome::NotPaid;
    }
    RefreshCycle(terminal);
    OrderRef ref = GetOrder(terminal, tableIndex, checkIndex);
    if (!ref) {
        return PaymentOutcome::NotPaid;
    }
    AListStol& order = *ref.order;
    if (s.Panel_IspDanBO && order.Naim_OB.trimmed().isEmpty()) {
        ShowWarning(terminal, terminal.Message(kMsgChooseWaiter));
        return PaymentOutcome::NotPaid;
    }
    if (order.PLStol.empty()) {
        RefreshCycle(terminal);
        return PaymentOutcome::NoLines;
    }
    const TDateTime paidAt = CurrentTime(terminal);

    PaymentFigures figures = ComputePaymentFigures(s, order);
    const CardPaymentUndo undo = ApplyCard(terminal, order, figures);
    const PaymentDisplayLines totalText =
        PaymentTotalLines(terminal, static_cast<int>(order.PLStol.size()), figures.total);
    ShowOnCustomerDisplay(terminal, totalText.upper, totalText.lower);
    emit terminal.notifications.payingTotal(figures.total);

    PaymentAmounts amounts;
    amounts.due = RoundMoney(s, figures.total - order.Avans);
    amounts.cash = amounts.due;
    if (s.CheckBox_IspSposOpl && amounts.due > 0) {
        std::optional<PaymentAmounts> given = terminal.paymentPrompts().AskPayment(terminal, amounts.due);
        if (!given) {
            return GiveUp(terminal, order, undo);
        }
        amounts = *given;
        amounts.due = RoundMoney(s, figures.total - order.Avans);
    }
    const PaymentDisplayLines changeText = PaymentChangeLines(terminal, amounts);
    ShowOnCustomerDisplay(terminal, changeText.upper, changeText.lower);

    order.Nalich = amounts.cash;
    order.Sdacha = amounts.change;
    MarkOrderChanged(terminal, tableIndex, order, OrderChange::Details, paidAt);

    YesNoCancel answer = AskForClientCheck(terminal, order, amounts);
    const bool registrar = s.Check_IspFisReg;
    if (answer == YesNoCancel::Cancel) {
        if (!registrar) {
            // The check question was cancelled: the order stays open, marked as billed, and its
            // kitchen checks go out as at payment.
            order.BPChek = true;
            if (s.CheckBox_ChekOplatKuh) {
                PrintServiceChecks(terminal);
            }
        }
        return GiveUp(terminal, order, undo);
    }
    const bool clientCheck = answer == YesNoCancel::Yes || s.CheckBox_ChekOplatZal;
    if (!registrar && clientCheck && BillPasswordDenied(terminal, order)) {
        return GiveUp(terminal, order, undo);
    }
    // The card is charged only once nothing can call the payment off any more.
    if (s.Check_IspPayCARD && RoundMoney(s, amounts.Cashless()) >= kCent &&
        !AuthoriseCardPayment(terminal, RoundMoney(s, amounts.Cashless()))) {
        return GiveUp(terminal, order, undo);
    }
    if (registrar && amounts.fiscalReceipt) {
        PrintFiscalReceipt(terminal, order, tableIndex, figures.charge, amounts);
    }
    if (clientCheck) {
        PrintClientCheck(terminal, order, tableIndex, checkIndex);
    }

    order.BPChek = true;
    if (s.CheckBox_ChekOplatKuh) {
        PrintServiceChecks(terminal);
    }
    AListKas& entry = BookCashEntry(terminal, order, tableIndex, figures, amounts, paidAt);
    LogAction(terminal, kLogCheckPaid, kLogObjectNone, 0, TableCheckText(tableIndex, checkIndex),
              u'№' + QString::number(entry.NChek) +
                  (PaymentLogShowsTotal(s) ? u' ' + MoneyText(s, figures.total) : QString()));
    InitOrder(s, order, false, true);
    ShowClosingTextOnDisplay(terminal);

    // The paid check leaves the table and enters the cash drawer at once; the history copy and what
    // the payment changed beside (card figures, stock, the check counter) follow it.
    terminal.services.orderBook().ClosePaidCheck(terminal, tableIndex, checkIndex, entry);
    AddToOrderHistory(terminal, entry);
    FreeCheckSlot(terminal, tableIndex, checkIndex);
    MailReceiptIfWanted(terminal, entry, undo.card);
    terminal.MarkDataChanged();
    terminal.services.ledger().BookPayment(terminal, entry);
    RefreshCycle(terminal);
    return PaymentOutcome::Paid;
}

}  // namespace qv
