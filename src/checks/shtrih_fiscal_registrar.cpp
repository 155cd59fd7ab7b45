/*
 * Drives a Shtrih fiscal registrar for receipts, cash in and out, and reports. Driver() gets the
 * device on first use, and a creation failure disables it for the run. OpenReceipt sets the
 * receipt kind, while Sell, Charge and PrintText run commands directly. Pay only collects amounts,
 * which CloseReceipt sends together with the closing. receiptOnDevice_ tracks whether a line
 * reached the device, and it decides whether opening is refused and whether cancelling does
 * anything.
 */
#include "checks/shtrih_fiscal_registrar.h"

#include <optional>
#include <utility>

namespace qv {

namespace {

constexpr int kNoTax = 0;

}  // namespace

ShtrihFiscalRegistrar::ShtrihFiscalRegistrar(DeviceSet& devices, DeviceFactory& factory,
                                             QString operatorPassword, CreationFailed notCreated)
    : devices_(devices),
      factory_(factory),
      operatorPassword_(std::move(operatorPassword)),
      notCreated_(std::move(notCreated)) {}

// Once creation has failed, every call returns null without trying again.
ShtrihRegistrar* ShtrihFiscalRegistrar::Driver() {
    if (creationFailed_) {
        return nullptr;
    }
    std::optional<DeviceFailure> failure;
    ShtrihRegistrar* driver = ShtrihRegistrarOnFirstUse(devices_, factory_, &failure);
    if (driver == nullptr) {
        // Told once: the device stays off for the rest of the run.
        creationFailed_ = true;
        // The failure detail is kept for NotCreated; it is empty when no failure was reported.
        creationFailure_ = failure ? failure->detail : QString();
        // The callback runs only once, on the call that failed, and only when both a failure and a
        // callback exist.
        if (failure && notCreated_) {
            notCreated_(*failure);
        }
    }
    return driver;
}

DeviceResult ShtrihFiscalRegistrar::NotCreated() const {
    return MakeDeviceResult(device_code::kNotEnabled, creationFailure_);
}

// Sends the operator password; RunDocument and OpenReceipt call this before their commands.
DeviceResult ShtrihFiscalRegistrar::Start() {
    ShtrihRegistrar* driver = Driver();
    if (driver == nullptr) {
        return NotCreated();
    }
    driver->Password(operatorPassword_);
    return MakeDeviceResult(device_code::kOk);
}

template <typename Command>
DeviceResult ShtrihFiscalRegistrar::Run(Command command) {
    ShtrihRegistrar* driver = Driver();
    if (driver == nullptr) {
        return NotCreated();
    }
    command(*driver);
    // Read after the whole lambda, so the result is that of its last command.
    return DeviceResult{driver->ResultCode(), driver->ResultCodeDescription()};
}

template <typename Command>
DeviceResult ShtrihFiscalRegistrar::RunDocument(Command command) {
    DeviceResult started = Start();
    return started.Ok() ? Run(command) : started;
}

DeviceResult ShtrihFiscalRegistrar::OpenReceipt(ReceiptKind kind, const QString& contact) {
    // A receipt left open on the device is cancelled first; the new one does not join it.
    if (receiptOnDevice_) {
        // Opening is refused while a sold line remains on the device.
        return MakeDeviceResult(device_code::kCheckAlreadyOpen);
    }
    kind_ = kind;
    // Sums left from an earlier receipt are dropped.
    payments_ = {};
    DeviceResult started = Start();
    const QString buyer = contact.trimmed();
    // A trimmed contact shorter than kShortestBuyerContact is not sent; the result is then
    // Start's.
    if (!started.Ok() || buyer.size() < kShortestBuyerContact) {
        return started;
    }
    // The customer e-mail is sent only when the device started and the contact is long enough.
    return Run([&](ShtrihRegistrar& fr) {
        fr.CustomerEmail(buyer);
        fr.FNSendCustomerEmail();
    });
}

DeviceResult ShtrihFiscalRegistrar::PrintText(const QString& text) {
    return Run([&](ShtrihRegistrar& fr) {
        fr.StringForPrinting(text);
        fr.PrintString();
    });
}

// The line commands use Run, so no password is sent before them.
DeviceResult ShtrihFiscalRegistrar::Sell(const FiscalLine& line) {
    DeviceResult sold = Run([&](ShtrihRegistrar& fr) {
        fr.Price(line.price);
        fr.Quantity(line.quantity);
        fr.StringForPrinting(line.name);
        fr.Department(line.department);
        fr.Tax1(kNoTax);
        fr.Tax2(kNoTax);
        fr.Tax3(kNoTax);
        fr.Tax4(kNoTax);
        if (kind_ == ReceiptKind::Return) {
            fr.ReturnSale();
        } else {
            fr.Sale();
        }
    });
    // The first successful sale marks the receipt as on the device; a later failure does not
    // unmark it.
    receiptOnDevice_ = receiptOnDevice_ || sold.Ok();
    return sold;
}

DeviceResult ShtrihFiscalRegistrar::Charge(const QString& caption, double amount) {
    return Run([&](ShtrihRegistrar& fr) {
        fr.StringForPrinting(caption);
        fr.Summ1(amount);
        fr.Charge();
    });
}

DeviceResult ShtrihFiscalRegistrar::Pay(FiscalPayment kind, double amount) {
    // The device takes the payments with the closing.
    if (amount >= kSmallestFiscalPayment) {
        // Sums accumulate per kind; example: cash 500, then cash 200, gives 700. Amounts below
        // kSmallestFiscalPayment are dropped, yet the result is still kOk.
        payments_[static_cast<std::size_t>(kind)] += amount;
    }
    return MakeDeviceResult(device_code::kOk);
}

DeviceResult ShtrihFiscalRegistrar::CloseReceipt(double discountPercent) {
    DeviceResult closed = Run([&](ShtrihRegistrar& fr) {
        // The first three kinds go to Summ1 to Summ3, and Summ4 is always 0.
        fr.Summ1(payments_[0]);
        fr.Summ2(payments_[1]);
        fr.Summ3(payments_[2]);
        fr.Summ4(0);
        fr.DiscountOnCheck(discountPercent);
        fr.CloseCheck();
    });
    // Only a successful close clears the state, so after a failure the collected payments stay for
    // another close.
    if (closed.Ok()) {
        receiptOnDevice_ = false;
        payments_ = {};
    }
    return closed;
}

DeviceResult ShtrihFiscalRegistrar::CancelReceipt() {
    // Collected payments are dropped even when the cancel below fails.
    payments_ = {};
    // Before its first line the device holds no receipt: nothing to cancel.
    if (!receiptOnDevice_) {
        return MakeDeviceResult(device_code::kOk);
    }
    DeviceResult cancelled = RunDocument([](ShtrihRegistrar& fr) { fr.CancelCheck(); });
    // The receipt stays marked as on the device when the cancel fails.
    receiptOnDevice_ = !cancelled.Ok();
    return cancelled;
}

// Cash in and out run through RunDocument, so the password is sent first.
DeviceResult ShtrihFiscalRegistrar::CashIn(double amount) {
    return RunDocument([&](ShtrihRegistrar& fr) {
        fr.Summ1(amount);
        fr.CashIncome();
    });
}

DeviceResult ShtrihFiscalRegistrar::CashOut(double amount) {
    return RunDocument([&](ShtrihRegistrar& fr) {
        fr.Summ1(amount);
        fr.CashOutcome();
    });
}

// Reports also go through RunDocument: without clearing here, with clearing in ClosingReport.
DeviceResult ShtrihFiscalRegistrar::InterimReport() {
    return RunDocument([](ShtrihRegistrar& fr) { fr.PrintReportWithoutCleaning(); });
}

DeviceResult ShtrihFiscalRegistrar::ClosingReport() {
    return RunDocument([](ShtrihRegistrar& fr) { fr.PrintReportWithCleaning(); });
}

}  // namespace qv
