#include "checks/card_payment.h"

#include "files/action_log_codes.h"
#include "i18n/message_lines.h"
#include "model/terminal.h"
#include "ports/card_terminal.h"

namespace qv {

namespace {

constexpr Real kCent = 0.01;

// Whether the terminal itself did not take the request (not connected, not ready, its port
// unreachable), as opposed to the payment system answering it.
bool TerminalDidNotAnswer(int code) {
    return code == device_code::kNotEnabled || code == device_code::kNotPrepared || IsPortFailure(code);
}

}  // namespace

bool AuthoriseCardPayment(Terminal& terminal, Real amount) {
    const Settings& settings = terminal.settings;
    if (!settings.Check_IspPayCARD || terminal.run.DevicesOff.paymentSystemDriver || amount < kCent) {
        return true;
    }
    const DeviceResult authorised = terminal.services.cardTerminal().Authorise(amount, settings.Edit_KodVal);
    if (authorised.Ok()) {
        return true;
    }
    if (TerminalDidNotAnswer(authorised.code)) {
        ShowWarning(terminal, terminal.Message(kMsgCardOperationFailed));
    } else {
        LogAction(terminal, kLogPaymentSystemEvent, kLogObjectNone, 0, authorised.description);
        ShowWarning(terminal,
                    terminal.Message(kMsgPaymentSystemEvent) + QStringLiteral(": ") + authorised.description);
    }
    return false;
}

}  // namespace qv
