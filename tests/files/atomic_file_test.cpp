// Whole-file rewrites: the target holds its old content or the new one, whole, whatever step of
// the rewrite fails or is cut short by a crash.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

#include "files/atomic_file.h"
#include "support/files.h"

namespace qv {
namespace {

// Every step of a rewrite; the loops below fail or crash at each one in turn.
constexpr AtomicWriteStep kAllSteps[] = {AtomicWriteStep::CreateTemporary, AtomicWriteStep::Write,
                                         AtomicWriteStep::Sync, AtomicWriteStep::Rename,
                                         AtomicWriteStep::SyncFolder};

// Gives each step a readable name for failure messages. The switch has no default, so "?" covers
// any value that no case names.
const char* StepName(AtomicWriteStep step) {
    switch (step) {
        case AtomicWriteStep::CreateTemporary:
            return "create";
        case AtomicWriteStep::Write:
            return "write";
        case AtomicWriteStep::Sync:
            return "sync";
        case AtomicWriteStep::Rename:
            return "rename";
        case AtomicWriteStep::SyncFolder:
            return "sync folder";
    }
    return "?";
}

class AtomicFile : public ::testing::Test {
  protected:
    QString PathOf(const QString& name) const { return dir_.filePath(name); }

    // Returns the permission bits of the file at path, with the file type bits masked off by
    // 07777. A failed stat is recorded as a test failure and yields 0.
    static mode_t ModeOf(const QString& path) {
        struct stat info {};
        EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &info), 0);
        return info.st_mode & 07777;
    }

    QStringList FilesInFolder() const { return test::EntriesIn(dir_.path()); }

    // A large content, so that a write cut short would be visible.
    static QByteArray NewContent() { return QByteArray(200000, 'N') + "end"; }
    // The old and new contents differ in size and in their last bytes, so a mix of the two or a
    // short write matches neither.
    static QByteArray OldContent() { return QByteArray(150000, 'o') + "old end"; }

    // A fresh temporary folder for each test, removed together with the fixture.
    QTemporaryDir dir_;
};

TEST_F(AtomicFile, CreatesAndReplacesWithNothingLeftBeside) {
    const QString path = PathOf(QStringLiteral("data.bin"));
    ASSERT_TRUE(WriteFileAtomically(path, OldContent()).ok());
    EXPECT_EQ(test::ReadFileBytes(path), OldContent());
    ASSERT_TRUE(WriteFileAtomically(path, NewContent()).ok());
    EXPECT_EQ(test::ReadFileBytes(path), NewContent());
    // An empty content still leaves a file, of size zero; the target is not removed.
    ASSERT_TRUE(WriteFileAtomically(path, QByteArray()).ok());
    EXPECT_EQ(QFileInfo(path).size(), 0);
    // After three rewrites only the target is in the folder, with no temporary left beside it.
    EXPECT_EQ(FilesInFolder(), QStringList{QStringLiteral("data.bin")});
}

TEST_F(AtomicFile, OwnerOnlyFileIsMode0600WhateverTheUmaskOrTheOldMode) {
    const QString path = PathOf(QStringLiteral("secret.bin"));
    test::WriteFileBytes(path, OldContent());
    // The old file is made readable by everyone with mode 0644, and the rewrite must not carry
    // that mode over.
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0644), 0);

    // With umask 0 nothing is masked, so a mode of 0600 can come only from the owner-only option.
    const mode_t previous = ::umask(0);
    AtomicWriteOptions options;
    options.ownerOnly = true;
    const AtomicWriteResult result = WriteFileAtomically(path, NewContent(), options);
    ::umask(previous);

    // The umask is restored before this ASSERT. If it were not, a failure that leaves the test
    // early would keep umask 0 set for the tests that follow.
    ASSERT_TRUE(result.ok()) << result.error.toStdString();
    EXPECT_EQ(ModeOf(path), 0600u);
    EXPECT_EQ(test::ReadFileBytes(path), NewContent());
}

