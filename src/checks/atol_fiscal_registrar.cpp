/*
 * Turns the fiscal receipt, cash and report calls into ATOL driver command sequences. Each
 * document enables the device, reads its status and enters a mode with that mode's password.
 * Receipt calls must run in order: OpenReceipt, then Sell, Charge and PrintText, then Pay, then
 * CloseReceipt or CancelReceipt. The device stays enabled from OpenReceipt on and is released by
 * CloseReceipt or CancelReceipt. The receipt kind chosen at opening is kept so that each line is
 * registered as a sale or a return.
 */
#include "checks/atol_fiscal_registrar.h"

#include <utility>

namespace qv {

namespace {

using atol::kModeRegistration;
using atol::kModeReportWithClearing;
using atol::kModeReportWithoutClearing;

constexpr int kWrapByWords = 1;
constexpr int kSection = 1;
constexpr int kPercentDiscount = 1;

constexpr int kBuyerContactAttribute = 1008;

// Maps the payment kind to the driver's close type; for example, Electronic gives 1. A value
// outside the enum falls through to cash.
int TypeClose(FiscalPayment kind) {
    switch (kind) {
        case FiscalPayment::Cash:
            return atol::kTypeCloseCash;
        case FiscalPayment::Electronic:
            return atol::kTypeCloseElectronic;
        case FiscalPayment::Prepaid:
            return atol::kTypeClosePrepaid;
    }
    return atol::kTypeCloseCash;
}

}  // namespace

AtolFiscalRegistrar::AtolFiscalRegistrar(AtolRegistrar& driver, std::array<QString, 4> modePasswords)
    : driver_(driver), modePasswords_(std::move(modePasswords)) {}

DeviceResult AtolFiscalRegistrar::Result() const {
    return DeviceResult{driver_.ResultCode(), driver_.ResultDescription()};
}

// Reads the status after enabling, so CheckState is current when CancelReceipt asks for it.
DeviceResult AtolFiscalRegistrar::Enable() {
    driver_.DeviceEnabled(true);
    DeviceResult enabled = Result();
    if (enabled.Ok()) {
        driver_.GetStatus();
        enabled = Result();
    }
    if (!enabled.Ok()) {
        // The next attempt enables the device afresh, as after a port that did not answer.
        driver_.DeviceEnabled(false);
    }
    return enabled;
}

// `mode` indexes the four-password array directly, so it must be one of the atol modes 0 to 3. On
// success the device stays enabled for the caller.
DeviceResult AtolFiscalRegistrar::StartDocument(int mode) {
    if (DeviceResult enabled = Enable(); !enabled.Ok()) {
        return enabled;
    }
    driver_.Password(modePasswords_[mode]);
    driver_.Mode(mode);
    driver_.SetMode();
    DeviceResult entered = Result();
    if (!entered.Ok()) {
        driver_.DeviceEnabled(false);
    }
    return entered;
}

// On a failed start the device is already released by StartDocument. Otherwise the device is
// released after the command whatever the command's result.
template <typename Command>
DeviceResult AtolFiscalRegistrar::RunDocument(int mode, Command command) {
    if (DeviceResult started = StartDocument(mode); !started.Ok()) {
        return started;
    }
    command();
    DeviceResult done = Result();
    driver_.DeviceEnabled(false);
    return done;
}

// `kind_` is set before anything can fail, so RegisterLine uses this receipt's kind. A contact
// that is shorter than kShortestBuyerContact after trimming is not written as the buyer attribute.
DeviceResult AtolFiscalRegistrar::OpenReceipt(ReceiptKind kind, const QString& contact) {
    kind_ = kind;
    if (DeviceResult started = StartDocument(kModeRegistration); !started.Ok()) {
        return started;
    }
    if (driver_.OpenCheck() != 0) {
        return Result();
    }
    const QString buyer = contact.trimmed();
    if (buyer.size() >= kShortestBuyerContact) {
        driver_.AttrNumber(kBuyerContactAttribute);
        driver_.AttrValue(buyer);
        driver_.WriteAttribute();
    }
    // The returned result is that of the last command: WriteAttribute, or OpenCheck when no
    // contact was written.
    return Result();
}

// AddField collects the text and PrintField prints it. A failed AddField skips printing and
// returns the driver's result.
DeviceResult AtolFiscalRegistrar::PrintText(const QString& text) {
    driver_.Caption(text);
    if (driver_.AddField() != 0) {
        return Result();
    }
    driver_.PrintField();
    return Result();
}

// All line properties are set before the command that registers them. The line is wrapped by words
// and put in section 1 with a percent discount.
DeviceResult AtolFiscalRegistrar::RegisterLine(const QString& name, double price, double quantity,
                                               double discountPercent) {
    driver_.TextWrap(kWrapByWords);
    driver_.Name(name);
    driver_.Price(price);
    driver_.Quantity(quantity);
    driver_.Department(kSection);
    driver_.DiscountType(kPercentDiscount);
    driver_.DiscountValue(discountPercent);
    if (kind_ == ReceiptKind::Return) {
        driver_.Return();
    } else {
        driver_.Registration();
    }
    return Result();
}

DeviceResult AtolFiscalRegistrar::Sell(const FiscalLine& line) {
    return RegisterLine(line.name, line.price, line.quantity, line.discountPercent);
}

// For example, a charge of 150 is registered as one line at price 150, quantity 1, with a 0 %
// discount.
DeviceResult AtolFiscalRegistrar::Charge(const QString& caption, double amount) {
    // The service charge is a line of its own, one at the charge's price, without discount.
    return RegisterLine(caption, amount, 1, 0);
}

DeviceResult AtolFiscalRegistrar::Pay(FiscalPayment kind, double amount) {
    // Parts below kSmallestFiscalPayment are skipped and reported as success, so a zero card part
    // of a cash-only payment adds no payment.
    if (amount < kSmallestFiscalPayment) {
        return MakeDeviceResult(device_code::kOk);
    }
    driver_.Summ(amount);
    driver_.TypeClose(TypeClose(kind));
    driver_.Payment();
    return Result();
}

// The device is released only after a successful close. After a failed close it stays enabled with
// the receipt still open.
DeviceResult AtolFiscalRegistrar::CloseReceipt(double /*discountPercent: already in the lines*/) {
    if (driver_.CloseCheck() != 0) {
        return Result();
    }
    DeviceResult closed = Result();
    driver_.DeviceEnabled(false);
    return closed;
}

// Enable has just run GetStatus, so CheckState reflects the device: nonzero means a sale or a
// return is open.
DeviceResult AtolFiscalRegistrar::CancelReceipt() {
    DeviceResult state = Enable();
    if (!state.Ok()) {
        return state;
    }
    // Nothing open is nothing to cancel: a receipt that failed before it opened ends quietly.
    if (driver_.CheckState() != 0) {
        driver_.CancelCheck();
        state = Result();
    }
    // The device is released whether or not the cancel succeeded; `state` carries the cancel's
    // result.
    driver_.DeviceEnabled(false);
    return state;
}

DeviceResult AtolFiscalRegistrar::CashIn(double amount) {
    // The lambda captures `amount` by reference and runs only after registration mode was entered.
    return RunDocument(kModeRegistration, [&] {
        driver_.Summ(amount);
        driver_.CashIncome();
    });
}

DeviceResult AtolFiscalRegistrar::CashOut(double amount) {
    return RunDocument(kModeRegistration, [&] {
        driver_.Summ(amount);
        driver_.CashOutcome();
    });
}

// The X report needs mode 2 with report type 2; the Z report in ClosingReport needs mode 3 with
// report type 1.
DeviceResult AtolFiscalRegistrar::InterimReport() {
    return RunDocument(kModeReportWithoutClearing, [&] {
        driver_.ReportType(atol::kReportX);
        driver_.Report();
    });
}

DeviceResult AtolFiscalRegistrar::ClosingReport() {
    return RunDocument(kModeReportWithClearing, [&] {
        driver_.ReportType(atol::kReportZ);
        driver_.Report();
    });
}

}  // namespace qv
