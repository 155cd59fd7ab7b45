/*
 * Authorises a card payment through the driver, which is set to payment (operation 0) and prepared
 * before the currency and sum are sent.
 */
#include "checks/payment_card_terminal_adapter.h"

namespace qv {

namespace {
constexpr int kPaymentOperation = 0;
}  // namespace

DeviceResult PaymentCardTerminalAdapter::Authorise(double amount, const QString& currencyCode) {
    driver_.OperationType(kPaymentOperation);
    // The currency, sum and authorisation are sent only when preparation returns 0. On any other
    // code nothing more is sent, and the result below reports the preparation's outcome.
    if (driver_.PrepareOnLineAuthorization() == 0) {
        driver_.Currency(currencyCode);
        driver_.Sum(amount);
        driver_.OnLineAuthorization();
    }
    // Code and description are read after the last driver call made, so they describe the
    // authorisation or the failed preparation.
    return DeviceResult{driver_.ResultCode(), driver_.ResultDescription()};
}

}  // namespace qv
