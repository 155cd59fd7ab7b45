#pragma once

#include <QString>

namespace qv {

// A payment-card terminal. An authorisation: OperationType (0 payment, 1 refund),
// PrepareOnLineAuthorization (starts a new request and forgets the previous Currency and Sum),
// Currency (three-digit numeric code such as "643"), Sum, OnLineAuthorization. A negative result
// means the card was not charged; ResultDescription says why.
class PaymentCardTerminal {
  public:
    virtual ~PaymentCardTerminal() = default;

    virtual int ResultCode() const = 0;
    virtual QString ResultDescription() const = 0;

    virtual void OperationType(int type) = 0;
    virtual int PrepareOnLineAuthorization() = 0;
    virtual void Currency(const QString& code) = 0;
    virtual void Sum(double sum) = 0;
    virtual int OnLineAuthorization() = 0;

    virtual int ShowProperties() = 0;
};

}  // namespace qv
