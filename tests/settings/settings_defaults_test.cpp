// Defaults of a new installation that the rest of the program relies on.
#include <gtest/gtest.h>

#include <type_traits>

#include "model/settings.h"
#include "model/settings_table.h"

namespace qv {
namespace {

// Names and types that other subsystems use already.
static_assert(std::is_same_v<decltype(Settings::Panel_IspDanBO), bool>);
// A rename or a change of type in any of these members stops the build here, before any test runs.
static_assert(std::is_same_v<decltype(Settings::CheckBox_NeOchRab), bool>);
static_assert(std::is_same_v<decltype(Settings::CheckBox_IspCvOfPar), bool>);
static_assert(std::is_same_v<decltype(Settings::CheckBox_ZapOBStol), bool>);
static_assert(std::is_same_v<decltype(Settings::Panel_IspDopStol), bool>);
static_assert(std::is_same_v<decltype(Settings::CheckBox_IspStopList), bool>);
static_assert(std::is_same_v<decltype(Settings::AutoCheckNumber), bool>);
static_assert(std::is_same_v<decltype(Settings::IspolZvuk), bool>);
static_assert(std::is_same_v<decltype(Settings::RadioBox_StopListBl), std::uint8_t>);
static_assert(std::is_same_v<decltype(Settings::CurrentCheckNumber), std::int32_t>);
static_assert(std::is_same_v<decltype(Settings::Signatories), std::array<QString, 6>>);
static_assert(std::is_same_v<decltype(Settings::HotKeyDishes), std::array<std::int32_t, 12>>);
static_assert(std::is_same_v<decltype(Settings::FontA), TFon>);

// Each expectation pins one default, so a changed default must be changed here too. WorkDayStart
// and WorkDayEnd are fractions of 24: 10.0 / 24.0 ≈ 0.4167 and 23.0 / 24.0 ≈ 0.9583.
TEST(SettingsDefaults, NewInstallationWorksAloneWithTheHallOpen) {
    const Settings s;
    EXPECT_EQ(s.DataMode, 0);  // file mode
    EXPECT_EQ(s.Edit_IPServer, QStringLiteral("127.0.0.1"));
    EXPECT_EQ(s.TableCount, 25);
    EXPECT_EQ(s.WorkMode, 1);  // hall
    EXPECT_TRUE(s.Check_PokStoliBO);
    EXPECT_EQ(s.MaxDelay, 60);
    EXPECT_EQ(s.RefreshSeconds, 60);
    // EXPECT_DOUBLE_EQ allows a few units of rounding, so the stored fraction need not match 10.0
    // / 24.0 bit for bit.
    EXPECT_DOUBLE_EQ(s.WorkDayStart, 10.0 / 24.0);
    EXPECT_DOUBLE_EQ(s.WorkDayEnd, 23.0 / 24.0);
    EXPECT_EQ(s.LanguageIndex, 0);  // Russian
    EXPECT_TRUE(s.IspolZvuk);
    EXPECT_EQ(s.PriceRounding, 1);
    EXPECT_EQ(s.ServiceChargeKind, 1);  // percent
    EXPECT_DOUBLE_EQ(s.ServiceChargeValue, 10.0);
    EXPECT_EQ(s.SkinIndex, 28);
    EXPECT_EQ(s.WindowLeft, 50);
    EXPECT_EQ(s.WindowTop, 50);
    EXPECT_EQ(s.WindowHeight, 670);
    EXPECT_EQ(s.WindowWidth, 800);
    EXPECT_EQ(s.TableCountMarker, 300);
}

// A default-constructed Settings must leave these switches off, so code that reads them takes its
// plain path on a new installation.
TEST(SettingsDefaults, SwitchesOtherCodeReadsStartOff) {
    const Settings s;
    EXPECT_FALSE(s.Panel_IspDanBO);
    EXPECT_FALSE(s.CheckBox_NeOchRab);
    EXPECT_FALSE(s.CheckBox_IspCvOfPar);
    EXPECT_FALSE(s.CheckBox_ZapOBStol);
    EXPECT_FALSE(s.Panel_IspDopStol);
    EXPECT_FALSE(s.CheckBox_IspStopList);
    EXPECT_FALSE(s.AutoCheckNumber);
    // The mode of the stop list already has a value of 1 while CheckBox_IspStopList is still
    // false.
    EXPECT_EQ(s.RadioBox_StopListBl, 1);  // by dish quantity, once the stop list is used
}

TEST(SettingsDefaults, CheckNumbersStartFromOne) {
    const Settings s;
    // With CurrentCheckNumber at 0 and SpinEdit_NNomCheta at 1, the test's name expects the first
    // check to be numbered 1.
    EXPECT_EQ(s.CurrentCheckNumber, 0);  // the counter is raised before a check takes it
    EXPECT_EQ(s.SpinEdit_NNomCheta, 1);
}

// Picks settings by name alone: any name containing "Parol" or "IgnorFisReg", or ending in "Par".
// Bool entries among them must be false and QString entries empty. Entries of any other type that
// match the name rule are skipped and not counted.
TEST(SettingsDefaults, NoPasswordIsSwitchedOnOrSet) {
    const Settings s;
    int switches = 0;
    int passwords = 0;
    VisitSettings(s, [&](const SettingInfo& info, const auto& value) {
        using T = std::remove_cvref_t<decltype(value)>;
        const QString name = QString::fromLatin1(info.name);
        // For example, CheckBox_IspCvOfPar ends in "Par", so it is one of the guarded switches and
        // must start false.
        const bool guarded = name.contains(QStringLiteral("Parol")) || name.endsWith(QStringLiteral("Par")) ||
                             name.contains(QStringLiteral("IgnorFisReg"));
        if (!guarded) {
            return;
        }
        if constexpr (std::is_same_v<T, bool>) {
            EXPECT_FALSE(value) << info.name;
            ++switches;
        } else if constexpr (std::is_same_v<T, QString>) {
            EXPECT_TRUE(value.isEmpty()) << info.name;
            ++passwords;
        }
    });
    // Array elements are visited one by one, so these are counts of values, not of entries.
    // Adding, removing or renaming a guarded setting changes a count and fails the test.
    EXPECT_EQ(switches, 19);
    EXPECT_EQ(passwords, 30);
    // ServiceCode does not match the name rule, so it is checked on its own.
    EXPECT_TRUE(s.ServiceCode.isEmpty());
}

TEST(SettingsDefaults, TextsPrintedOnChecksAndReports) {
    const Settings s;
    // Six values that alternate between a title and a person's name. std::array equality compares
    // all six in order.
    const std::array<QString, 6> signatories = {
        QStringLiteral("Директор"),    QStringLiteral("Иванов И.И."), QStringLiteral("Администратор"),
        QStringLiteral("Петров П.П."), QStringLiteral("Бухгалтер"),   QStringLiteral("Сидоров С.С.")};
    EXPECT_EQ(s.Signatories, signatories);
    EXPECT_EQ(s.BookingCaption, QStringLiteral("Заказ столика №"));
    EXPECT_EQ(s.CurrencyName, QStringLiteral("руб."));
    EXPECT_EQ(s.CheckFooterText, QStringLiteral("Приятного аппетита"));
    // "643" is three characters, which is exactly the S3 limit that the strings test gives this
    // member.
    EXPECT_EQ(s.Edit_KodVal, QStringLiteral("643"));
    // The strings test reads an empty library back as this same default.
    EXPECT_EQ(s.CardReaderLibrary, QStringLiteral("function.so"));
}

TEST(SettingsDefaults, FontsAreAtLeastTheirReadMinimum) {
    const Settings s;
    // The loops go over pointers, so the fonts are not copied. Fonts E, F, C and D need a size of
    // at least 8, and A and B need at least 10.
    for (const TFon* font : {&s.FontE, &s.FontF, &s.FontC, &s.FontD}) {
        EXPECT_GE(font->Si, 8);
    }
    for (const TFon* font : {&s.FontA, &s.FontB}) {
        EXPECT_GE(font->Si, 10);
    }
}

}  // namespace
}  // namespace qv
