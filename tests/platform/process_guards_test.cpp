// The guards around the process: one copy per program folder, folder checks, signals.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>
#include <csignal>

#include "platform/folder_checks.h"
#include "platform/program_folder.h"
#include "platform/single_instance.h"
#include "platform/termination_signals.h"
#include "support/files.h"

namespace qv {
namespace {

TEST(SingleInstanceLock, OneHolderPerFolderAndFreeAgainWhenReleased) {
    QTemporaryDir hall;
    QTemporaryDir kitchen;
    // The first lock is held through a unique_ptr so that reset() below destroys it. That
    // destruction must free the folder for the second lock.
    auto first = std::make_unique<SingleInstanceLock>(hall.path());
    ASSERT_TRUE(first->tryAcquire());

    SingleInstanceLock second(hall.path());
    EXPECT_FALSE(second.tryAcquire());
    // Losing the lock to another holder leaves error() empty. That is what sets it apart from the
    // failure in the next test.
    EXPECT_TRUE(second.error().isEmpty()) << "held by another copy is not an error";

    SingleInstanceLock otherFolder(kitchen.path());
    EXPECT_TRUE(otherFolder.tryAcquire()) << "terminals in different folders run side by side";

    first.reset();
    // The same object asks again after the holder is gone and now gets the lock.
    EXPECT_TRUE(second.tryAcquire());
}

TEST(SingleInstanceLock, UnopenableLockFileIsReportedNotMistakenForAnotherCopy) {
    // The folder does not exist, so the lock file cannot be opened. This failure must come with an
    // error text.
    SingleInstanceLock lock(QStringLiteral("/nonexistent-folder-for-the-lock"));
    EXPECT_FALSE(lock.tryAcquire());
    EXPECT_FALSE(lock.error().isEmpty());
}

TEST(SingleInstanceLock, RefusalTextIsFramedByFifteenBlanks) {
    // Fifteen blanks on each side of the message, then one newline.
    const QString frame(15, QLatin1Char(' '));
    EXPECT_EQ(AlreadyRunningText(),
              frame + QStringLiteral("Программа уже запущена") + frame + QStringLiteral("\n"));
}

TEST(FolderChecks, LocalFoldersAreNotNetworkOnesAndWritabilityIsProbed) {
    QTemporaryDir folder;
    EXPECT_FALSE(IsOnNetworkFileSystem(folder.path()));
    // A path that does not exist is reported as not being on a network file system.
    EXPECT_FALSE(IsOnNetworkFileSystem(QStringLiteral("/nonexistent-folder")));
    EXPECT_TRUE(IsFolderWritable(folder.path()));
    EXPECT_FALSE(IsFolderWritable(QStringLiteral("/nonexistent-folder")));
    // The writability probe must remove whatever it creates in the folder.
    EXPECT_TRUE(test::EntriesIn(folder.path(), QDir::AllEntries).isEmpty())
        << "the probe leaves nothing behind";
    if (::geteuid() != 0) {  // root writes anywhere
        QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::ExeOwner);
        EXPECT_FALSE(IsFolderWritable(folder.path()));
        // The write permission is given back so that QTemporaryDir can remove the folder.
        QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
}

TEST(ProgramFolder, ComesFromQuorvelHomeWithoutTrailingSeparator) {
    QTemporaryDir folder;
    // The variable is saved so it can be put back. The trailing "//" must be stripped from the
    // resolved path.
    const QByteArray saved = qgetenv("QUORVEL_HOME");
    qputenv("QUORVEL_HOME", (folder.path() + QStringLiteral("//")).toLocal8Bit());
    EXPECT_EQ(ResolveProgramFolder(), folder.path());
    qunsetenv("QUORVEL_HOME");
    // With the variable unset, the program folder falls back to the executable's directory.
    EXPECT_EQ(ResolveProgramFolder(), QCoreApplication::applicationDirPath());
    if (!saved.isEmpty()) {
        qputenv("QUORVEL_HOME", saved);
    }
}

TEST(TerminationSignals, SigtermAndSigintArriveOnTheMainThread) {
    TerminationSignals signals_;
    QSignalSpy spy(&signals_, &TerminationSignals::terminationRequested);
    ::raise(SIGTERM);
    // Both signals are raised on this thread. spy.wait turns the event loop for up to 2 s until
    // the signal is emitted, and the emitted argument is the signal number.
    ASSERT_TRUE(spy.wait(2000));
    EXPECT_EQ(spy.takeFirst().at(0).toInt(), SIGTERM);
    ::raise(SIGINT);
    ASSERT_TRUE(spy.wait(2000));
    EXPECT_EQ(spy.takeFirst().at(0).toInt(), SIGINT);
}

}  // namespace
}  // namespace qv
