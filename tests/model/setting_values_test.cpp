/*
 * Checks name-keyed access to Settings: SettingValue reads a field as a QVariant, and
 * SetSettingValue writes one after converting to the field's type. Unknown names, reserved names,
 * arrays, fonts and values that do not convert are refused and leave the struct untouched.
 */
#include <gtest/gtest.h>

#include "model/setting_values.h"

namespace qv {
namespace {

TEST(SettingValues, ReadAndWriteByNameWithTheSettingsType) {
    Settings s;
    EXPECT_TRUE(SetSettingValue(s, QStringLiteral("CheckBox_ParolA"), true));
    EXPECT_TRUE(s.CheckBox_ParolA);
    EXPECT_TRUE(SetSettingValue(s, QStringLiteral("SpinEdit_AutVihStolsI"), 45));
    EXPECT_EQ(s.SpinEdit_AutVihStolsI, 45);
    EXPECT_TRUE(SetSettingValue(s, QStringLiteral("Edit_Name_Zavd"), QStringLiteral("Кафе")));
    EXPECT_EQ(SettingValue(s, QStringLiteral("Edit_Name_Zavd")).toString(), QStringLiteral("Кафе"));
    // A fresh Settings already holds 25 for TableCount and 10.0 for ServiceChargeValue.
    EXPECT_EQ(SettingValue(s, QStringLiteral("TableCount")).toInt(), 25);
    EXPECT_DOUBLE_EQ(SettingValue(s, QStringLiteral("ServiceChargeValue")).toDouble(), 10.0);

    // A byte-wide number keeps within what the entry holds.
    EXPECT_TRUE(SetSettingValue(s, QStringLiteral("SpinEdit_ProzKl"), 1000));
    // A write past the byte range is clamped, not refused: 1000 becomes 255 and -5 becomes 0, and
    // both calls still return true.
    EXPECT_EQ(s.SpinEdit_ProzKl, 255);
    EXPECT_TRUE(SetSettingValue(s, QStringLiteral("SpinEdit_ProzKl"), -5));
    EXPECT_EQ(s.SpinEdit_ProzKl, 0);
}

TEST(SettingValues, UnknownReservedArrayFontAndUnreadableValuesChangeNothing) {
    Settings s;
    const Settings before = s;
    for (const char* name : {"NoSuchSetting", "Reserved99", "HotKeyDishes", "FontA", ""}) {
        EXPECT_FALSE(SettingValue(s, QString::fromLatin1(name)).isValid()) << name;
        EXPECT_FALSE(SetSettingValue(s, QString::fromLatin1(name), 1)) << name;
    }
    EXPECT_FALSE(SetSettingValue(s, QStringLiteral("TableCount"), QStringLiteral("many")));
    // Comparing the whole struct with its earlier copy shows that no refused write changed any
    // field.
    EXPECT_EQ(s, before);
}

}  // namespace
}  // namespace qv
