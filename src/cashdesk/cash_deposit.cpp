/*
 * Books a cash deposit into, or withdrawal from, the drawer. MoveCash asks for confirmation when
 * the settings require it, checks the closing password, reads the amount and checks it.
 * BookCashMovement then adds the movement record and logs it. After that the movement goes to the
 * fiscal registrar, or is printed as a one-line check when the registrar is unused or switched
 * off.
 */
#include "cashdesk/cash_deposit.h"

#include "cashdesk/cash_movement.h"
#include "cashdesk/cash_totals.h"
#include "checks/fiscal_receipt.h"
#include "checks/guest_check_print.h"
#include "files/action_log_codes.h"
#include "hall/access/access.h"
#include "i18n/message_lines.h"
#include "model/money.h"
#include "model/terminal.h"
#include "ports/fiscal_registrar.h"

namespace qv {

namespace {

// Amounts below a cent are refused as empty.
constexpr Real kCent = 0.01;
// The keypad's mode for an amount of money.
const QString kAmountKeypadMode = QStringLiteral("id");

// Touch terminals ask through the numeric keypad, others through a text dialog. A cancelled dialog
// gives no amount and ends the movement.
std::optional<Real> AskAmount(Terminal& terminal, CashMovementKind kind) {
    if (terminal.settings.CheckBox_IspSensor) {
        return terminal.prompts().AskKeypadNumber(kAmountKeypadMode, 0);
    }
    const int caption = kind == CashMovementKind::Deposit ? kMsgCashDeposit : kMsgCashWithdrawal;
    const std::optional<QString> typed = terminal.prompts().AskText(
        terminal.Message(caption), terminal.Message(kMsgSum) + QStringLiteral(": "), QStringLiteral("0"));
    if (!typed) {
        return std::nullopt;
    }
    return ReadNumber(*typed);
}

// Without a registrar the movement comes out on the client printers as a check of one line.
void PrintMovementCheck(Terminal& terminal, const AListKas& record) {
    AListStol check;
    check.DAT_IZM = record.Dat;
    // Relies on the movement record holding at least one line. The line is marked NotSkid so that
    // no discount changes the printed amount.
    auto line = std::make_unique<AListStolB>(*(*record.PLStol)[0]);
    line->NotSkid = true;
    check.PLStol.push_back(std::move(line));
    FillCheckReport(terminal, check, 0, true, true, record.Naim_OB);
}

}  // namespace

bool MoveCash(Terminal& terminal, CashMovementKind kind) {
    // Registrar retries wait by sleeping.
    return MoveCash(terminal, kind, SleepingRetryWait());
}

bool MoveCash(Terminal& terminal, CashMovementKind kind, const std::function<void(int)>& wait) {
    const Settings& s = terminal.settings;
    const bool deposit = kind == CashMovementKind::Deposit;
    if (s.Pok_Predupr &&
        !ConfirmYesNo(terminal, terminal.Message(deposit ? kMsgDepositQuestion : kMsgWithdrawQuestion) +
                                    QStringLiteral(" ?"))) {
        return false;
    }
    // A true result from the password check stops the movement.
    if (CheckPassword(terminal, PasswordSwitch::CloseDay)) {
        return false;
    }
    const std::optional<Real> asked = AskAmount(terminal, kind);
    if (!asked) {
        return false;
    }
    const Real amount = RoundMoney(s, *asked);
    // The drawer is counted when the movement is booked, so two withdrawals never take more than it holds.
    if (deposit ? amount < kCent : (amount < kCent || amount > CashTotals(terminal).cash)) {
        ShowWarning(terminal, terminal.Message(deposit ? kMsgDepositAmountWrong : kMsgWithdrawalAmountWrong));
        return false;
    }
    BookCashMovement(terminal, kind, amount, wait);
    return true;
}

void BookCashMovement(Terminal& terminal, CashMovementKind kind, Real amount,
                      const std::function<void(int)>& wait) {
    const Settings& s = terminal.settings;
    const bool deposit = kind == CashMovementKind::Deposit;
    const QString name = terminal.Message(deposit ? kMsgCashDeposit : kMsgCashWithdrawal);
    // The record keeps a withdrawal as a negative amount, which is the sign the closed-day count
    // reads.
    const AListKas& record = AddCashMovement(terminal, name, deposit ? amount : -amount);
    LogAction(terminal, deposit ? kLogCashDeposited : kLogCashWithdrawn, kLogObjectNone, 0, name,
              MoneyText(s, amount));
    // The registrar command runs through RunRegistrarCommand, with `wait` spacing its retries.
    if (s.Check_IspFisReg && !terminal.run.DevicesOff.fiscalRegistrar) {
        FiscalRegistrar& registrar = terminal.services.fiscalRegistrar();
        RunRegistrarCommand(
            terminal, [&] { return deposit ? registrar.CashIn(amount) : registrar.CashOut(amount); }, wait);
    } else {
        PrintMovementCheck(terminal, record);
    }
}

}  // namespace qv
