// String limits and the values as they go into the data file.
#include <gtest/gtest.h>

#include <type_traits>

#include "model/settings.h"
#include "model/settings_table.h"

namespace qv {
namespace {

// The four bytes form a surrogate pair. This lets a limit fall between the two halves of one
// character.
const QString kSmile = QString::fromUtf8("\xF0\x9F\x98\x80");  // one character, two UTF-16 units

// Limits count UTF-16 units. "ab" plus kSmile is 4 units, so limit 4 keeps all of it. At limit 3
// the cut would split the pair, so the whole character goes and only 2 units remain. Each Cyrillic
// letter is one unit, so limit 5 on "Заказ столика №" keeps "Заказ". An empty text or a limit of 0
// gives an empty result.
TEST(SettingsStrings, CutToLimitKeepsWholeCharacters) {
    struct Case {
        QString text;
        int limit;
        QString cut;
    };
    const Case cases[] = {
        {QStringLiteral("abc"), 3, QStringLiteral("abc")},
        {QStringLiteral("abcd"), 3, QStringLiteral("abc")},
        {QString(), 3, QString()},
        {QStringLiteral("abc"), 0, QString()},
        {QStringLiteral("ab") + kSmile, 4, QStringLiteral("ab") + kSmile},
        {QStringLiteral("ab") + kSmile, 3, QStringLiteral("ab")},  // half a pair is dropped
        {QStringLiteral("a") + kSmile + QStringLiteral("b"), 3, QStringLiteral("a") + kSmile},
        {QStringLiteral("Заказ столика №"), 5, QStringLiteral("Заказ")},
    };
    for (const Case& c : cases) {
        // The text and limit are streamed so that a failure names its case.
        EXPECT_EQ(CutToLimit(c.text, c.limit), c.cut) << c.text.toStdString() << " / " << c.limit;
    }
}

// Fills every string setting and font name with `extra` characters over its limit.
void FillStrings(Settings& s, int extra) {
    // 'Ж' and 'W' are one UTF-16 unit each, so size() equals limit + extra. A font's limit applies
    // to its name Na only.
    VisitSettings(s, [extra](const SettingInfo& info, auto& value) {
        using T = std::remove_cvref_t<decltype(value)>;
        if constexpr (std::is_same_v<T, QString>) {
            value = QString(info.limit + extra, QChar(u'Ж'));
        } else if constexpr (std::is_same_v<T, TFon>) {
            value.Na = QString(info.limit + extra, QChar(u'W'));
        }
    });
}

TEST(SettingsStrings, TextsAtTheirLimitStayWhole) {
    Settings s;
    FillStrings(s, 0);
    // The copy is taken after filling, so any change that CutStringsToLimits makes would show in
    // the comparison.
    const Settings before = s;
    // CutStringsToLimits returns false when no value was cut, and whole-struct equality shows that
    // nothing else was touched.
    EXPECT_FALSE(CutStringsToLimits(s));
    EXPECT_EQ(s, before);
}

TEST(SettingsStrings, OneCharacterOverTheLimitIsCutForGood) {
    Settings s;
    FillStrings(s, 1);
    // It returns true once any value was cut, and each value is cut back to exactly its limit.
    EXPECT_TRUE(CutStringsToLimits(s));
    int strings = 0;
    VisitSettings(s, [&strings](const SettingInfo& info, const auto& value) {
        using T = std::remove_cvref_t<decltype(value)>;
        if constexpr (std::is_same_v<T, QString>) {
            EXPECT_EQ(value, QString(info.limit, QChar(u'Ж'))) << info.name;
            ++strings;
        } else if constexpr (std::is_same_v<T, TFon>) {
            EXPECT_EQ(value.Na, QString(info.limit, QChar(u'W'))) << info.name;
        }
    });
    // Only QString values are counted, so font names are left out of the 86. This matches the S
    // count in the table test.
    EXPECT_EQ(strings, 86);
    // A few limits by name, against the layout of the file.
    EXPECT_EQ(s.Edit_IPServer.size(), 29);
    EXPECT_EQ(s.Edit_FileBD.size(), 299);
    EXPECT_EQ(s.Edit_Name_Zavd.size(), 149);
    EXPECT_EQ(s.Signatories[5].size(), 149);
    EXPECT_EQ(s.CheckFooterText.size(), 99);
    EXPECT_EQ(s.Edit_KodVal.size(), 3);
    EXPECT_EQ(s.Reserved307.size(), 19);
    EXPECT_EQ(s.ServiceCode.size(), 29);
    EXPECT_EQ(s.FontA.Na.size(), 49);
}

TEST(SettingsStrings, WritingLeavesTheSettingsThemselvesAlone) {
    Settings s;
    s.Edit_KodVal = QStringLiteral("64300");
    const Settings before = s;
    // SettingsForWriting returns a cut copy. The image holds "643" while s keeps all five
    // characters.
    const Settings image = SettingsForWriting(s);
    EXPECT_EQ(image.Edit_KodVal, QStringLiteral("643"));
    EXPECT_EQ(s, before);
}

// An empty ServiceCode and an empty or default CardReaderLibrary are both written as the version
// text, and so are the five spare Reserved349 slots. Set values are written as they are.
// CorrectSettingsAfterRead maps the version text back to an empty code and to the default
// "function.so" library.
TEST(SettingsStrings, UnsetSlotsAreWrittenAsTheVersionText) {
    struct Case {
        QString code;
        QString library;
        QString storedCode;
        QString storedLibrary;
    };
    const QString version = QStringLiteral("2.09zs");
    const Case cases[] = {
        {QString(), QStringLiteral("function.so"), version, version},
        {QString(), QString(), version, version},
        {QStringLiteral("4711"), QStringLiteral("libnfc-reader.so"), QStringLiteral("4711"),
         QStringLiteral("libnfc-reader.so")},
    };
    for (const Case& c : cases) {
        Settings s;
        s.ServiceCode = c.code;
        s.CardReaderLibrary = c.library;
        const Settings image = SettingsForWriting(s);
        EXPECT_EQ(image.ServiceCode, c.storedCode);
        EXPECT_EQ(image.CardReaderLibrary, c.storedLibrary);
        for (const QString& spare : image.Reserved349) {
            EXPECT_EQ(spare, version);
        }

        // Read back, the values are what they were (an empty library is the default one).
        Settings readBack = image;
        CorrectSettingsAfterRead(readBack);
        EXPECT_EQ(readBack.ServiceCode, c.code);
        EXPECT_EQ(readBack.CardReaderLibrary,
                  c.library.isEmpty() ? QStringLiteral("function.so") : c.library);
    }
}

TEST(SettingsStrings, DefaultSettingsSurviveWritingAndReading) {
    // The round trip must give exactly the defaults, so each version-text slot has to be undone on
    // read.
    Settings readBack = SettingsForWriting(Settings{});
    CorrectSettingsAfterRead(readBack);
    EXPECT_EQ(readBack, Settings{});
}

}  // namespace
}  // namespace qv
