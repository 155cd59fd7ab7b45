/*
 * Counts the drawer and clears it for the cash closing page. CountCash builds the count text from
 * CashTotals first. Where a fiscal registrar is used and not switched off, it then runs the
 * interim report, and only after that succeeds does it show the count and restart the report
 * period. ClearCash asks the close-day password and a yes-or-no question before emptying the cash
 * list and booking the emptied drawer in the ledger.
 */
#include "cashdesk/cash_count.h"

#include "cashdesk/cash_totals.h"
#include "cashdesk/report_period.h"
#include "checks/fiscal_receipt.h"
#include "files/action_log_codes.h"
#include "hall/access/access.h"
#include "i18n/message_lines.h"
#include "model/money.h"
#include "model/record_operations.h"
#include "model/services.h"
#include "model/terminal.h"
#include "model/user_prompts.h"
#include "ports/fiscal_registrar.h"

namespace qv {

namespace {

constexpr Real kCent = 0.01;

// One line of the count: the caption, the amount and the currency between the box's margins.
QString CountLine(const Terminal& terminal, int captionLine, Real amount) {
    return FrameText(terminal.Message(captionLine) + QStringLiteral("  ") +
                     MoneyText(terminal.settings, amount, QLatin1Char('.')) + QLatin1Char(' ') +
                     terminal.settings.CurrencyName);
}

void BeepWhenSoundOn(Terminal& terminal) {
    if (terminal.settings.IspolZvuk) {
        terminal.prompts().Beep(MessageKind::Information);
    }
}

// The count's lines, two line breaks apart.
QString CashCountText(const Terminal& terminal) {
    const CashDrawerTotals totals = CashTotals(terminal);
    const QString lineBreaks = QStringLiteral("\n\n");
    QString text = CountLine(terminal, kMsgCashAmountIs, totals.takings);
    // With payment methods on, the cash gets its own line under the takings; otherwise only the
    // takings are shown.
    if (terminal.settings.CheckBox_IspSposOpl) {
        text += lineBreaks + CountLine(terminal, kMsgCash, totals.cash);
    }
    // Advances below one cent count as none: 0.004 leaves the line out, while 0.01 shows it.
    if (totals.advances >= kCent) {
        text += lineBreaks + CountLine(terminal, kMsgAdvanceBonus, totals.advances);
    }
    return text;
}

}  // namespace

bool CountCash(Terminal& terminal) {
    return CountCash(terminal, SleepingRetryWait());
}

bool CountCash(Terminal& terminal, const std::function<void(int)>& wait) {
    const QString text = CashCountText(terminal);
    if (terminal.settings.Check_IspFisReg && !terminal.run.DevicesOff.fiscalRegistrar) {
        FiscalRegistrar& registrar = terminal.services.fiscalRegistrar();
        // A registrar failure returns before the beep, the message and the period reset, so the
        // report period stays as it was.
        if (!RunRegistrarCommand(
                terminal, [&] { return registrar.InterimReport(); }, wait)) {
            return false;
        }
    }
    BeepWhenSoundOn(terminal);
    terminal.prompts().ShowCaptionedMessage(terminal.Message(kMsgCashBox), text, MessageKind::Information);
    ResetReportPeriodAfterCount(terminal);
    return true;
}

bool ClearCash(Terminal& terminal) {
    // CheckPassword answers whether access is denied.
    if (CheckPassword(terminal, PasswordSwitch::CloseDay)) {
        return false;
    }
    if (!ConfirmYesNo(terminal, terminal.Message(kMsgClearCashQuestion))) {
        return false;
    }
    ClearCashList(terminal);
    // The ledger is told only after the list is emptied, and the action-log entry comes last.
    terminal.services.ledger().DrawerEmptied(terminal);
    BeepWhenSoundOn(terminal);
    LogAction(terminal, kLogCashCleared);
    return true;
}

}  // namespace qv
