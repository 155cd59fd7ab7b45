// Corrections applied to settings read from a data file.
#include <gtest/gtest.h>

#include <QSize>
#include <cmath>
#include <functional>
#include <limits>
#include <type_traits>

#include "model/settings.h"
#include "model/settings_table.h"

namespace qv {
namespace {

// A numeric setting addressed by name, so that one table covers members of
// different widths.
struct Field {
    const char* name;
    // The 64-bit value is converted with static_cast to the member's own type, so a case is stored
    // as written only if the value fits that type.
    std::function<void(Settings&, std::int64_t)> set;
    std::function<std::int64_t(const Settings&)> get;
};

// Both lambdas capture the member pointer, so a single Field type serves members of any arithmetic
// type T.
template <class T>
Field MakeField(const char* name, T Settings::*member) {
    return Field{name, [member](Settings& s, std::int64_t v) { s.*member = static_cast<T>(v); },
                 [member](const Settings& s) { return static_cast<std::int64_t>(s.*member); }};
}

// Turns the member name into a string for failure messages and takes its pointer. For example,
// FIELD(MaxDelay) gives MakeField("MaxDelay", &Settings::MaxDelay).
#define FIELD(member) MakeField(#member, &Settings::member)

// `stored` is written before the correction runs; `read` is the value expected after it.
struct NumberCase {
    Field field;
    std::int64_t stored;
    std::int64_t read;
};

// Each case starts from a default Settings, so only the one field differs from the defaults when
// CorrectSettingsAfterRead runs.
void ExpectReadAs(const std::vector<NumberCase>& cases) {
    for (const NumberCase& c : cases) {
        Settings s;
        c.field.set(s, c.stored);
        CorrectSettingsAfterRead(s);
        EXPECT_EQ(c.field.get(s), c.read) << c.field.name << " stored as " << c.stored;
    }
}

TEST(SettingsCorrections, DefaultsPassUnchanged) {
    Settings s;
    CorrectSettingsAfterRead(s);
    // A Settings already at its defaults must come through the correction unchanged.
    EXPECT_EQ(s, Settings{});
}

TEST(SettingsCorrections, RangesAreClampedToTheirBounds) {
    // Each field has a lower and an upper bound. Values below go to the lower bound and values
    // above go to the upper bound. For example, MaxDelay lies between 5 and 60, so 4 reads 5 and
    // 65535 reads 60. TableCount at the int32 minimum shows a large negative value being clamped
    // to 1, not wrapped.
    ExpectReadAs({
        {FIELD(MaxDelay), 0, 5},
        {FIELD(MaxDelay), 4, 5},
        {FIELD(MaxDelay), 5, 5},
        {FIELD(MaxDelay), 60, 60},
        {FIELD(MaxDelay), 61, 60},
        {FIELD(MaxDelay), 65535, 60},
        {FIELD(RefreshSeconds), 9, 10},
        {FIELD(RefreshSeconds), 600, 600},
        {FIELD(RefreshSeconds), 601, 600},
        {FIELD(SpinEdit_KolRad), 0, 1},
        {FIELD(SpinEdit_KolRad), 10, 10},
        {FIELD(SpinEdit_KolRad), 11, 10},
        {FIELD(TableCount), -5, 1},
        {FIELD(TableCount), 0, 1},
        {FIELD(TableCount), 1, 1},
        {FIELD(TableCount), 300, 300},
        {FIELD(TableCount), 301, 300},
        {FIELD(TableCount), std::numeric_limits<std::int32_t>::min(), 1},
        {FIELD(SpinEdit_IstorZakz), 0, 1},
        {FIELD(SpinEdit_IstorZakz), 181, 180},
        {FIELD(Spin_TabelVremI), -1, 1},
        {FIELD(Spin_TabelVremI), 1000, 180},
        {FIELD(SpinEdit_AutVihStolsI), 9, 10},
        {FIELD(SpinEdit_AutVihStolsI), 601, 600},
        {FIELD(SpinEdit_Portt), -1, 0},
        {FIELD(SpinEdit_Portt), 100000, 99999},
        {FIELD(SpinEdit_Klient), 1, 2},
        {FIELD(SpinEdit_Klient), 100, 99},
        {FIELD(SpinEdit_ZakrDanSekDK), 0, 1},
        {FIELD(SpinEdit_ZakrDanSekDK), 255, 255},
        {FIELD(SpinEdit_ProzKl), 19, 20},
        {FIELD(SpinEdit_ProzKl), 101, 100},
        {FIELD(SpinEdit_KolCopChek), -1, 0},
        {FIELD(SpinEdit_KolCopChek), 0, 0},
        {FIELD(SpinEdit_KolCopChek), 101, 100},
        {FIELD(SpinEdit_PausMChek), 10000, 9999},
        {FIELD(SpinEdit_VestiLogD), 0, 1},
        {FIELD(SpinEdit_VestiLogD), 61, 60},
        {FIELD(SpinEdit_PredBron), 0, 1},
        {FIELD(SpinEdit_PredBron), 181, 180},
        {FIELD(SpinEdit_KolCfVK), 2, 3},
        {FIELD(SpinEdit_KolCfVK), 20, 19},
        {FIELD(SpinEdit_CtepVes), 7, 6},
        {FIELD(SpinEdit_UmenRazmSrift), 4, 5},
        {FIELD(SpinEdit_UmenRazmSrift), 71, 70},
        {FIELD(SpinEdit_NeSumBlDoZkI), 0, 1},
        {FIELD(SpinEdit_NeSumBlDoZkI), 301, 300},
    });
}

TEST(SettingsCorrections, UnknownKindsTakeTheirDefaults) {
    // These kinds accept only certain values, and an unaccepted value reads as a fixed value for
    // that field rather than the nearest bound. DataMode accepts 0 and 2 but not 1, which reads 0.
    // FixedWorkplaceKind reads 1 for both 0 and 3.
    ExpectReadAs({
        {FIELD(DataMode), 0, 0},
        {FIELD(DataMode), 2, 2},
        {FIELD(DataMode), 1, 0},
        {FIELD(DataMode), 255, 0},
        {FIELD(PriceRounding), 0, 1},
        {FIELD(PriceRounding), 6, 6},
        {FIELD(PriceRounding), 7, 1},
        {FIELD(ServiceChargeKind), 2, 2},
        {FIELD(ServiceChargeKind), 3, 1},
        {FIELD(DiscountKind), 1, 1},
        {FIELD(DiscountKind), 2, 0},
        {FIELD(FixedWorkplaceKind), 2, 2},
        {FIELD(FixedWorkplaceKind), 0, 1},
        {FIELD(FixedWorkplaceKind), 3, 1},
        {FIELD(LanguageIndex), 15, 15},
        {FIELD(LanguageIndex), 16, 0},
        {FIELD(WorkMode), 4, 4},
        {FIELD(WorkMode), 5, 1},
    });
}

TEST(SettingsCorrections, WindowBeyondTheOldScreenStartsAtTheEdge) {
    // A position past 1200 across or 800 down resets to 0, while a negative top is kept.
    ExpectReadAs({
        {FIELD(WindowLeft), 1200, 1200},
        {FIELD(WindowLeft), 1201, 0},
        {FIELD(WindowTop), 800, 800},
        {FIELD(WindowTop), 801, 0},
        {FIELD(WindowTop), -20, -20},
    });
}

TEST(SettingsCorrections, KitchenScreenShowsTheKitchenWhenNoOtherRole) {
    // The roles form a set of bits. When none of 2, 4 or 8 is present, 1 is added: 0 becomes 1 and
    // 16 becomes 17, while 2, 6 and 8 stay as they are.
    ExpectReadAs({
        {FIELD(KitchenScreenRoles), 0, 1},
        {FIELD(KitchenScreenRoles), 1, 1},
        {FIELD(KitchenScreenRoles), 2, 2},
        {FIELD(KitchenScreenRoles), 8, 8},
        {FIELD(KitchenScreenRoles), 6, 6},
        {FIELD(KitchenScreenRoles), 16, 17},
    });
}

TEST(SettingsCorrections, ServedColourZeroTakesTheDefault) {
    // Taken from a default Settings, so the test follows whatever default the struct declares.
    const std::int32_t standard = Settings{}.ColorButton_IPrimPodano;
    ExpectReadAs({
        {FIELD(ColorButton_IPrimPodano), 0, standard},
        {FIELD(ColorButton_IPrimPodano), 0x0000FF, 0x0000FF},
        {FIELD(ColorButton_PslPet), 0, 0},  // black is a real colour elsewhere
    });
}

TEST(SettingsCorrections, WorkingDayTimes) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();
    struct Case {
        double storedStart;
        double storedEnd;
        double readStart;
        double readEnd;
    };
    // Times are fractions of a day. A valid pair is kept, and start and end both zero reads as a
    // day ending at midnight, with end 1.0. Out-of-range, negative, NaN, infinite or date-sized
    // values reset to 10/24 and 23/24. In each such case here, both values are invalid.
    const Case cases[] = {
        {0.25, 0.75, 0.25, 0.75},
        {0.0, 0.0, 0.0, 1.0},  // a day ending at midnight
        {0.5, 1.0, 0.5, 1.0},
        {1.0, 1.5, 10.0 / 24.0, 23.0 / 24.0},
        {-0.1, -0.5, 10.0 / 24.0, 23.0 / 24.0},
        {nan, nan, 10.0 / 24.0, 23.0 / 24.0},
        {infinity, -infinity, 10.0 / 24.0, 23.0 / 24.0},
        {45000.5, 45000.9, 10.0 / 24.0, 23.0 / 24.0},  // a date, not a time of day
    };
    for (const Case& c : cases) {
        Settings s;
        s.WorkDayStart = c.storedStart;
        s.WorkDayEnd = c.storedEnd;
        CorrectSettingsAfterRead(s);
        EXPECT_DOUBLE_EQ(s.WorkDayStart, c.readStart) << "start " << c.storedStart;
        EXPECT_DOUBLE_EQ(s.WorkDayEnd, c.readEnd) << "end " << c.storedEnd;
    }
}

TEST(SettingsCorrections, NonNumbersInRealSettingsTakeTheirDefaults) {
    Settings s;
    // A NaN service charge reads 10.0 and an infinite reset date reads 0.0.
    s.ServiceChargeValue = std::numeric_limits<double>::quiet_NaN();
    s.LastSumResetDate = std::numeric_limits<double>::infinity();
    CorrectSettingsAfterRead(s);
    EXPECT_DOUBLE_EQ(s.ServiceChargeValue, 10.0);
    EXPECT_DOUBLE_EQ(s.LastSumResetDate, 0.0);
}

TEST(SettingsCorrections, FontSizesAreRaisedToTheirMinimum) {
    struct Case {
        TFon Settings::*font;
        std::int32_t storedSize;
        std::int32_t readSize;
    };
    // Fonts A and B are raised to at least 10, and fonts C to F to at least 8. FontF stored at 9
    // is already above its minimum, so it stays 9.
    const Case cases[] = {
        {&Settings::FontA, 9, 10},  {&Settings::FontA, 10, 10}, {&Settings::FontB, -3, 10},
        {&Settings::FontB, 14, 14}, {&Settings::FontC, 7, 8},   {&Settings::FontC, 8, 8},
        {&Settings::FontD, 0, 8},   {&Settings::FontE, 7, 8},   {&Settings::FontF, 7, 8},
        {&Settings::FontF, 9, 9},
    };
    for (const Case& c : cases) {
        Settings s;
        (s.*c.font).Si = c.storedSize;
        (s.*c.font).He = -1;
        CorrectSettingsAfterRead(s);
        EXPECT_EQ((s.*c.font).Si, c.readSize) << "stored " << c.storedSize;
        // A raised size brings its height along; a kept size keeps the stored height.
        EXPECT_EQ((s.*c.font).He, c.readSize == c.storedSize ? -1 : FontHeightForSize(c.readSize));
    }
}

TEST(SettingsCorrections, FontPitchOtherThanFixedOrVariableIsDefault) {
    // The same table as PitchFromStored in the font tests: 1, 2 and 4 are kept, and every other
    // value reads 1.
    const std::pair<std::uint8_t, std::uint8_t> cases[] = {{0, 1}, {1, 1}, {2, 2}, {3, 1}, {4, 4}, {255, 1}};
    for (const auto& [stored, read] : cases) {
        Settings s;
        s.FontC.Pi = stored;
        CorrectSettingsAfterRead(s);
        EXPECT_EQ(s.FontC.Pi, read) << int(stored);
    }
}

TEST(SettingsCorrections, CheckCounterFromTheInitialNumber) {
    struct Case {
        bool automatic;
        std::int32_t initial;
        std::int32_t storedCounter;
        std::int32_t readCounter;
    };
    // With automatic numbering, the counter becomes the initial number minus one, so 100 gives 99.
    // A result above 999999 reads 0, as with 1000001, and a result below 0 reads 1, as with -40 or
    // the int32 minimum. Without automatic numbering, the stored counter is kept inside 0 to
    // 999999, and outside that range it reads 0. The initial number itself never changes.
    const Case cases[] = {
        {true, 1, 57, 0},
        {true, 100, 57, 99},
        {true, 1000000, 57, 999999},
        {true, 1000001, 57, 0},
        {true, 0, 57, 1},  // below 0 after the step back
        {true, -40, 57, 1},
        {true, std::numeric_limits<std::int32_t>::min(), 57, 1},
        {true, std::numeric_limits<std::int32_t>::max(), 57, 0},
        {false, 100, 57, 57},
        {false, 100, 999999, 999999},
        {false, 100, -3, 0},
        {false, 100, 1000000, 0},
    };
    for (const Case& c : cases) {
        Settings s;
        s.AutoCheckNumber = c.automatic;
        s.SpinEdit_NNomCheta = c.initial;
        s.CurrentCheckNumber = c.storedCounter;
        CorrectSettingsAfterRead(s);
        EXPECT_EQ(s.CurrentCheckNumber, c.readCounter) << c.automatic << " " << c.initial;
        EXPECT_EQ(s.SpinEdit_NNomCheta, c.initial);
    }
}

TEST(SettingsCorrections, SwitchesThatCannotWorkAreSwitchedOff) {
    struct Case {
        std::uint8_t dataMode;
        bool cards;
        bool readPicturesFromDatabase;
        bool readPrintCardData;
    };
    // Both switches start on in every case. CheckBox_FotoBD stays on only with DataMode 2, and
    // CheckBox_PetDanDK stays on only while CheckBox_IspDK is on.
    const Case cases[] = {
        {0, true, false, true},
        {2, true, true, true},
        {2, false, true, false},
        {0, false, false, false},
    };
    for (const Case& c : cases) {
        Settings s;
        s.DataMode = c.dataMode;
        s.CheckBox_IspDK = c.cards;
        s.CheckBox_FotoBD = true;
        s.CheckBox_PetDanDK = true;
        CorrectSettingsAfterRead(s);
        EXPECT_EQ(s.CheckBox_FotoBD, c.readPicturesFromDatabase) << int(c.dataMode) << c.cards;
        EXPECT_EQ(s.CheckBox_PetDanDK, c.readPrintCardData) << int(c.dataMode) << c.cards;
    }
}

TEST(SettingsCorrections, VersionTextSlotsMeanNotSet) {
    struct Case {
        QString storedCode;
        QString storedLibrary;
        QString readCode;
        QString readLibrary;
    };
    const QString version = QStringLiteral("2.09zs");
    const QString standard = QStringLiteral("function.so");
    // The text "2.09zs" in either slot is cleared: the code becomes empty and the library becomes
    // function.so, which an empty library also becomes. Other texts, even "2.09", are kept.
    const Case cases[] = {
        {version, version, QString(), standard},
        {QStringLiteral("1234567890123"), QStringLiteral("librfid.so"), QStringLiteral("1234567890123"),
         QStringLiteral("librfid.so")},
        {QString(), QString(), QString(), standard},
        {QStringLiteral("2.09"), QStringLiteral("/opt/rfid/reader.so"), QStringLiteral("2.09"),
         QStringLiteral("/opt/rfid/reader.so")},
    };
    for (const Case& c : cases) {
        Settings s;
        s.ServiceCode = c.storedCode;
        s.CardReaderLibrary = c.storedLibrary;
        CorrectSettingsAfterRead(s);
        EXPECT_EQ(s.ServiceCode, c.readCode);
        EXPECT_EQ(s.CardReaderLibrary, c.readLibrary);
    }
}

// Reserved entries and TableCountMarker are reset, so the whole struct compares equal to a default
// Settings again.
TEST(SettingsCorrections, ReservedEntriesAndTheTableMarkerAreIgnored) {
    Settings s;
    s.Reserved99 = 5.5;
    s.Reserved169 = 7;
    s.Reserved306 = 1;
    s.Reserved307 = QStringLiteral("left over");
    s.Reserved345[9] = 1.0;
    s.Reserved347[0] = 3;
    s.Reserved348[8] = -1;
    s.Reserved349[4] = QStringLiteral("x");
    s.TableCountMarker = 12;
    CorrectSettingsAfterRead(s);
    EXPECT_EQ(s, Settings{});
}

TEST(SettingsCorrections, KeyboardWindowStaysOnTheScreen) {
    struct Case {
        std::int32_t top, left, height, width;
        std::int32_t readTop, readLeft, readHeight, readWidth;
    };
    const QSize screen(1920, 1080);
    // The second case has the largest values kept for this screen, and the third goes one step
    // beyond it in all four values, which resets the window to 0,0 with size 700×350. The last
    // case, with a negative position and a size one short of 350×700, resets the same way.
    const Case cases[] = {
        {10, 20, 400, 800, 10, 20, 400, 800},
        {980, 1820, 1080, 1920, 980, 1820, 1080, 1920},
        {981, 1821, 1081, 1921, 0, 0, 350, 700},
        {-1, -1, 349, 699, 0, 0, 350, 700},
    };
    for (const Case& c : cases) {
        Settings s;
        s.KeyboardTop = c.top;
        s.KeyboardLeft = c.left;
        s.KeyboardHeight = c.height;
        s.KeyboardWidth = c.width;
        CorrectKeyboardWindowAfterRead(s, screen);
        EXPECT_EQ(s.KeyboardTop, c.readTop) << c.top;
        EXPECT_EQ(s.KeyboardLeft, c.readLeft) << c.left;
        EXPECT_EQ(s.KeyboardHeight, c.readHeight) << c.height;
        EXPECT_EQ(s.KeyboardWidth, c.readWidth) << c.width;
    }
}

// Every value of a damaged file at an extreme: what is read stays usable.
class DamagedSettings : public ::testing::TestWithParam<bool> {};

TEST_P(DamagedSettings, ExtremeValuesComeOutUsable) {
    const bool high = GetParam();
    Settings s;
    // Sets every visited setting to an extreme. Booleans take the parameter, integers their type's
    // maximum or minimum, doubles NaN, and strings ten characters past their limit. Any other
    // value is treated as a font, with its size set to an int32 extreme and its pitch to 255.
    VisitSettings(s, [high](const SettingInfo& info, auto& value) {
        using T = std::remove_cvref_t<decltype(value)>;
        if constexpr (std::is_same_v<T, bool>) {
            value = high;
        } else if constexpr (std::is_integral_v<T>) {
            value = high ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
        } else if constexpr (std::is_same_v<T, double>) {
            value = std::numeric_limits<double>::quiet_NaN();
        } else if constexpr (std::is_same_v<T, QString>) {
            value = QString(info.limit + 10, QChar(u'я'));
        } else {
            value.Si =
                high ? std::numeric_limits<std::int32_t>::max() : std::numeric_limits<std::int32_t>::min();
            value.Pi = 0xFF;
        }
    });
    // CutStringsToLimits runs after the correction, so the two together must leave every string
    // within its limit.
    CorrectSettingsAfterRead(s);
    CutStringsToLimits(s);

    EXPECT_GE(s.TableCount, 1);
    EXPECT_LE(s.TableCount, 300);
    EXPECT_GE(s.PriceRounding, 1);
    EXPECT_LE(s.PriceRounding, 6);
    EXPECT_TRUE(s.DataMode == 0 || s.DataMode == 2);
    EXPECT_LE(s.WorkMode, 4);
    EXPECT_LE(s.LanguageIndex, 15);
    EXPECT_GE(s.CurrentCheckNumber, 0);
    EXPECT_LE(s.CurrentCheckNumber, 999999);
    EXPECT_GE(s.WorkDayStart, 0.0);
    EXPECT_LT(s.WorkDayStart, 1.0);
    EXPECT_GT(s.WorkDayEnd, 0.0);
    EXPECT_LE(s.WorkDayEnd, 1.0);
    EXPECT_EQ(s.TableCountMarker, 300);
    // A second visit checks that every double is finite and every string and font name is within
    // its limit. Every font must also be at least size 8 with pitch 1, 2 or 4.
    VisitSettings(s, [](const SettingInfo& info, const auto& value) {
        using T = std::remove_cvref_t<decltype(value)>;
        if constexpr (std::is_same_v<T, double>) {
            EXPECT_TRUE(std::isfinite(value)) << info.name;
        } else if constexpr (std::is_same_v<T, QString>) {
            EXPECT_LE(value.size(), info.limit) << info.name;
        } else if constexpr (std::is_same_v<T, TFon>) {
            EXPECT_GE(value.Si, 8) << info.name;
            EXPECT_TRUE(value.Pi == 1 || value.Pi == 2 || value.Pi == 4) << info.name;
            EXPECT_LE(value.Na.size(), info.limit) << info.name;
        }
    });
}

// Runs the test once with false, setting minimums, and once with true, setting maximums.
INSTANTIATE_TEST_SUITE_P(HighAndLow, DamagedSettings, ::testing::Bool());

}  // namespace
}  // namespace qv
