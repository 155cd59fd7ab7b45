#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "model/font_choice.h"
#include "model/settings.h"

namespace qv {

// How an entry of the settings block is stored: B 1 byte, W 2 bytes unsigned,
// I 4 bytes signed, R an 8-byte double, S a string, F a font choice.
enum class SettingWidth { B, W, I, R, S, F };

// One entry of the settings block. `limit` is the longest text of a string entry
// (of the name, for a font choice) and 0 for the others; a `reserved` entry only
// keeps the layout and is ignored on reading.
struct SettingInfo {
    int number;
    const char* name;
    SettingWidth width;
    int limit;
    bool reserved;
};

// The numbers of the settings block run from 1 to this.
inline constexpr int kLastSettingNumber = 349;

// Entry 270 is the table count marker; the 301 records of the tables (entry 271)
// follow it in the file. They belong to the table list, so the walk below skips
// them: a reader or writer handles them right after entry 270.
inline constexpr int kTableCountMarkerEntry = 270;
inline constexpr int kTableRecordsEntry = 271;
inline constexpr int kTableRecordCount = 301;

// One SettingInfo per member of Settings, in file order (an array member once).
inline constexpr SettingInfo kSettingsTable[] = {
#define QV_SETTING_INFO(number, name, width, type, limit, reserved, ...) \
    SettingInfo{number, #name, SettingWidth::width, limit, reserved},
#define QV_SETTING_ARRAY_INFO(number, name, width, type, count, limit, reserved, ...) \
    SettingInfo{number, #name, SettingWidth::width, limit, reserved},
    QV_SETTINGS_ENTRIES(QV_SETTING_INFO, QV_SETTING_ARRAY_INFO)
#undef QV_SETTING_INFO
#undef QV_SETTING_ARRAY_INFO
};

inline constexpr std::size_t kSettingsMemberCount = std::size(kSettingsTable);

// Calls visit(const SettingInfo&, Member&) for every entry of `settings` in file
// order; an array entry calls it once per element, with the same info. Member is
// bool or std::uint8_t (B), std::uint16_t (W), std::int32_t (I), double (R),
// QString (S) or TFon (F), const when `settings` is const.
template <class SettingsT, class Visitor>
void VisitSettings(SettingsT& settings, Visitor&& visit) {
    static_assert(std::is_same_v<std::remove_const_t<SettingsT>, Settings>);
    std::size_t index = 0;
#define QV_VISIT_SETTING(number, name, ...) visit(kSettingsTable[index++], settings.name);
#define QV_VISIT_SETTING_ARRAY(number, name, ...)          \
    {                                                      \
        const SettingInfo& info = kSettingsTable[index++]; \
        for (auto& element : settings.name) {              \
            visit(info, element);                          \
        }                                                  \
    }
    QV_SETTINGS_ENTRIES(QV_VISIT_SETTING, QV_VISIT_SETTING_ARRAY)
#undef QV_VISIT_SETTING
#undef QV_VISIT_SETTING_ARRAY
}

namespace settings_table_checks {

template <class T>
constexpr bool HoldsWidth(SettingWidth width) {
    switch (width) {
        case SettingWidth::B:
            return std::is_same_v<T, bool> || std::is_same_v<T, std::uint8_t>;
        case SettingWidth::W:
            return std::is_same_v<T, std::uint16_t>;
        case SettingWidth::I:
            return std::is_same_v<T, std::int32_t>;
        case SettingWidth::R:
            return std::is_same_v<T, double>;
        case SettingWidth::S:
            return std::is_same_v<T, QString>;
        case SettingWidth::F:
            return std::is_same_v<T, TFon>;
    }
    return false;
}

constexpr bool HasLimit(SettingWidth width) {
    return width == SettingWidth::S || width == SettingWidth::F;
}

// Every number from 1 to the last appears, in order, except the table records;
// only entry 349 spans several members.
constexpr bool NumbersInFileOrder() {
    int previous = 0;
    for (const SettingInfo& info : kSettingsTable) {
        if (info.number == previous && previous == kLastSettingNumber) {
            continue;
        }
        const int expected = previous + 1 == kTableRecordsEntry ? previous + 2 : previous + 1;
        if (info.number != expected) {
            return false;
        }
        previous = info.number;
    }
    return previous == kLastSettingNumber;
}

static_assert(NumbersInFileOrder(), "settings entries out of file order");

#define QV_CHECK_SETTING(number, name, width, type, limit, reserved, ...)                    \
    static_assert(HoldsWidth<type>(SettingWidth::width), #name ": type does not fit width"); \
    static_assert(HasLimit(SettingWidth::width) == (limit > 0), #name ": limit");
#define QV_CHECK_SETTING_ARRAY(number, name, width, type, count, limit, reserved, ...) \
    QV_CHECK_SETTING(number, name, width, type, limit, reserved, )
QV_SETTINGS_ENTRIES(QV_CHECK_SETTING, QV_CHECK_SETTING_ARRAY)
#undef QV_CHECK_SETTING
#undef QV_CHECK_SETTING_ARRAY

}  // namespace settings_table_checks

}  // namespace qv
