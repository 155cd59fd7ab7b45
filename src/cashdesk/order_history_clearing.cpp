#include "cashdesk/order_history_clearing.h"

#include "files/action_log_codes.h"
#include "hall/access.h"
#include "i18n/message_lines.h"
#include "model/record_operations.h"
#include "model/services.h"
#include "model/terminal.h"
#include "model/user_prompts.h"
#include "storage/storage.h"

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
    // The time sheet and the returns are written again with the emptied lists; a failed write is
    // the storage's to log, the clearing stands.
    terminal.services.storage().SaveHistory(terminal);
    if (terminal.settings.IspolZvuk) {
        terminal.prompts().Beep(MessageKind::Information);
    }
    LogAction(terminal, kLogHistoryCleared);
    return true;
}

}  // namespace qv
