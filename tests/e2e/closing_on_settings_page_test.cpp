// The real program closed by the system while its settings page is open: the page holds what cannot
// be applied without the person, and the program still ends at once, saying what it left as it was.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <csignal>

#include "files/local_data_file.h"
#include "model/terminal.h"
#include "support/program_process.h"

namespace qv {
namespace {

using test::ProgramProcess;

TEST(ClosingOnSettingsPage, ASignalEndsTheProgramWithoutABoxAndLogsWhatWasNotApplied) {
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    {
        // A data file of an older program: a guard whose password has no digit, the settings page
        // opened at start.
        Terminal terminal;
        terminal.Paths = ProgramPaths::FromFolder(home.path());
        terminal.settings.CheckBox_PokPriv = false;
        terminal.settings.WorkMode = 4;
        terminal.settings.CheckBox_ParolUdalBl = true;
        terminal.settings.Password_ParolUdalBl = QStringLiteral("abc");
        ASSERT_EQ(SaveLocalData(terminal), LocalDataSaveOutcome::Saved);
    }

    ProgramProcess program(home.path());
    program.start();
    ASSERT_TRUE(program.waitUntilReady(30000)) << program.standardError().toStdString();
    ASSERT_TRUE(program.standardError().contains(QStringLiteral("TabSheet_Nastr")))
        << program.standardError().toStdString();

    program.sendSignal(SIGTERM);
    ASSERT_TRUE(program.waitForExit(10000))
        << "the close waited for a box: " << program.standardError().toStdString();
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
    EXPECT_TRUE(program.standardError().contains(
        QStringLiteral("Settings not applied on closing: CheckBox_ParolUdalBl (a password without a digit)")))
        << program.standardError().toStdString();

    Terminal after;
    after.Paths = ProgramPaths::FromFolder(home.path());
    LoadLocalData(after);
    EXPECT_TRUE(after.settings.CheckBox_ParolUdalBl);
    EXPECT_EQ(after.settings.Password_ParolUdalBl, QStringLiteral("abc")) << "kept exactly as stored";
}

}  // namespace
}  // namespace qv
