/*
 * Turns a device code into a DeviceResult with a readable Russian message. MakeDeviceResult takes
 * the base text for the code and appends the detail after a colon. For example, (-3, "COM1") gives
 * "Порт недоступен: COM1".
 */
#include "ports/device_result.h"

namespace qv {

namespace {

QString BaseDescription(int code) {
    switch (code) {
        case device_code::kOk:
            return QStringLiteral("Ошибок нет");
        case device_code::kNotEnabled:
            return QStringLiteral("Устройство не включено");
        case device_code::kPortUnavailable:
            return QStringLiteral("Порт недоступен");
        case device_code::kWrongPassword:
            return QStringLiteral("Неверный пароль");
        case device_code::kWrongMode:
            return QStringLiteral("Команда недоступна в текущем режиме");
        case device_code::kCheckNotOpen:
            return QStringLiteral("Чек не открыт");
        case device_code::kCheckAlreadyOpen:
            return QStringLiteral("Чек уже открыт");
        case device_code::kInvalidValue:
            return QStringLiteral("Неверное значение параметра");
        case device_code::kPaymentShort:
            return QStringLiteral("Оплаты недостаточно для закрытия чека");
        case device_code::kCheckEmpty:
            return QStringLiteral("В чеке нет позиций");
        case device_code::kDeclined:
            return QStringLiteral("Операция отклонена");
        case device_code::kNotPrepared:
            return QStringLiteral("Операция не подготовлена");
        case device_code::kPropertiesUnavailable:
            return QStringLiteral("Настройки устройства недоступны");
        case device_code::kPortBusy:
            return QStringLiteral("Порт занят");
        default:
            // Any code not listed, such as -2 or a positive one, gets the generic text with the
            // number, for example "Ошибка устройства -2".
            return QStringLiteral("Ошибка устройства %1").arg(code);
    }
}

}  // namespace

DeviceResult MakeDeviceResult(int code, const QString& detail) {
    QString text = BaseDescription(code);
    // An empty detail leaves the base text alone, with no trailing colon.
    if (!detail.isEmpty()) {
        text += QStringLiteral(": ") + detail;
    }
    // The code is kept as given, so Ok() and IsPortFailure still judge it.
    return DeviceResult{code, text};
}

}  // namespace qv
