/*
 * Maps Shtrih commands onto the emulated fiscal device: property setters only store values, and
 * each command here checks the operator password, then calls the device with those stored values
 * and keeps its answer through Answer. A receipt has no open command of its own: the first Sale or
 * ReturnSale opens it, and CloseCheck hands the Summ1..Summ4 payments over with the closing.
 */
#include "checks/devices/shtrih_registrar_emulator.h"

#include <utility>

namespace qv {

namespace {

// The attribute number under which the device keeps the buyer's phone or e-mail.
constexpr int kBuyerContactAttribute = 1008;

}  // namespace

ShtrihRegistrarEmulator::ShtrihRegistrarEmulator(const QString& journalPath, EmulatorSettings settings,
                                                 DeviceClock clock)
    : device_(journalPath, std::move(clock)), settings_(std::move(settings)) {
    // ResultCode reads as success before any command.
    result_ = MakeDeviceResult(device_code::kOk);
}

int ShtrihRegistrarEmulator::Answer(DeviceResult result) {
    result_ = std::move(result);
    return result_.code;
}

DeviceResult ShtrihRegistrarEmulator::CheckPassword() const {
    // An exact comparison with the operator password of the emulator's properties; every command
    // except ShowProperties goes through it first.
    if (password_ != settings_.properties.shtrihOperatorPassword) {
        return MakeDeviceResult(device_code::kWrongPassword, QStringLiteral("пароль оператора"));
    }
    return MakeDeviceResult(device_code::kOk);
}

int ShtrihRegistrarEmulator::FNSendCustomerEmail() {
    if (DeviceResult allowed = CheckPassword(); !allowed.Ok()) {
        return Answer(std::move(allowed));
    }
    // With no receipt open, the device keeps the e-mail for the receipt that opens next.
    return Answer(device_.SetAttribute(kBuyerContactAttribute, email_));
}

int ShtrihRegistrarEmulator::PrintString() {
    if (DeviceResult allowed = CheckPassword(); !allowed.Ok()) {
        return Answer(std::move(allowed));
    }
    // Shtrih text is cut at the tape width, not wrapped.
    return Answer(device_.PrintText(text_, kWrapCut));
}

int ShtrihRegistrarEmulator::AddLine(FiscalReceiptKind kind) {
    if (DeviceResult allowed = CheckPassword(); !allowed.Ok()) {
        return Answer(std::move(allowed));
    }
    // A copy, so line_ keeps its values for the next Sale; the Shtrih set has no discount per
    // line, so an amount discount of 0 is set.
    FiscalDeviceLine line = line_;
    line.name = text_;
    line.discountType = 0;
    line.discountValue = 0;
    // The first line opens the receipt; a line the device refuses leaves no receipt behind.
    if (!device_.ReceiptOpen()) {
        if (DeviceResult valid = device_.ValidateLine(line); !valid.Ok()) {
            return Answer(std::move(valid));
        }
        if (DeviceResult opened = device_.OpenReceipt(); !opened.Ok()) {
            return Answer(std::move(opened));
        }
    }
    // Line names, unlike PrintString text, are wrapped by words.
    return Answer(device_.AddLine(kind, line, kWrapWords));
}

int ShtrihRegistrarEmulator::Sale() {
    return AddLine(FiscalReceiptKind::Sale);
}

int ShtrihRegistrarEmulator::ReturnSale() {
    return AddLine(FiscalReceiptKind::Return);
}

int ShtrihRegistrarEmulator::Charge() {
    if (DeviceResult allowed = CheckPassword(); !allowed.Ok()) {
        return Answer(std::move(allowed));
    }
    // Summ1 is also the cash payment CloseCheck hands over, so a value set for a charge stays as
    // cash unless Summ1 is set again.
    return Answer(device_.AddCharge(summs_[0], text_));
}

// CloseCheck passes all four Summ values and the DiscountOnCheck percent, as last set, to the
// device's closing.
int ShtrihRegistrarEmulator::CloseCheck() {
    if (DeviceResult allowed = CheckPassword(); !allowed.Ok()) {
        return Answer(std::move(allowed));
    }
    // The payments come with the closing: Summ1 cash, Summ2 electronic, Summ3 and Summ4 other.
    return Answer(device_.CloseReceipt(discountOnCheck_, summs_));
}

int ShtrihRegistrarEmulator::CancelCheck() {
    if (DeviceResult allowed = CheckPassword(); !allowed.Ok()) {
        return Answer(std::move(allowed));
    }
    return Answer(device_.CancelReceipt());
}

int ShtrihRegistrarEmulator::CashIncome() {
    if (DeviceResult allowed = CheckPassword(); !allowed.Ok()) {
        return Answer(std::move(allowed));
    }
    // The amount is Summ1, as for CashOutcome and Charge.
    return Answer(device_.CashIncome(summs_[0]));
}

int ShtrihRegistrarEmulator::CashOutcome() {
    if (DeviceResult allowed = CheckPassword(); !allowed.Ok()) {
        return Answer(std::move(allowed));
    }
    return Answer(device_.CashOutcome(summs_[0]));
}

int ShtrihRegistrarEmulator::PrintReportWithoutCleaning() {
    if (DeviceResult allowed = CheckPassword(); !allowed.Ok()) {
        return Answer(std::move(allowed));
    }
    // The X report leaves the shift open; PrintReportWithCleaning below closes it.
    return Answer(device_.Report(false));
}

int ShtrihRegistrarEmulator::PrintReportWithCleaning() {
    if (DeviceResult allowed = CheckPassword(); !allowed.Ok()) {
        return Answer(std::move(allowed));
    }
    return Answer(device_.Report(true));
}

int ShtrihRegistrarEmulator::ShowProperties() {
    // Needs no password.
    return Answer(ShowPropertiesFile(settings_));
}

}  // namespace qv
