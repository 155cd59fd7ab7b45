/*
 * Clears the order history after two checks: the close-day password and a Yes to the confirmation.
 * Either refusal returns false before any list is touched. After clearing, the ledger service is
 * told, a beep sounds if sounds are on, and the action is logged.
 */
#include "cashdesk/order_history_clearing.h"

#include "files/action_log_codes.h"
#include "hall/access/access.h"
#include "i18n/message_lines.h"
#include "model/record_operations.h"
#include "model/services.h"
#include "model/terminal.h"
#include "model/user_prompts.h"

namespace qv {

bool ClearOrderHistory(Terminal& terminal) {
    // CheckPassword answers whether access is denied.
    if (CheckPassword(terminal, PasswordSwitch::CloseDay)) {
        return false;
    }
    if (!ConfirmYesNo(terminal, terminal.Message(kMsgClearHistory))) {
        return false;
    }
    CashState& cash = terminal.cash;
    ClearHistoryList(terminal, cash.CashHistoryList);
    ClearRecordList(cash.RemovedDishList);
    ClearRecordList(cash.CashDayList);
    // Called only after all three lists are empty, so the ledger sees the cleared state.
    terminal.services.ledger().HistoryCleared(terminal);
    if (terminal.settings.IspolZvuk) {
        terminal.prompts().Beep(MessageKind::Information);
    }
    LogAction(terminal, kLogHistoryCleared);
    return true;
}

}  // namespace qv
