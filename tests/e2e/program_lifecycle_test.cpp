// The real program, started on a temporary program folder under the offscreen platform.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <csignal>

#include "support/program_process.h"

namespace qv {
namespace {

using test::ProgramProcess;

TEST(ProgramLifecycle, StartsRefusesSecondCopyAndClosesOnSigterm) {
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());

    ProgramProcess first(home.path());
    first.start();
    ASSERT_TRUE(first.waitUntilReady(30000)) << first.standardError().toStdString();
    EXPECT_TRUE(first.standardError().contains(QStringLiteral("TabSheet_Privestv")))
        << "the welcome page is the first page shown";

    // A second copy on the same folder refuses at once and leaves the folder as it was.
    const QStringList before = QDir(home.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    ProgramProcess second(home.path());
    second.start();
    ASSERT_TRUE(second.waitForExit(10000)) << "the second copy ends by itself";
    EXPECT_TRUE(second.standardError().contains(QStringLiteral("Программа уже запущена")))
        << second.standardError().toStdString();
    EXPECT_NE(second.exitCode(), 0);
    EXPECT_EQ(QDir(home.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), before);

    // SIGTERM closes the first copy the way the window's close does (its time: bench_startup).
    first.sendSignal(SIGTERM);
    ASSERT_TRUE(first.waitForExit(10000));
    EXPECT_EQ(first.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(first.exitCode(), 0);

    // The first start wrote the data file with every default, readable by its owner only.
    const QString dataFile = home.filePath(QStringLiteral("Posl.qv9"));
    ASSERT_TRUE(QFile::exists(dataFile));
    EXPECT_EQ(QFile::permissions(dataFile) & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup |
                                              QFile::WriteOther),
              QFile::Permissions());

    // With the first copy gone the folder is free again.
    ProgramProcess third(home.path());
    third.start();
    ASSERT_TRUE(third.waitUntilReady(30000)) << third.standardError().toStdString();
    third.sendSignal(SIGINT);
    ASSERT_TRUE(third.waitForExit(5000));
    EXPECT_EQ(third.exitCode(), 0);
}

QJsonObject DumpDataFile(const QString& folder) {
    QProcess dump;
    dump.start(QStringLiteral(QV_BINARY_DIR "/tools/qvtool/qvtool"),
               {QStringLiteral("dump"), folder + QStringLiteral("/Posl.qv9")});
    EXPECT_TRUE(dump.waitForFinished(30000));
    EXPECT_EQ(dump.exitCode(), 0) << dump.readAllStandardError().toStdString();
    return QJsonDocument::fromJson(dump.readAllStandardOutput()).object();
}

TEST(ProgramLifecycle, DemoEstablishmentSurvivesARunOfTheProgram) {
    QTemporaryDir home;
    QProcess demo;
    demo.start(QStringLiteral(QV_BINARY_DIR "/tools/qvtool/qvtool"), {QStringLiteral("demo"), home.path()});
    ASSERT_TRUE(demo.waitForFinished(30000));
    ASSERT_EQ(demo.exitCode(), 0) << demo.readAllStandardError().toStdString();
    const QJsonObject before = DumpDataFile(home.path());

    ProgramProcess program(home.path());
    program.start();
    ASSERT_TRUE(program.waitUntilReady(30000)) << program.standardError().toStdString();
    program.sendSignal(SIGTERM);
    ASSERT_TRUE(program.waitForExit(5000));
    EXPECT_EQ(program.exitCode(), 0);

    const QJsonObject after = DumpDataFile(home.path());
    EXPECT_EQ(after.value(QStringLiteral("catalogue")), before.value(QStringLiteral("catalogue")));
    EXPECT_EQ(after.value(QStringLiteral("settings")).toObject().value(QStringLiteral("Edit_Name_Zavd")),
              before.value(QStringLiteral("settings")).toObject().value(QStringLiteral("Edit_Name_Zavd")));
    EXPECT_FALSE(after.value(QStringLiteral("catalogue")).toObject().value(QStringLiteral("dishTypes")).toArray().isEmpty());
}

TEST(ProgramLifecycle, CreatesAMissingProgramFolderAndItsPhotoFolder) {
    QTemporaryDir parent;
    const QString home = parent.filePath(QStringLiteral("new terminal"));
    ProgramProcess program(home);
    program.start();
    ASSERT_TRUE(program.waitUntilReady(30000)) << program.standardError().toStdString();
    EXPECT_TRUE(QDir(home + QStringLiteral("/foto")).exists());
    program.sendSignal(SIGTERM);
    ASSERT_TRUE(program.waitForExit(5000));
    EXPECT_EQ(program.exitCode(), 0);
}

}  // namespace
}  // namespace qv
