/*
 * Emulates card authorisation: setters store the operation type, currency and sum,
 * PrepareOnLineAuthorization arms a request, and OnLineAuthorization checks the stored values,
 * writes one journal line and answers approved or declined as the settings' cardDecision says.
 * Every command passes its result through Answer, which keeps it for ResultCode and
 * ResultDescription.
 */
#include "checks/devices/payment_card_terminal_emulator.h"

#include <QFile>
#include <QRegularExpression>
#include <utility>

#include "checks/devices/fiscal_amounts.h"

namespace qv {

namespace {

constexpr int kPayment = 0;
constexpr int kRefund = 1;

// Opens the file for each line and adds the newline; true only when all bytes are written and
// flushed.
bool AppendLine(const QString& path, const QString& line) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append)) {
        return false;
    }
    const QByteArray bytes = (line + QLatin1Char('\n')).toUtf8();
    return file.write(bytes) == bytes.size() && file.flush();
}

}  // namespace

PaymentCardTerminalEmulator::PaymentCardTerminalEmulator(QString journalPath, EmulatorSettings settings,
                                                         DeviceClock clock)
    : journalPath_(std::move(journalPath)), settings_(std::move(settings)), clock_(std::move(clock)) {
    // Before any command, ResultCode reads as success.
    result_ = MakeDeviceResult(device_code::kOk);
}

int PaymentCardTerminalEmulator::Answer(DeviceResult result) {
    result_ = std::move(result);
    return result_.code;
}

int PaymentCardTerminalEmulator::PrepareOnLineAuthorization() {
    // A new request never inherits the currency or sum of the one before.
    prepared_ = true;
    currency_.clear();
    sum_.reset();
    return Answer(MakeDeviceResult(device_code::kOk));
}

int PaymentCardTerminalEmulator::OnLineAuthorization() {
    if (!prepared_) {
        return Answer(MakeDeviceResult(device_code::kNotPrepared));
    }
    // Cleared before any check, so even a refused request needs a new Prepare; calling
    // OnLineAuthorization twice in a row answers "not prepared" the second time.
    prepared_ = false;
    if (operationType_ != kPayment && operationType_ != kRefund) {
        return Answer(MakeDeviceResult(device_code::kInvalidValue,
                                       QStringLiteral("тип операции %1").arg(operationType_)));
    }
    static const QRegularExpression currencyCode(QStringLiteral("^\\d{3}$"));
    // Exactly three digits: "643" passes, "RUB" or "64" fail, and so does the currency Prepare
    // cleared when Currency was not called after it.
    if (!currencyCode.match(currency_).hasMatch()) {
        return Answer(
            MakeDeviceResult(device_code::kInvalidValue, QStringLiteral("код валюты \"%1\"").arg(currency_)));
    }
    // A sum never set, one ToKopecks cannot convert, and zero or negative kopecks are all refused
    // as an invalid value.
    const std::optional<qint64> kopecks = sum_ ? ToKopecks(*sum_) : std::nullopt;
    if (!kopecks || *kopecks <= 0) {
        return Answer(MakeDeviceResult(device_code::kInvalidValue, sum_
                                                                       ? QStringLiteral("сумма %1").arg(*sum_)
                                                                       : QStringLiteral("сумма не задана")));
    }
    // The decision is read for each request, so it follows the current properties.
    const bool approve = settings_.properties.cardDecision == CardTerminalDecision::ApproveAll;
    const QString line =
        QStringLiteral("%1  %2  %3  валюта %4  %5")
            .arg(clock_().toString(QStringLiteral("dd.MM.yyyy HH:mm:ss")),
                 operationType_ == kPayment ? QStringLiteral("оплата") : QStringLiteral("возврат"),
                 KopecksText(*kopecks), currency_,
                 approve ? QStringLiteral("ОДОБРЕНО") : QStringLiteral("ОТКЛОНЕНО"));
    // The line is written before the decision is answered, so declined requests are logged too;
    // when writing fails the answer is "port unavailable" whatever the decision.
    if (!AppendLine(journalPath_, line)) {
        return Answer(MakeDeviceResult(device_code::kPortUnavailable,
                                       QStringLiteral("журнал %1 не записывается").arg(journalPath_)));
    }
    if (!approve) {
        return Answer(MakeDeviceResult(device_code::kDeclined, QStringLiteral("отказ банка")));
    }
    return Answer(MakeDeviceResult(device_code::kOk));
}

int PaymentCardTerminalEmulator::ShowProperties() {
    // Needs no preparation and leaves the authorisation state alone.
    return Answer(ShowPropertiesFile(settings_));
}

}  // namespace qv
