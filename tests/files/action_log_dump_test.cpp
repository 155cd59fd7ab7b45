// qvtool dump on action logs, run as a separate process.
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "files/action_log_codes.h"
#include "files/action_log_fixture.h"
#include "files/action_log_text.h"
#include "support/program_process.h"

namespace qv::test {
namespace {

// SampleLog builds three records. The third carries a card code as raw digits, the way a program
// that logged codes in clear would have written it.
class ActionLogDump : public ActionLogFixture {
  protected:
    // A start, a check paid, a card entry of a program that logged the card code in clear.
    QByteArray SampleLog() const {
        return BuildActionLogRecord({45500.5, kLogProgramStart, {}}) +
               BuildActionLogRecord(
                   {45500.75, kLogCheckPaid, EncodeLogText(QStringLiteral("Оплата 1 500,00"))}) +
               BuildActionLogRecord({45500.8, kLogDiscountCardUsed, "000123456789"});
    }
};

TEST_F(ActionLogDump, PrintsEveryRecordWithItsNameAndCardCodesMasked) {
    WriteLog(SampleLog());
    const ToolRun run = RunQvtool({QStringLiteral("dump"), LogPath()});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QJsonObject root = QJsonDocument::fromJson(run.out).object();
    const QJsonArray records = root.value(QStringLiteral("records")).toArray();
    ASSERT_EQ(records.size(), 3);
    const QJsonObject first = records.at(0).toObject();
    EXPECT_EQ(first.value(QStringLiteral("time")).toDouble(), 45500.5);
    // 45500.5 is whole days plus half a day, so timeText shows 12:00:00 on the fixture's date.
    EXPECT_EQ(first.value(QStringLiteral("timeText")).toString(), QStringLiteral("2024-07-27 12:00:00"));
    EXPECT_EQ(first.value(QStringLiteral("code")).toInt(), 1);
    // "message" is the catalogue line for code 1, the same 541 that ActionLogMessageLine gives in
    // the record tests.
    EXPECT_EQ(first.value(QStringLiteral("message")).toInt(), 541);
    EXPECT_EQ(records.at(1).toObject().value(QStringLiteral("text")).toString(),
              QStringLiteral("Оплата 1 500,00"));
    EXPECT_EQ(records.at(2).toObject().value(QStringLiteral("text")).toString(),
              QStringLiteral("********6789"));
    // A null "unreadable" means the reader used the whole file.
    EXPECT_TRUE(root.value(QStringLiteral("unreadable")).isNull());

    const ToolRun secrets = RunQvtool({QStringLiteral("dump"), QStringLiteral("--secrets"), LogPath()});
    EXPECT_TRUE(secrets.out.contains("000123456789"));
}

TEST_F(ActionLogDump, TornEndIsNotedDamageFailsAndAnyNameWorksByContent) {
    const QByteArray log = SampleLog();
    const QString renamed = Folder() + QStringLiteral("/journal.bin");
    {
        QFile file(renamed);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // A record with "cut" as its text is 16 header bytes plus a length byte and 3 characters,
        // 20 bytes in all. Keeping 19 drops its last byte and leaves a torn tail. The name
        // journal.bin shows that log files are recognised by their content.
        file.write(log + BuildActionLogRecord({45500.9, kLogProgramExit, "cut"}).left(19));
    }
    const ToolRun torn = RunQvtool({QStringLiteral("dump"), renamed});
    EXPECT_EQ(torn.exitCode, 0) << torn.err.toStdString();
    const QJsonObject tornRoot = QJsonDocument::fromJson(torn.out).object();
    EXPECT_EQ(tornRoot.value(QStringLiteral("records")).toArray().size(), 3);
    const QJsonObject tail = tornRoot.value(QStringLiteral("unreadable")).toObject();
    EXPECT_EQ(tail.value(QStringLiteral("kind")).toString(), QStringLiteral("torn"));
    // The torn tail starts right after the last whole record, so its offset equals the size of the
    // intact log.
    EXPECT_EQ(tail.value(QStringLiteral("offset")).toInt(), log.size());
    EXPECT_EQ(tail.value(QStringLiteral("bytes")).toInt(), 19);

    QByteArray damaged = log;
    // Bytes 12 to 15 are the first record's length field. Writing another value there makes that
    // record impossible, so the file is damaged rather than torn.
    damaged.replace(12, 4, QByteArray::fromHex("00100000"));
    WriteLog(damaged);
    const ToolRun bad = RunQvtool({QStringLiteral("dump"), LogPath()});
    EXPECT_EQ(bad.exitCode, 2);
    EXPECT_TRUE(bad.err.contains(QStringLiteral("damaged"))) << bad.err.toStdString();
    // Unlike the local data file, a damaged log still prints JSON, which describes the damage
    // under "unreadable".
    EXPECT_EQ(QJsonDocument::fromJson(bad.out)
                  .object()
                  .value(QStringLiteral("unreadable"))
                  .toObject()
                  .value(QStringLiteral("kind")),
              QStringLiteral("damaged"));
}

}  // namespace
}  // namespace qv::test
