// qvtool lzss, run as a separate process.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "files/lzss.h"
#include "files/lzss_test_support.h"
#include "support/files.h"
#include "support/program_process.h"

namespace qv {
namespace {

using test::RunQvtool;
using test::ToolRun;

// Each test runs qvtool as a separate process on files in its own temporary folder, which
// QTemporaryDir removes with its contents when the fixture is destroyed.
class QvtoolLzss : public ::testing::Test {
  protected:
    // Without a valid folder every Path would point nowhere, so the test stops here.
    void SetUp() override { ASSERT_TRUE(folder_.isValid()); }

    QString Path(const QString& name) const { return folder_.filePath(name); }

    void Write(const QString& name, const QByteArray& bytes) const {
        test::WriteFileBytes(Path(name), bytes);
    }
    QByteArray Read(const QString& name) const { return test::ReadFileBytes(Path(name)); }

    // Everything in the folder, so that a left-over temporary file shows up.
    QStringList Files() const { return test::EntriesIn(folder_.path()); }

    QTemporaryDir folder_;
};

// The tool must write exactly the stream LzssCompress makes at the same level; with no --level it
// uses kLzssFileLevel.
TEST_F(QvtoolLzss, PacksAndUnpacksExactlyAsTheCodec) {
    const QByteArray image = lzss_test::CatalogueLikeImage(200000, 50);
    Write("image", image);
    struct Case {
        QStringList options;
        int level;
    };
    const Case cases[] = {{{}, kLzssFileLevel}, {{"--level", "2"}, 2}, {{"--level", "0"}, 0}};
    for (const Case& test : cases) {
        SCOPED_TRACE(test.level);
        QStringList arguments{"lzss", "pack"};
        arguments << test.options << Path("image") << Path("packed");
        const ToolRun pack = RunQvtool(arguments);
        ASSERT_EQ(pack.exitCode, 0) << pack.err.toStdString();
        EXPECT_EQ(Read("packed"), LzssCompress(image, test.level).stream);
        const ToolRun unpack = RunQvtool({"lzss", "unpack", Path("packed"), Path("restored")});
        ASSERT_EQ(unpack.exitCode, 0) << unpack.err.toStdString();
        // EXPECT_TRUE on == reports a mismatch without printing both large arrays.
        EXPECT_TRUE(Read("restored") == image);
    }
    // The three passes reused the same names, so exactly these three files remain and no temporary
    // file is left.
    EXPECT_EQ(Files(), QStringList({"image", "packed", "restored"}));
}

// Both the 20-byte input and the random noise are refused: exit code 3, a message containing not
// packed, and no output file.
TEST_F(QvtoolLzss, RefusedDataLeavesNoOutputAndExitsWith3) {
    Write("short", QByteArray(20, 'x'));
    Write("noise", lzss_test::RandomBytes(10000, 51));
    for (const char* input : {"short", "noise"}) {
        SCOPED_TRACE(input);
        const ToolRun run = RunQvtool({"lzss", "pack", Path(input), Path("out")});
        EXPECT_EQ(run.exitCode, 3);
        EXPECT_TRUE(run.err.contains(QLatin1String("not packed"))) << run.err.toStdString();
        EXPECT_FALSE(QFileInfo::exists(Path("out")));
    }
    EXPECT_EQ(Files(), QStringList({"noise", "short"}));
}

// Exit code 2 means a damaged stream: here a stream cut in half and bytes that are no stream at
// all.
TEST_F(QvtoolLzss, DamagedStreamExitsWith2AndKeepsAnExistingOutput) {
    const QByteArray stream = LzssCompress(lzss_test::EnglishText(5000, 52), kLzssFileLevel).stream;
    Write("cut", stream.left(stream.size() / 2));
    Write("junk", "not a stream at all");
    Write("previous", "kept as it was");
    for (const char* input : {"cut", "junk"}) {
        SCOPED_TRACE(input);
        const ToolRun fresh = RunQvtool({"lzss", "unpack", Path(input), Path("out")});
        EXPECT_EQ(fresh.exitCode, 2);
        EXPECT_TRUE(fresh.err.contains(QLatin1String("damaged"))) << fresh.err.toStdString();
        EXPECT_FALSE(QFileInfo::exists(Path("out")));

        // Unpacking onto an existing file must leave it as it was.
        const ToolRun over = RunQvtool({"lzss", "unpack", Path(input), Path("previous")});
        EXPECT_EQ(over.exitCode, 2);
        EXPECT_EQ(Read("previous"), "kept as it was");
    }
    // No output and no temporary file remains from any failed run.
    EXPECT_EQ(Files(), QStringList({"cut", "junk", "previous"}));
}

TEST_F(QvtoolLzss, WrongCallsPrintUsageAndExitWith1) {
    Write("image", lzss_test::EnglishText(1000, 53));
    // Missing subcommands or paths, an unknown command, a non-numeric or absent level, --level on
    // unpack and a missing input all count as wrong calls: each exits with 1, prints to standard
    // error and creates no out.
    const QStringList calls[] = {
        {},
        {"frobnicate"},
        {"help", "frobnicate"},
        {"lzss"},
        {"lzss", "squeeze", Path("image"), Path("out")},
        {"lzss", "pack", Path("image")},
        {"lzss", "pack", "--level", "four", Path("image"), Path("out")},
        {"lzss", "pack", "--level"},
        {"lzss", "unpack", "--level", "4", Path("image"), Path("out")},
        {"lzss", "pack", Path("missing"), Path("out")},
    };
    for (const QStringList& call : calls) {
        SCOPED_TRACE(call.join(' ').toStdString());
        const ToolRun run = RunQvtool(call);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_FALSE(run.err.isEmpty());
        EXPECT_FALSE(QFileInfo::exists(Path("out")));
    }
}

// Both the general help and the help for lzss exit with 0 and name lzss on standard output.
TEST_F(QvtoolLzss, HelpListsTheCommands) {
    for (const QStringList& call : {QStringList{"help"}, QStringList{"help", "lzss"}}) {
        const ToolRun run = RunQvtool(call);
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        EXPECT_TRUE(run.out.contains("lzss"));
    }
}

}  // namespace
}  // namespace qv
