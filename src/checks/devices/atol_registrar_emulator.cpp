/*
 * Implements the ATOL registrar interface on top of an emulated fiscal device. Callers set values
 * first (password, mode, text, price, sum, report type) and then call a command. Each command
 * checks readiness through Ready, passes the stored values to the FiscalDeviceEmulator and records
 * the outcome through Answer, so ResultCode and ResultDescription describe the last command.
 * Receipt commands need registration mode, which SetMode grants only with that mode's password
 * from the emulator's properties. An open receipt blocks both SetMode and ResetMode.
 */
#include "checks/devices/atol_registrar_emulator.h"

#include <utility>

namespace qv {

namespace {

using atol::kModeChoice;
using atol::kModeRegistration;
using atol::kModeReportWithClearing;
using atol::kModeReportWithoutClearing;
using atol::kReportX;
using atol::kReportZ;

// Any mode will do.
constexpr int kAnyMode = -1;

}  // namespace

AtolRegistrarEmulator::AtolRegistrarEmulator(const QString& journalPath, EmulatorSettings settings,
                                             DeviceClock clock)
    : device_(journalPath, std::move(clock)), settings_(std::move(settings)) {
    // ResultCode reports success before any command has run.
    result_ = MakeDeviceResult(device_code::kOk);
}

// Keeps the result for ResultCode and ResultDescription and returns its code, so each command can
// end with return Answer(...).
int AtolRegistrarEmulator::Answer(DeviceResult result) {
    result_ = std::move(result);
    return result_.code;
}

DeviceResult AtolRegistrarEmulator::Ready(int requiredMode) const {
    if (!enabled_) {
        return MakeDeviceResult(device_code::kNotEnabled);
    }
    // Enablement is tested first, so a disabled device reports kNotEnabled even in a wrong mode;
    // kAnyMode skips the mode comparison.
    if (requiredMode != kAnyMode && mode_ != requiredMode) {
        return MakeDeviceResult(device_code::kWrongMode,
                                QStringLiteral("нужен режим %1, текущий %2").arg(requiredMode).arg(mode_));
    }
    return MakeDeviceResult(device_code::kOk);
}

void AtolRegistrarEmulator::DeviceEnabled(bool enabled) {
    if (!enabled) {
        enabled_ = false;
        Answer(MakeDeviceResult(device_code::kOk));
        return;
    }
    // The device counts as enabled only when the port check succeeds, and that check's result
    // becomes the command's result; disabling always succeeds.
    DeviceResult port = device_.CheckPort();
    enabled_ = port.Ok();
    Answer(std::move(port));
}

int AtolRegistrarEmulator::GetStatus() {
    if (DeviceResult ready = Ready(kAnyMode); !ready.Ok()) {
        return Answer(std::move(ready));
    }
    if (DeviceResult port = device_.CheckPort(); !port.Ok()) {
        return Answer(std::move(port));
    }
    // checkState_ becomes 0 with no receipt open, 2 for an open return and 1 for any other open
    // kind; the kind is simply ignored when nothing is open.
    const std::optional<FiscalReceiptKind> kind = device_.OpenReceiptKind();
    if (!device_.ReceiptOpen()) {
        checkState_ = 0;
    } else {
        checkState_ = kind == FiscalReceiptKind::Return ? 2 : 1;
    }
    // The counters are copied into the fields read by CheckNumber and Session, which change only
    // when GetStatus runs.
    checkNumber_ = static_cast<int>(device_.Counters().checkNumber);
    session_ = device_.Counters().shift;
    return Answer(MakeDeviceResult(device_code::kOk));
}

int AtolRegistrarEmulator::SetMode() {
    if (DeviceResult ready = Ready(kAnyMode); !ready.Ok()) {
        return Answer(std::move(ready));
    }
    if (device_.ReceiptOpen()) {
        return Answer(MakeDeviceResult(device_code::kCheckAlreadyOpen));
    }
    // Out-of-range modes are refused before the password array is indexed with the requested mode.
    if (requestedMode_ < kModeChoice || requestedMode_ > kModeReportWithClearing) {
        return Answer(
            MakeDeviceResult(device_code::kInvalidValue, QStringLiteral("режим %1").arg(requestedMode_)));
    }
    // The choice mode needs no password; any other must match the stored one exactly as given to
    // Password.
    if (requestedMode_ != kModeChoice &&
        password_ != settings_.properties.atolModePasswords[requestedMode_]) {
        return Answer(MakeDeviceResult(device_code::kWrongPassword,
                                       QStringLiteral("пароль режима %1").arg(requestedMode_)));
    }
    mode_ = requestedMode_;
    return Answer(MakeDeviceResult(device_code::kOk));
}

int AtolRegistrarEmulator::ResetMode() {
    if (DeviceResult ready = Ready(kAnyMode); !ready.Ok()) {
        return Answer(std::move(ready));
    }
    if (device_.ReceiptOpen()) {
        return Answer(MakeDeviceResult(device_code::kCheckAlreadyOpen));
    }
    mode_ = kModeChoice;
    return Answer(MakeDeviceResult(device_code::kOk));
}

int AtolRegistrarEmulator::OpenCheck() {
    if (DeviceResult ready = Ready(kModeRegistration); !ready.Ok()) {
        return Answer(std::move(ready));
    }
    return Answer(device_.OpenReceipt());
}

int AtolRegistrarEmulator::CancelCheck() {
    if (DeviceResult ready = Ready(kAnyMode); !ready.Ok()) {
        return Answer(std::move(ready));
    }
    return Answer(device_.CancelReceipt());
}

int AtolRegistrarEmulator::CloseCheck() {
    if (DeviceResult ready = Ready(kModeRegistration); !ready.Ok()) {
        return Answer(std::move(ready));
    }
    return Answer(device_.CloseReceipt(0));
}

int AtolRegistrarEmulator::WriteAttribute() {
    if (DeviceResult ready = Ready(kModeRegistration); !ready.Ok()) {
        return Answer(std::move(ready));
    }
    // Attributes go only onto an open receipt; attrNumber_ and attrValue_ keep their values for
    // later calls.
    if (!device_.ReceiptOpen()) {
        return Answer(MakeDeviceResult(device_code::kCheckNotOpen));
    }
    return Answer(device_.SetAttribute(attrNumber_, attrValue_));
}

int AtolRegistrarEmulator::AddField() {
    if (DeviceResult ready = Ready(kAnyMode); !ready.Ok()) {
        return Answer(std::move(ready));
    }
    // Only queues text_; nothing is printed until PrintField.
    fieldLines_.append(text_);
    return Answer(MakeDeviceResult(device_code::kOk));
}

int AtolRegistrarEmulator::PrintField() {
    if (DeviceResult ready = Ready(kAnyMode); !ready.Ok()) {
        return Answer(std::move(ready));
    }
    // With an empty queue the current text_ is printed alone. Example: AddField with A, then B,
    // then PrintField prints A and B.
    const QStringList lines = fieldLines_.isEmpty() ? QStringList{text_} : fieldLines_;
    for (const QString& line : lines) {
        if (DeviceResult printed = device_.PrintText(line, wrap_); !printed.Ok()) {
            // A failing line stops the loop and keeps the whole queue, lines already printed
            // included.
            return Answer(std::move(printed));
        }
    }
    fieldLines_.clear();
    return Answer(MakeDeviceResult(device_code::kOk));
}

int AtolRegistrarEmulator::AddLine(FiscalReceiptKind kind) {
    if (DeviceResult ready = Ready(kModeRegistration); !ready.Ok()) {
        return Answer(std::move(ready));
    }
    // The copy takes text_ as its name, so line_ keeps price, quantity, department and discount
    // for the next line.
    FiscalDeviceLine line = line_;
    line.name = text_;
    return Answer(device_.AddLine(kind, line, wrap_));
}

int AtolRegistrarEmulator::Registration() {
    return AddLine(FiscalReceiptKind::Sale);
}

int AtolRegistrarEmulator::Return() {
    return AddLine(FiscalReceiptKind::Return);
}

int AtolRegistrarEmulator::Payment() {
    if (DeviceResult ready = Ready(kModeRegistration); !ready.Ok()) {
        return Answer(std::move(ready));
    }
    // typeClose_ and summ_ persist between calls; CashIncome and CashOutcome read the same summ_.
    return Answer(device_.AddPayment(typeClose_, summ_));
}

int AtolRegistrarEmulator::CashIncome() {
    if (DeviceResult ready = Ready(kModeRegistration); !ready.Ok()) {
        return Answer(std::move(ready));
    }
    return Answer(device_.CashIncome(summ_));
}

int AtolRegistrarEmulator::CashOutcome() {
    if (DeviceResult ready = Ready(kModeRegistration); !ready.Ok()) {
        return Answer(std::move(ready));
    }
    return Answer(device_.CashOutcome(summ_));
}

int AtolRegistrarEmulator::Report() {
    if (DeviceResult ready = Ready(kAnyMode); !ready.Ok()) {
        return Answer(std::move(ready));
    }
    // The general check runs first, so a disabled device reports kNotEnabled before a bad report
    // type is noticed.
    if (reportType_ != kReportZ && reportType_ != kReportX) {
        return Answer(
            MakeDeviceResult(device_code::kInvalidValue, QStringLiteral("тип отчёта %1").arg(reportType_)));
    }
    // Z clears and needs the report-with-clearing mode, X the one without. Example:
    // ReportType(kReportZ) in the X mode gives kWrongMode.
    const bool clearing = reportType_ == kReportZ;
    if (DeviceResult ready = Ready(clearing ? kModeReportWithClearing : kModeReportWithoutClearing);
        !ready.Ok()) {
        return Answer(std::move(ready));
    }
    return Answer(device_.Report(clearing));
}

int AtolRegistrarEmulator::ShowProperties() {
    // Needs neither enablement nor any mode.
    return Answer(ShowPropertiesFile(settings_));
}

}  // namespace qv
