// The real program keeps the open orders and writes its start and exit entries: a hall saved by a
// terminal is there after the program ran on the folder and was closed by a signal.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <csignal>

#include "files/action_log.h"
#include "files/action_log_codes.h"
#include "files/table_state.h"
#include "model/terminal.h"
#include "support/action_log_reading.h"
#include "support/program_run.h"

namespace qv {
namespace {

TEST(TableStateProgram, OpenOrdersSurviveTheProgramAndItsRunsAreLogged) {
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    {
        Terminal terminal;
        terminal.Paths = ProgramPaths::FromFolder(home.path());
        AListStol& check = *terminal.hall.TableList[3]->PLStol[1];
        check.NChek = 12;
        for (int n = 0; n < 2; ++n) {
            auto line = std::make_unique<AListStolB>();
            line->ID = 10 + n;
            line->Naim_nBl = QStringLiteral("Пельмени %1").arg(n);
            line->Cena = 250;
            check.PLStol.push_back(std::move(line));
        }
        terminal.run.TableStateDirty = true;
        ASSERT_EQ(SaveTableState(terminal), TableStateSaveOutcome::Saved);
    }

    test::RunProgramAndClose(home.path(), SIGTERM);
    test::RunProgramAndClose(home.path(), SIGINT);

    Terminal after;
    after.Paths = ProgramPaths::FromFolder(home.path());
    ASSERT_EQ(LoadTableState(after).outcome, TableStateLoadOutcome::Loaded);
    const AListStol& check = *after.hall.TableList[3]->PLStol[1];
    ASSERT_EQ(check.PLStol.size(), 2u);
    EXPECT_EQ(check.PLStol[1]->Naim, QStringLiteral("Пельмени 1"));
    EXPECT_EQ(check.NChek, 12);

    EXPECT_EQ(test::ActionLogCodes(home.filePath(QString::fromLatin1(kActionLogFileName))),
              (std::vector<int>{kLogProgramStart, kLogProgramExit, kLogProgramStart, kLogProgramExit}));
}

}  // namespace
}  // namespace qv
