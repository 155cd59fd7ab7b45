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

#include "support/files.h"
#include "support/program_process.h"
#include "support/program_run.h"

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
    const QStringList before = test::EntriesIn(home.path(), QDir::AllEntries);
    ProgramProcess second(home.path());
    second.start();
    ASSERT_TRUE(second.waitForExit(10000)) << "the second copy ends by itself";
    EXPECT_TRUE(second.standardError().contains(QStringLiteral("Программа уже запущена")))
        << second.standardError().toStdString();
    EXPECT_NE(second.exitCode(), 0);
    EXPECT_EQ(test::EntriesIn(home.path(), QDir::AllEntries), before);

    // SIGTERM closes the first copy the way the window's close does (its time: bench_startup).
    first.sendSignal(SIGTERM);
    ASSERT_TRUE(first.waitForExit(10000));
    EXPECT_EQ(first.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(first.exitCode(), 0);

    // The first start wrote the data file with every default, readable by its owner only.
    const QString dataFile = home.filePath(QStringLiteral("Posl.qv9"));
    ASSERT_TRUE(QFile::exists(dataFile));
    EXPECT_EQ(QFile::permissions(dataFile) &
                  (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther),
              QFile::Permissions());

    // With the first copy gone the folder is free again.
    test::RunProgramAndClose(home.path(), SIGINT);
}

QJsonObject DumpDataFile(const QString& folder) {
    const test::ToolRun dump =
        test::RunQvtool({QStringLiteral("dump"), folder + QStringLiteral("/Posl.qv9")});
    EXPECT_EQ(dump.exitCode, 0) << dump.err.toStdString();
    return QJsonDocument::fromJson(dump.out).object();
}

TEST(ProgramLifecycle, DemoEstablishmentSurvivesARunOfTheProgram) {
    QTemporaryDir home;
    const test::ToolRun demo = test::RunQvtool({QStringLiteral("demo"), home.path()});
    ASSERT_EQ(demo.exitCode, 0) << demo.err.toStdString();
    const QJsonObject before = DumpDataFile(home.path());

    test::RunProgramAndClose(home.path(), SIGTERM);

    const QJsonObject after = DumpDataFile(home.path());
    EXPECT_EQ(after.value(QStringLiteral("catalogue")), before.value(QStringLiteral("catalogue")));
    EXPECT_EQ(after.value(QStringLiteral("settings")).toObject().value(QStringLiteral("Edit_Name_Zavd")),
              before.value(QStringLiteral("settings")).toObject().value(QStringLiteral("Edit_Name_Zavd")));
    EXPECT_FALSE(after.value(QStringLiteral("catalogue"))
                     .toObject()
                     .value(QStringLiteral("dishTypes"))
                     .toArray()
                     .isEmpty());
}

TEST(ProgramLifecycle, CreatesAMissingProgramFolderAndItsPhotoFolder) {
    QTemporaryDir parent;
    const QString home = parent.filePath(QStringLiteral("new terminal"));
    test::RunProgramAndClose(home, SIGTERM,
                             [&home] { EXPECT_TRUE(QDir(home + QStringLiteral("/foto")).exists()); });
}

}  // namespace
}  // namespace qv
