#pragma once

// The fiscal registrar as payment and the cash desk use it, whatever its vendor: one adapter per
// vendor translates these steps into the device's own commands. Every step answers with the
// device's result; the first one that fails ends the receipt (the caller cancels it).

#include <QString>

#include "ports/device_result.h"

namespace qv {

enum class ReceiptKind { Sale, Return };
// Prepaid: what the guest paid before, such as the advance on a discount card.
enum class FiscalPayment { Cash, Electronic, Prepaid };

// A shorter contact of the buyer cannot be a phone number or an e-mail address: it is not sent.
inline constexpr qsizetype kShortestBuyerContact = 5;
// A payment below a kopeck is no payment: it is left out of the receipt.
inline constexpr double kSmallestFiscalPayment = 0.01;

// One line of a receipt.
struct FiscalLine {
    QString name;
    double price = 0;
    double quantity = 1;
    int department = 1;          // the waiter's id, 1 without one (ATOL receipts use section 1)
    double discountPercent = 0;  // the line's discount (ATOL); a whole-receipt discount is set apart
};

class FiscalRegistrar {
  public:
    virtual ~FiscalRegistrar() = default;

    // Opens a receipt of `kind`; a contact of five characters or more (e-mail or phone) is sent
    // to the buyer with it.
    virtual DeviceResult OpenReceipt(ReceiptKind kind, const QString& contact) = 0;
    // A text line printed on the receipt (header and closing texts).
    virtual DeviceResult PrintText(const QString& text) = 0;
    // A sold line (a returned line in a return receipt).
    virtual DeviceResult Sell(const FiscalLine& line) = 0;
    // The service charge of the receipt.
    virtual DeviceResult Charge(const QString& caption, double amount) = 0;
    // A payment of the receipt; one below kSmallestFiscalPayment is left out.
    virtual DeviceResult Pay(FiscalPayment kind, double amount) = 0;
    // Closes the receipt; `discountPercent` is the discount of the whole receipt (vendors that
    // discount per line have it in the lines already and ignore it).
    virtual DeviceResult CloseReceipt(double discountPercent) = 0;
    virtual DeviceResult CancelReceipt() = 0;

    // Cash put into or taken from the drawer.
    virtual DeviceResult CashIn(double amount) = 0;
    virtual DeviceResult CashOut(double amount) = 0;
    // The interim report (X, without clearing) and the closing report (Z, with clearing: the
    // shift ends).
    virtual DeviceResult InterimReport() = 0;
    virtual DeviceResult ClosingReport() = 0;
};

}  // namespace qv
