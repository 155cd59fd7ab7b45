/*
 * Checks the device properties file, the settings the emulated devices read from a folder: mode
 * passwords, an operator password and the card terminal's decision. LoadDeviceProperties does not
 * fail outright. It returns properties with defaults for anything it cannot use, together with a
 * list of problem texts. ShowPropertiesFile opens the file through the settings' openFile
 * callback.
 */
#include "checks/devices/device_properties.h"

#include <gtest/gtest.h>

#include "checks/device_test_support.h"

namespace qv {
namespace {

TEST(DevicePropertiesTest, WrittenPropertiesReadBack) {
    // Each test works in its own temporary folder, removed when QTemporaryDir goes out of scope.
    QTemporaryDir folder;
    const QString path = DevicePropertiesPath(folder.path());
    DeviceProperties properties;
    properties.atolModePasswords[1] = QStringLiteral("1111");
    properties.atolModePasswords[3] = QStringLiteral("3333");
    properties.shtrihOperatorPassword = QStringLiteral("7");
    properties.cardDecision = CardTerminalDecision::DeclineAll;
    QString error;
    ASSERT_TRUE(WriteDeviceProperties(path, properties, &error)) << error.toStdString();
    const LoadedDeviceProperties loaded = LoadDeviceProperties(path);
    // The whole struct is compared, so every written field must read back equal.
    EXPECT_EQ(loaded.properties, properties);
    EXPECT_TRUE(loaded.problems.isEmpty());
}

TEST(DevicePropertiesTest, MissingFileGivesDefaultsQuietly) {
    QTemporaryDir folder;
    const LoadedDeviceProperties loaded = LoadDeviceProperties(DevicePropertiesPath(folder.path()));
    // A missing file is treated as normal: defaults, and no problem reported.
    EXPECT_EQ(loaded.properties, DeviceProperties{});
    EXPECT_TRUE(loaded.problems.isEmpty());
}

TEST(DevicePropertiesTest, BadValuesKeepTheirDefaultsAreReportedAndTheFileIsLeftAlone) {
    QTemporaryDir folder;
    const QString path = DevicePropertiesPath(folder.path());
    const QByteArray text =
        "[FiscalRegistrar]\nModePassword1=12,34\nModePassword2=2222\n[CardTerminal]\nDecision=maybe\n";
    test::WriteFileBytes(path, text);
    const LoadedDeviceProperties loaded = LoadDeviceProperties(path);
    EXPECT_EQ(loaded.properties.atolModePasswords[1], QStringLiteral("30"));
    EXPECT_EQ(loaded.properties.atolModePasswords[2], QStringLiteral("2222"));
    EXPECT_EQ(loaded.properties.cardDecision, CardTerminalDecision::ApproveAll);
    ASSERT_EQ(loaded.problems.size(), 2);
    EXPECT_TRUE(loaded.problems[0].contains(QStringLiteral("ModePassword1")));
    EXPECT_TRUE(loaded.problems[1].contains(QStringLiteral("maybe")));
    // Loading never rewrites the file, not even to correct bad values.
    EXPECT_EQ(test::ReadFileText(path).toUtf8(), text);
}

TEST(DevicePropertiesTest, AFolderInPlaceOfTheFileIsReported) {
    QTemporaryDir folder;
    const QString path = DevicePropertiesPath(folder.path());
    // A folder stands where the file should be. Loading gives defaults with one problem, and
    // showing fails with kPropertiesUnavailable.
    test::BlockFile(path);
    const LoadedDeviceProperties loaded = LoadDeviceProperties(path);
    EXPECT_EQ(loaded.properties, DeviceProperties{});
    EXPECT_EQ(loaded.problems.size(), 1);

    EmulatorSettings settings = test::TestSettings(folder.path());
    EXPECT_EQ(ShowPropertiesFile(settings).code, device_code::kPropertiesUnavailable);
}

TEST(DevicePropertiesTest, ShowingKeepsAFileThePersonAlreadyEdited) {
    QTemporaryDir folder;
    QStringList opened;
    EmulatorSettings settings = test::TestSettings(folder.path(), &opened);
    // The file already holds edited content. Showing must open exactly that path once and leave
    // its bytes as they were.
    const QByteArray edited = "[CardTerminal]\nDecision=decline\n";
    test::WriteFileBytes(settings.propertiesPath, edited);
    EXPECT_TRUE(ShowPropertiesFile(settings).Ok());
    EXPECT_EQ(opened, QStringList{settings.propertiesPath});
    EXPECT_EQ(test::ReadFileText(settings.propertiesPath).toUtf8(), edited);
}

}  // namespace
}  // namespace qv