TEST_F(AtomicFile, OrdinaryFileFollowsTheUmask) {
    const QString path = PathOf(QStringLiteral("plain.bin"));
    // Without the owner-only option the mode is left to the umask: with 022, the new file must
    // come out as 0644.
    const mode_t previous = ::umask(022);
    const AtomicWriteResult result = WriteFileAtomically(path, NewContent());
    ::umask(previous);
    ASSERT_TRUE(result.ok());
    EXPECT_EQ(ModeOf(path), 0644u);
}

TEST_F(AtomicFile, FailedStepLeavesTheOldFileWholeAndNoTemporary) {
    // The same path is reused on every pass, and each pass first writes the old content back.
    for (const AtomicWriteStep failing : kAllSteps) {
        if (failing == AtomicWriteStep::SyncFolder) {
            continue;  // after the rename: see the next test
        }
        const QString path = PathOf(QStringLiteral("data.bin"));
        test::WriteFileBytes(path, OldContent());
        AtomicWriteOptions options;
        // The hook returns false only at the failing step, and that makes the step fail.
        options.beforeStep = [failing](AtomicWriteStep step) { return step != failing; };
        const AtomicWriteResult result = WriteFileAtomically(path, NewContent(), options);
        EXPECT_FALSE(result.ok()) << StepName(failing);
        // The error message must name the target file.
        EXPECT_NE(result.error.indexOf(QStringLiteral("data.bin")), -1) << result.error.toStdString();
        EXPECT_EQ(test::ReadFileBytes(path), OldContent()) << StepName(failing);
        // Whatever step failed, no temporary is left beside the target.
        EXPECT_EQ(FilesInFolder(), QStringList{QStringLiteral("data.bin")}) << StepName(failing);
    }
}

TEST_F(AtomicFile, FolderFlushFailureAfterTheRenameKeepsTheNewContent) {
    const QString path = PathOf(QStringLiteral("data.bin"));
    test::WriteFileBytes(path, OldContent());
    AtomicWriteOptions options;
    options.beforeStep = [](AtomicWriteStep step) { return step != AtomicWriteStep::SyncFolder; };
    // The folder sync comes after the rename, so its failure is still reported as success and the
    // new content is already in place.
    EXPECT_TRUE(WriteFileAtomically(path, NewContent(), options).ok());
    EXPECT_EQ(test::ReadFileBytes(path), NewContent());
}

TEST_F(AtomicFile, CrashAtAnyStepLeavesTheOldOrTheNewContentWhole) {
    // The child process must write into this test's folder, so it is forked where it stands.
    GTEST_FLAG_SET(death_test_style, "fast");
    // For each step, a forked child dies at that step, and the parent then reads what is left on
    // disk.
    for (const AtomicWriteStep crashing : kAllSteps) {
        const QString path = PathOf(QStringLiteral("data.bin"));
        test::WriteFileBytes(path, OldContent());
        AtomicWriteOptions options;
        // _exit runs no destructors and no atexit handlers, so nothing is cleaned up, just as in a
        // crash. The code 7 tells this exit apart from any other death of the child.
        options.beforeStep = [crashing](AtomicWriteStep step) {
            if (step == crashing) {
                ::_exit(7);  // the process dies here, with no clean-up of any kind
            }
            return true;
        };
        EXPECT_EXIT(WriteFileAtomically(path, NewContent(), options), ::testing::ExitedWithCode(7), "")
            << StepName(crashing);
        // Temporaries left by the crash are not checked here, because nothing removes them;
        // RemoveLeftoverTemporaries below covers them.
        const QByteArray after = test::ReadFileBytes(path);
        // Only a crash at the folder sync, which comes after the rename, finds the new content; a
        // crash at any earlier step leaves the old content.
        if (crashing == AtomicWriteStep::SyncFolder) {
            EXPECT_EQ(after, NewContent()) << StepName(crashing);
        } else {
            EXPECT_EQ(after, OldContent()) << StepName(crashing);
        }
    }
}

TEST_F(AtomicFile, MissingFolderIsAnErrorAndCreatesNothing) {
    const QString path = PathOf(QStringLiteral("no-such-folder/data.bin"));
    const AtomicWriteResult result = WriteFileAtomically(path, NewContent());
    EXPECT_FALSE(result.ok());
    // The error carries the system's "No such file" text for the missing folder.
    EXPECT_NE(result.error.indexOf(QStringLiteral("No such file")), -1) << result.error.toStdString();
    // The missing folder is not created, and nothing else is either.
    EXPECT_TRUE(FilesInFolder().isEmpty());
}

