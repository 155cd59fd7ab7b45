/*
 * Finds a setting's member in Settings by its name, using the QV_SETTINGS_ENTRIES table, and reads
 * or writes that member as a QVariant according to its C++ type. Reading and writing both go
 * through WithSetting, so a name is matched by the same rules in both directions.
 */
#include "model/setting_values.h"

#include <QtGlobal>
#include <limits>
#include <type_traits>

namespace qv {

namespace {

// Calls `use` with the member of the plain (not array, not reserved) setting called `name`;
// returns what `use` returned, or false when there is no such setting.
template <class SettingsT, class Use>
bool WithSetting(SettingsT& settings, const QString& name, Use&& use) {
    // The match is exact and case-sensitive, against the stringified member name.
    const QByteArray wanted = name.toLatin1();
#define QV_PLAIN_SETTING(number, member, width, type, limit, reserved, ...) \
    if (!(reserved) && wanted == #member) {                                 \
        return use(settings.member);                                        \
    }
// Array entries expand to nothing, so their names are never found.
#define QV_ARRAY_SETTING(...)
    QV_SETTINGS_ENTRIES(QV_PLAIN_SETTING, QV_ARRAY_SETTING)
#undef QV_PLAIN_SETTING
#undef QV_ARRAY_SETTING
    return false;
}

}  // namespace

QVariant SettingValue(const Settings& settings, const QString& name) {
    QVariant value;
    WithSetting(settings, name, [&](const auto& member) {
        using T = std::remove_cvref_t<decltype(member)>;
        if constexpr (std::is_same_v<T, bool>) {
            value = member;
        } else if constexpr (std::is_integral_v<T>) {
            value = static_cast<int>(member);
        } else if constexpr (std::is_same_v<T, double>) {
            value = member;
        } else if constexpr (std::is_same_v<T, QString>) {
            value = member;
        } else {
            // Fonts and other types leave value invalid; WithSetting's result is ignored here, and
            // the invalid variant shows the miss.
            return false;
        }
        return true;
    });
    return value;
}

bool SetSettingValue(Settings& settings, const QString& name, const QVariant& value) {
    return WithSetting(settings, name, [&](auto& member) {
        using T = std::remove_cvref_t<decltype(member)>;
        if constexpr (std::is_same_v<T, bool>) {
            // toBool never fails, so any variant is accepted for a bool setting.
            member = value.toBool();
            return true;
        } else if constexpr (std::is_integral_v<T>) {
            bool ok = false;
            const qlonglong number = value.toLongLong(&ok);
            if (!ok) {
                return false;
            }
            const auto lowest = static_cast<qlonglong>(std::numeric_limits<T>::min());
            const auto highest = static_cast<qlonglong>(std::numeric_limits<T>::max());
            // Saturates instead of wrapping: for a std::uint8_t member, 300 becomes 255 and -5
            // becomes 0.
            member = static_cast<T>(qBound(lowest, number, highest));
            return true;
        } else if constexpr (std::is_same_v<T, double>) {
            bool ok = false;
            const double number = value.toDouble(&ok);
            if (!ok) {
                return false;
            }
            member = number;
            return true;
        } else if constexpr (std::is_same_v<T, QString>) {
            // Strings are not cut to the entry's limit here.
            member = value.toString();
            return true;
        } else {
            return false;
        }
    });
}

}  // namespace qv
