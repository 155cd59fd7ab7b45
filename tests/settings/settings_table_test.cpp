// The entry table against the layout of the settings block: numbers, order,
// widths and the byte size of a default image.
#include <gtest/gtest.h>

#include <QStringList>
#include <map>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "model/settings.h"
#include "model/settings_table.h"

namespace qv {
namespace {

// Each UTF-16 unit costs 4 bytes after the 2-byte W. For example, "643" takes 2 + 3 × 4 = 14 bytes
// and kSmile takes 2 + 2 × 4 = 10.
int StoredStringBytes(const QString& text) {
    // A W of 4 × units, then that many bytes; an empty text is the W alone.
    return text.isEmpty() ? 2 : 2 + 4 * static_cast<int>(text.size());
}

// Bytes a member takes in the file, worked out from its type alone.
template <class T>
int StoredBytes(const T& value) {
    // The widths match the fixed-size types: bool and uint8 take 1 byte, uint16 2, int32 4 and
    // double 8.
    if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, std::uint8_t>) {
        return 1;
    } else if constexpr (std::is_same_v<T, std::uint16_t>) {
        return 2;
    } else if constexpr (std::is_same_v<T, std::int32_t>) {
        return 4;
    } else if constexpr (std::is_same_v<T, double>) {
        return 8;
    } else if constexpr (std::is_same_v<T, QString>) {
        return StoredStringBytes(value);
    } else {
        // The else branch is the only other case. The static_assert stops the build if a member of
        // any type besides TFon reaches it.
        static_assert(std::is_same_v<T, TFon>);
        // A font takes 15 fixed bytes plus its name, so a font with an empty name takes 17 bytes.
        return 1 + 4 + 4 + StoredStringBytes(value.Na) + 1 + 4 + 1;
    }
}

// This maps a member's C++ type to the width letter in the table, for comparison with info.width.
// It has no static_assert, so any type not listed falls to F.
template <class T>
SettingWidth WidthOfType() {
    if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, std::uint8_t>) {
        return SettingWidth::B;
    } else if constexpr (std::is_same_v<T, std::uint16_t>) {
        return SettingWidth::W;
    } else if constexpr (std::is_same_v<T, std::int32_t>) {
        return SettingWidth::I;
    } else if constexpr (std::is_same_v<T, double>) {
        return SettingWidth::R;
    } else if constexpr (std::is_same_v<T, QString>) {
        return SettingWidth::S;
    } else {
        return SettingWidth::F;
    }
}

// The visitor is called once per stored value. Repeats of the same number in a row are collapsed,
// so an array entry appears once in `numbers`. This also catches an entry whose elements are split
// apart, because its number would then show twice. The expected list runs from 1 to
// kLastSettingNumber without kTableRecordsEntry.
TEST(SettingsTable, VisitsEveryEntryNumberOnceInFileOrder) {
    const Settings settings;
    std::vector<int> numbers;
    std::map<int, int> visits;
    VisitSettings(settings, [&](const SettingInfo& info, const auto&) {
        if (numbers.empty() || numbers.back() != info.number) {
            numbers.push_back(info.number);
        }
        ++visits[info.number];
    });

    std::vector<int> expected;
    for (int number = 1; number <= kLastSettingNumber; ++number) {
        if (number != kTableRecordsEntry) {
            expected.push_back(number);
        }
    }
    EXPECT_EQ(numbers, expected);

    // Array entries are visited once per element; entry 349 holds seven strings.
    const std::map<int, int> arrays = {{162, 7},  {163, 8},  {164, 12}, {170, 12}, {185, 6},
                                       {345, 10}, {347, 12}, {348, 9},  {349, 7}};
    for (const auto& [number, count] : visits) {
        const auto array = arrays.find(number);
        EXPECT_EQ(count, array == arrays.end() ? 1 : array->second) << "entry " << number;
    }
}

// For each value, this checks three things: the type matches the declared width, only S and F have
// a positive limit, and no name is used twice.
TEST(SettingsTable, MembersHaveTheTypeOfTheirWidth) {
    Settings settings;
    std::map<SettingWidth, int> perWidth;
    std::map<int, int> perLimit;
    std::set<std::string> names;
    const SettingInfo* previous = nullptr;
    VisitSettings(settings, [&](const SettingInfo& info, auto& value) {
        using T = std::remove_cvref_t<decltype(value)>;
        EXPECT_EQ(WidthOfType<T>(), info.width) << info.name;
        const bool hasLimit = info.width == SettingWidth::S || info.width == SettingWidth::F;
        EXPECT_EQ(hasLimit, info.limit > 0) << info.name;
        // All elements of one array arrive with the same SettingInfo object. Comparing its address
        // with the previous one therefore checks each name once per entry, not once per element.
        if (&info != previous) {
            EXPECT_TRUE(names.insert(info.name).second) << "duplicate name " << info.name;
        }
        previous = &info;
        ++perWidth[info.width];
        if constexpr (std::is_same_v<T, QString>) {
            ++perLimit[info.limit];
        }
    });

    // Counts of stored values per width, elements of arrays included.
    const std::map<SettingWidth, int> expected = {{SettingWidth::B, 204}, {SettingWidth::W, 10},
                                                  {SettingWidth::I, 101}, {SettingWidth::R, 15},
                                                  {SettingWidth::S, 86},  {SettingWidth::F, 6}};
    // These add up to 204 + 10 + 101 + 15 + 86 + 6 = 422 values. The limits below sum to 1 + 1 +
    // 39 + 6 + 10 + 29 = 86, the S count.
    EXPECT_EQ(perWidth, expected);
    // String values per limit: S3, S19, S29, S99, S149 and S299.
    const std::map<int, int> expectedLimits = {{3, 1}, {19, 1}, {29, 39}, {99, 6}, {149, 10}, {299, 29}};
    EXPECT_EQ(perLimit, expectedLimits);
}