TEST_F(AtomicFile, RefusedRenameRemovesTheTemporary) {
    // A folder (not empty) in the place of the target: the system refuses the rename.
    const QString path = PathOf(QStringLiteral("data.bin"));
    // A non-empty folder named data.bin stands at the target path.
    ASSERT_TRUE(QDir().mkpath(path + QStringLiteral("/inside")));
    const AtomicWriteResult result = WriteFileAtomically(path, NewContent());
    EXPECT_FALSE(result.ok());
    // The folder and its content survive the refused rename.
    EXPECT_TRUE(QFileInfo(path + QStringLiteral("/inside")).isDir());
    // No temporary file is left from the failed attempt.
    EXPECT_TRUE(FilesInFolder().isEmpty());
}

TEST_F(AtomicFile, FileFilledByAnotherWriterReplacesTheTargetWhole) {
    const QString path = PathOf(QStringLiteral("book.xlsx"));
    test::WriteFileBytes(path, OldContent());
    QString given;
    // The callback fills the temporary itself, as an outside writer would; returning an empty
    // string means success.
    const AtomicWriteResult result = WriteFileAtomicallyThrough(path, [&given](const QString& temporaryPath) {
        given = temporaryPath;
        QFile file(temporaryPath);
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(NewContent());
        return QString();
    });
    ASSERT_TRUE(result.ok()) << result.error.toStdString();
    // The temporary carries the target's temporary prefix, so a leftover from a cut-off run can be
    // found by RemoveLeftoverTemporaries.
    EXPECT_TRUE(given.startsWith(AtomicTemporaryPrefix(path))) << given.toStdString();
    EXPECT_EQ(test::ReadFileBytes(path), NewContent());
    EXPECT_EQ(FilesInFolder(), QStringList{QStringLiteral("book.xlsx")});
}

TEST_F(AtomicFile, FailedOtherWriterLeavesTheOldFileAndNoTemporary) {
    const QString path = PathOf(QStringLiteral("book.xlsx"));
    test::WriteFileBytes(path, OldContent());
    const AtomicWriteResult result = WriteFileAtomicallyThrough(path, [](const QString& temporaryPath) {
        QFile file(temporaryPath);
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write("half a book");
        // A non-empty return reports failure, and its text becomes result.error unchanged.
        return QStringLiteral("the writer gave up");
    });
    EXPECT_EQ(result.error, QStringLiteral("the writer gave up"));
    EXPECT_EQ(test::ReadFileBytes(path), OldContent());
    // The half-written temporary is removed, and the target keeps its old bytes.
    EXPECT_EQ(FilesInFolder(), QStringList{QStringLiteral("book.xlsx")});
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

TEST(AtomicFileLeftovers, TemporariesOfACutOffRewriteAreRemovedAndNothingElse) {
    QTemporaryDir folder;
    const QString data = folder.filePath(QStringLiteral("Posl.qv9"));
    // The data file is written whole first, and it must survive the clean-up.
    ASSERT_TRUE(WriteFileAtomically(data, QByteArrayView("whole")).ok());
    // Two half-written leftovers: one named with the data file's temporary prefix, and one named
    // by hand for Stol.qv9, a file that does not exist in the folder.
    for (const QString& name : {AtomicTemporaryPrefix(data) + QStringLiteral("a1b2"),
                                folder.filePath(QStringLiteral("Stol.qv9.tmp-x"))}) {
        QFile leftover(name);
        ASSERT_TRUE(leftover.open(QIODevice::WriteOnly));
        leftover.write("half");
    }
    // Both leftovers are removed and counted, and the data file stays.
    EXPECT_EQ(RemoveLeftoverTemporaries(folder.path()), 2);
    EXPECT_EQ(test::EntriesIn(folder.path()), QStringList{QStringLiteral("Posl.qv9")});
}

}  // namespace
}  // namespace qv
