// qvtool lzss, run as a separate process (build the qvtool target before this test).
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include "files/lzss.h"
#include "files/lzss_test_support.h"

namespace qv {
namespace {

struct ToolRun {
    int exitCode = -1;
    QString errors;
};

class QvtoolLzss : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(QFileInfo::exists(tool_)) << "build the qvtool target first: " << tool_.toStdString();
        ASSERT_TRUE(folder_.isValid());
    }

    ToolRun Qvtool(const QStringList& arguments) const {
        QProcess process;
        process.start(tool_, arguments);
        EXPECT_TRUE(process.waitForFinished(60000));
        return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
                QString::fromLocal8Bit(process.readAllStandardError())};
    }

    QString Path(const QString& name) const { return folder_.filePath(name); }

    void Write(const QString& name, const QByteArray& bytes) const {
        QFile file(Path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }

    QByteArray Read(const QString& name) const {
        QFile file(Path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Everything in the folder, so that a left-over temporary file shows up.
    QStringList Files() const {
        return QDir(folder_.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }

    const QString tool_ = QStringLiteral(QV_BINARY_DIR "/tools/qvtool/qvtool");
    QTemporaryDir folder_;
};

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
        const ToolRun pack = Qvtool(arguments);
        ASSERT_EQ(pack.exitCode, 0) << pack.errors.toStdString();
        EXPECT_EQ(Read("packed"), LzssCompress(image, test.level).stream);
        const ToolRun unpack = Qvtool({"lzss", "unpack", Path("packed"), Path("restored")});
        ASSERT_EQ(unpack.exitCode, 0) << unpack.errors.toStdString();
        EXPECT_TRUE(Read("restored") == image);
    }
    EXPECT_EQ(Files(), QStringList({"image", "packed", "restored"}));
}

TEST_F(QvtoolLzss, RefusedDataLeavesNoOutputAndExitsWith3) {
    Write("short", QByteArray(20, 'x'));
    Write("noise", lzss_test::RandomBytes(10000, 51));
    for (const char* input : {"short", "noise"}) {
        SCOPED_TRACE(input);
        const ToolRun run = Qvtool({"lzss", "pack", Path(input), Path("out")});
        EXPECT_EQ(run.exitCode, 3);
        EXPECT_TRUE(run.errors.contains(QLatin1String("not packed"))) << run.errors.toStdString();
        EXPECT_FALSE(QFileInfo::exists(Path("out")));
    }
    EXPECT_EQ(Files(), QStringList({"noise", "short"}));
}

TEST_F(QvtoolLzss, DamagedStreamExitsWith2AndKeepsAnExistingOutput) {
    const QByteArray stream = LzssCompress(lzss_test::EnglishText(5000, 52), kLzssFileLevel).stream;
    Write("cut", stream.left(stream.size() / 2));
    Write("junk", "not a stream at all");
    Write("previous", "kept as it was");
    for (const char* input : {"cut", "junk"}) {
        SCOPED_TRACE(input);
        const ToolRun fresh = Qvtool({"lzss", "unpack", Path(input), Path("out")});
        EXPECT_EQ(fresh.exitCode, 2);
        EXPECT_TRUE(fresh.errors.contains(QLatin1String("damaged"))) << fresh.errors.toStdString();
        EXPECT_FALSE(QFileInfo::exists(Path("out")));

        const ToolRun over = Qvtool({"lzss", "unpack", Path(input), Path("previous")});
        EXPECT_EQ(over.exitCode, 2);
        EXPECT_EQ(Read("previous"), "kept as it was");
    }
    EXPECT_EQ(Files(), QStringList({"cut", "junk", "previous"}));
}

TEST_F(QvtoolLzss, WrongCallsPrintUsageAndExitWith1) {
    Write("image", lzss_test::EnglishText(1000, 53));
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
        const ToolRun run = Qvtool(call);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_FALSE(run.errors.isEmpty());
        EXPECT_FALSE(QFileInfo::exists(Path("out")));
    }
}

TEST_F(QvtoolLzss, HelpListsTheCommands) {
    for (const QStringList& call : {QStringList{"help"}, QStringList{"help", "lzss"}}) {
        QProcess process;
        process.start(tool_, call);
        ASSERT_TRUE(process.waitForFinished(60000));
        EXPECT_EQ(process.exitCode(), 0);
        EXPECT_TRUE(process.readAllStandardOutput().contains("lzss"));
    }
}

}  // namespace
}  // namespace qv