// The byte size of the written image is checked against a total built from the counts per width,
// the six font names, 2 bytes per empty text and the expected non-empty texts. QStringList
// equality also fixes the order of visits.
TEST(SettingsTable, DefaultImageHasTheWidthOfTheLayout) {
    const Settings image = SettingsForWriting(Settings{});
    int total = 0;
    QStringList texts;
    int emptyTexts = 0;
    QStringList fontNames;
    VisitSettings(image, [&](const SettingInfo&, const auto& value) {
        using T = std::remove_cvref_t<decltype(value)>;
        total += StoredBytes(value);
        if constexpr (std::is_same_v<T, QString>) {
            if (value.isEmpty()) {
                ++emptyTexts;
            } else {
                texts << value;
            }
        } else if constexpr (std::is_same_v<T, TFon>) {
            fontNames << value.Na;
        }
    });

    const QString version = QStringLiteral("2.09zs");
    const QStringList expectedTexts = {
        QStringLiteral("127.0.0.1"), QStringLiteral("sound1.wav"), QStringLiteral("sound2.wav"),
        QStringLiteral("sound3.wav"), QStringLiteral("sound4.wav"), QStringLiteral("Заказ столика №"),
        QStringLiteral("Директор"), QStringLiteral("Иванов И.И."), QStringLiteral("Администратор"),
        QStringLiteral("Петров П.П."), QStringLiteral("Бухгалтер"), QStringLiteral("Сидоров С.С."),
        QStringLiteral("руб."), QStringLiteral("Приятного аппетита"), QStringLiteral("643"),
        // entry 349: service code and card reader library not set, five spare slots
        version, version, version, version, version, version, version};
    EXPECT_EQ(texts, expectedTexts);
    ASSERT_EQ(fontNames.size(), 6);

    // The fixed part is 204 + 20 + 404 + 120 = 748 bytes.
    int expectedTotal = 204 * 1 + 10 * 2 + 101 * 4 + 15 * 8;  // B, W, I, R
    for (const QString& name : fontNames) {
        expectedTotal += 1 + 4 + 4 + StoredStringBytes(name) + 1 + 4 + 1;
    }
    // Each version text has 6 units, so it takes 2 + 24 = 26 bytes; the seven slots of entry 349
    // take 182.
    expectedTotal += emptyTexts * 2;
    for (const QString& text : expectedTexts) {
        expectedTotal += StoredStringBytes(text);
    }
    // There are 22 non-empty texts, so this holds only when 64 strings are written empty.
    EXPECT_EQ(emptyTexts + expectedTexts.size(), 86);
    EXPECT_EQ(total, expectedTotal);
}

// The visitor gets references, so these assignments reach the members themselves. Each int32 gets
// its entry number, each string its name and each font size its entry number. This pins named
// members to their entries: TableCount is 55, CurrentCheckNumber 202, the last hot key 170, FontE
// 29 and FontD 141.
TEST(SettingsTable, VisitorWritesThroughToTheMembers) {
    Settings settings;
    VisitSettings(settings, [](const SettingInfo& info, auto& value) {
        using T = std::remove_cvref_t<decltype(value)>;
        if constexpr (std::is_same_v<T, std::int32_t>) {
            value = info.number;
        } else if constexpr (std::is_same_v<T, QString>) {
            value = QString::fromLatin1(info.name);
        } else if constexpr (std::is_same_v<T, TFon>) {
            value.Si = info.number;
        }
    });
    EXPECT_EQ(settings.TableCount, 55);
    EXPECT_EQ(settings.CurrentCheckNumber, 202);
    EXPECT_EQ(settings.HotKeyDishes[11], 170);
    EXPECT_EQ(settings.Edit_IPServer, QStringLiteral("Edit_IPServer"));
    // All six elements share one SettingInfo, so each of them gets the same name.
    EXPECT_EQ(settings.Signatories[5], QStringLiteral("Signatories"));
    EXPECT_EQ(settings.CardReaderLibrary, QStringLiteral("CardReaderLibrary"));
    EXPECT_EQ(settings.Reserved349[4], QStringLiteral("Reserved349"));
    EXPECT_EQ(settings.FontE.Si, 29);
    EXPECT_EQ(settings.FontD.Si, 141);
}

}  // namespace
}  // namespace qv
