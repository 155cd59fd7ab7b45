/*
 * Implements two customer-display command sets over one shared CustomerDisplayScreen. Each keeps
 * its own enabled flag and last result; text and clear commands need the flag, while the window
 * request works even when disabled. Enabling only sets the flag and always succeeds. Rows and
 * columns are checked here, so bad input is reported as kInvalidValue instead of being silently
 * ignored by the screen.
 */
#include "checks/devices/customer_display_emulator.h"

#include <utility>

namespace qv {

namespace {

// Shared by both displays; the limit comes from the screen's own kRows.
DeviceResult CheckRow(int row) {
    if (row < 0 || row >= CustomerDisplayScreen::kRows) {
        return MakeDeviceResult(device_code::kInvalidValue, QStringLiteral("строка %1").arg(row));
    }
    return MakeDeviceResult(device_code::kOk);
}

}  // namespace

AtolDisplayEmulator::AtolDisplayEmulator(std::shared_ptr<CustomerDisplayScreen> screen)
    : screen_(std::move(screen)), result_(MakeDeviceResult(device_code::kOk)) {}

int AtolDisplayEmulator::Answer(DeviceResult result) {
    result_ = std::move(result);
    return result_.code;
}

void AtolDisplayEmulator::DeviceEnabled(bool enabled) {
    enabled_ = enabled;
    Answer(MakeDeviceResult(device_code::kOk));
}

int AtolDisplayEmulator::ClearText() {
    if (!enabled_) {
        return Answer(MakeDeviceResult(device_code::kNotEnabled));
    }
    screen_->Clear();
    return Answer(MakeDeviceResult(device_code::kOk));
}

int AtolDisplayEmulator::DisplayTextAt(int row, int column, const QString& text, int mode) {
    if (!enabled_) {
        return Answer(MakeDeviceResult(device_code::kNotEnabled));
    }
    if (DeviceResult valid = CheckRow(row); !valid.Ok()) {
        return Answer(std::move(valid));
    }
    if (column < 0 || column >= CustomerDisplayScreen::kColumns) {
        return Answer(MakeDeviceResult(device_code::kInvalidValue, QStringLiteral("столбец %1").arg(column)));
    }
    // Only output mode 0 is accepted; anything else is refused before the screen is touched.
    if (mode != 0) {
        return Answer(
            MakeDeviceResult(device_code::kInvalidValue, QStringLiteral("режим вывода %1").arg(mode)));
    }
    // Text reaching past the last column is cut by the screen; characters outside the written part
    // stay as they were.
    screen_->WriteAt(row, column, text);
    return Answer(MakeDeviceResult(device_code::kOk));
}

int AtolDisplayEmulator::ShowProperties() {
    screen_->RequestShow();
    return Answer(MakeDeviceResult(device_code::kOk));
}

ShtrihDisplayEmulator::ShtrihDisplayEmulator(std::shared_ptr<CustomerDisplayScreen> screen)
    : screen_(std::move(screen)), result_(MakeDeviceResult(device_code::kOk)) {}

int ShtrihDisplayEmulator::Answer(DeviceResult result) {
    result_ = std::move(result);
    return result_.code;
}

void ShtrihDisplayEmulator::DeviceEnabled(bool enabled) {
    enabled_ = enabled;
    Answer(MakeDeviceResult(device_code::kOk));
}

int ShtrihDisplayEmulator::ClearDispl() {
    if (!enabled_) {
        return Answer(MakeDeviceResult(device_code::kNotEnabled));
    }
    screen_->Clear();
    return Answer(MakeDeviceResult(device_code::kOk));
}

int ShtrihDisplayEmulator::EnterStr(int row, const QString& text) {
    if (!enabled_) {
        return Answer(MakeDeviceResult(device_code::kNotEnabled));
    }
    if (DeviceResult valid = CheckRow(row); !valid.Ok()) {
        return Answer(std::move(valid));
    }
    // Unlike DisplayTextAt, this replaces the whole row.
    screen_->SetLine(row, text);
    return Answer(MakeDeviceResult(device_code::kOk));
}

int ShtrihDisplayEmulator::ShowVisual() {
    screen_->RequestShow();
    return Answer(MakeDeviceResult(device_code::kOk));
}

}  // namespace qv
