#include "cashdesk/cash_day_closing.h"

#include <memory>

#include "cashdesk/cash_day_record.h"
#include "cashdesk/cash_deposit.h"
#include "cashdesk/cash_totals.h"
#include "cashdesk/closing_mail.h"
#include "cashdesk/closing_output.h"
#include "checks/fiscal_receipt.h"
#include "files/action_log_codes.h"
#include "hall/access/access.h"
#include "i18n/message_lines.h"
#include "model/data_mode_policy.h"
#include "model/date_time.h"
#include "model/money.h"
#include "model/record_operations.h"
#include "model/terminal.h"
#include "ports/fiscal_registrar.h"

namespace qv {

namespace {

constexpr Real kCent = 0.01;

bool AnyOrderHasLines(const Terminal& terminal) {
    for (const auto& table : terminal.hall.TableList) {
        for (const auto& order : table->PLStol) {
            for (const auto& line : order->PLStol) {
                if (line->ID != 0) {
                    return true;
                }
            }
        }
    }
    return false;
}

// The net amount of the cash movements booked since the day started.
Real MovedIntoDrawer(const Terminal& terminal, TDateTime start, TDateTime now) {
    Real net = 0;
    for (const auto& record : terminal.cash.CashList) {
        if (record->NStol == -1 && record->Dat > start && record->Dat <= now) {
            net = RoundMoney(terminal.settings, net + record->Nalich);
        }
    }
    return net;
}

// With the reminder on, money deposited during the day may be taken out before the day is added up.
void OfferToWithdrawDeposits(Terminal& terminal, TDateTime start, TDateTime now,
                             const std::function<void(int)>& wait) {
    const Real deposited = MovedIntoDrawer(terminal, start, now);
    if (deposited < kCent) {
        return;
    }
    const QString question = terminal.Message(kMsgDepositsInDrawer) + QStringLiteral("  ") +
                             MoneyText(terminal.settings, deposited) + QLatin1Char(' ') +
                             terminal.Message(kMsgWithdrawBeforeClosing);
    if (ConfirmYesNo(terminal, question)) {
        BookCashMovement(terminal, CashMovementKind::Withdrawal, deposited, wait);
    }
}

}  // namespace

int CashDayChoiceProblem(const Terminal& terminal, const CashDayClosingChoice& choice) {
    for (const auto& day : terminal.cash.CashDayList) {
        if (day->KasDen == choice.cashDate && day->Smena == choice.shift) {
            return kMsgCashDayShiftClosed;
        }
    }
    for (const auto& day : terminal.cash.CashDayList) {
        if (day->KasDen > choice.cashDate) {
            return kMsgLaterCashDayClosed;
        }
    }
    if (choice.closer.trimmed().isEmpty()) {
        return kMsgEnterCloserName;
    }
    return 0;
}

const AListZDen* CloseCashDay(Terminal& terminal) {
    return CloseCashDay(terminal, SleepingRetryWait());
}

const AListZDen* CloseCashDay(Terminal& terminal, const std::function<void(int)>& wait) {
    Settings& s = terminal.settings;
    if (CheckPassword(terminal, PasswordSwitch::CloseDay)) {
        return nullptr;
    }
    if (s.CheckBox_ZaprZDpOZ && OpenOrdersBlockClosing(s) && AnyOrderHasLines(terminal)) {
        ShowWarning(terminal, terminal.Message(kMsgOpenOrdersNoClosing));
        return nullptr;
    }
    if (!ConfirmYesNo(terminal, terminal.Message(kMsgCloseDayQuestion))) {
        return nullptr;
    }
    const TDateTime now = CurrentTime(terminal);
    const ClosingPeriod period = ClosingPeriodOf(terminal, now);
    if (terminal.cash.CashList.empty() && s.CheckBox_ZaprZakPustKas) {
        ShowWarning(terminal, terminal.Message(kMsgCashEmpty));
        return nullptr;
    }
    const TDateTime start = CashDayStart(terminal);
    if (s.Check_NapomPerdZD) {
        OfferToWithdrawDeposits(terminal, start, now, wait);
    }
    const std::optional<CashDayClosingChoice> choice = terminal.cashDeskPrompts().AskCashDayClosing(terminal);
    // The dialog keeps itself open until its choice can be taken; an answer it could not take ends here.
    if (!choice || CashDayChoiceProblem(terminal, *choice) != 0) {
        return nullptr;
    }

    auto day = std::make_unique<AListZDen>(AddUpCashDay(terminal, start, now));
    day->KasDen = choice->cashDate;
    day->Smena = static_cast<Byte>(choice->shift);
    day->VremNach = period.from;
    day->VremZkr = now;
    day->Zakril = choice->closer.trimmed();
    terminal.cash.CashDayList.push_back(std::move(day));
    const AListZDen& closed = *terminal.cash.CashDayList.back();

    // The ledger keeps the closed day before the emptied drawer: a crash between the two leaves the
    // day's records in the drawer, dated before the closing, so no later day or count takes them
    // again, and the closed day is never lost.
    ClearCashList(terminal);
    if (s.Check_NNomChetaZK) {
        s.CurrentCheckNumber = 0;
    }
    terminal.MarkDataChanged();
    terminal.services.ledger().BookClosedDay(terminal, closed);
    LogAction(terminal, kLogCashDayClosed, kLogObjectNone, 0,
              CashDateText(closed.KasDen) + QStringLiteral(".  ") + QString::number(closed.Smena));

    // The day is closed and kept; what follows only reports it, and a failure there is told
    // without undoing the closing.
    const std::optional<QString> spreadsheet = ProduceClosingReport(terminal, closed, false);
    if (s.Check_IspFisReg && !terminal.run.DevicesOff.fiscalRegistrar) {
        FiscalRegistrar& registrar = terminal.services.fiscalRegistrar();
        RunRegistrarCommand(
            terminal, [&] { return registrar.ClosingReport(); }, wait);
    }
    if (spreadsheet) {
        MailClosingReport(terminal, closed, *spreadsheet);
    }
    return &closed;
}

}  // namespace qv
