// qvtool dump on table-state files, run as a separate process.
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "files/table_state_fixture.h"
#include "support/program_process.h"

namespace qv::test {
namespace {

class TableStateDump : public TableStateFixture {
  protected:
    // A saved hall: a note on table 0, two checks with lines, a card code, a kept cash entry.
    void SaveHall() {
        auto terminal = NewTerminal();
        // With this off, the saved image carries a cash count of 0 (see ExpectedImage in the
        // layout test), and cashEntries below would come out empty.
        terminal->settings.CheckBox_HranKas = true;
        terminal->settings.CurrentCheckNumber = 77;
        terminal->hall.TableList[0]->Prim = QStringLiteral("Веранда");
        // This fills check 2 of table 4 with two lines. FillCheck numbers it 1000 + 4 * 10 + 2 =
        // 1042 and gives it the card code that the dump must mask.
        FillCheck(*terminal, 4, 2, 2);
        // Table 300 is the last table of the board, so it must come out as the third listed table.
        FillCheck(*terminal, 300, 0, 1);
        terminal->cash.CashList.push_back(DistinctCashEntry(1, kTableStateNow));
        // A failed assertion here returns only from this helper; the test that called it still
        // goes on.
        ASSERT_EQ(Save(*terminal), TableStateSaveOutcome::Saved);
    }
};

TEST_F(TableStateDump, PrintsTheTablesThatHoldSomethingWithCardCodesMasked) {
    SaveHall();
    // The tool runs as its own process and writes the dump as JSON to standard output.
    const ToolRun run = RunQvtool({QStringLiteral("dump"), StatePath()});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QJsonObject root = QJsonDocument::fromJson(run.out).object();
    EXPECT_EQ(root.value(QStringLiteral("version")).toString(), QStringLiteral("2.09zs"));
    EXPECT_EQ(root.value(QStringLiteral("CurrentCheckNumber")).toInt(), 77);
    EXPECT_EQ(root.value(QStringLiteral("highestTableIndex")).toInt(), 300);

    const QJsonArray tables = root.value(QStringLiteral("tables")).toArray();
    // Only tables that hold something are listed, in index order: 0 for its note alone, then 4 and
    // 300 for their checks.
    ASSERT_EQ(tables.size(), 3);
    EXPECT_EQ(tables.at(0).toObject().value(QStringLiteral("Prim")).toString(), QStringLiteral("Веранда"));
    EXPECT_TRUE(tables.at(0).toObject().value(QStringLiteral("checks")).toArray().isEmpty());
    const QJsonObject table4 = tables.at(1).toObject();
    EXPECT_EQ(table4.value(QStringLiteral("index")).toInt(), 4);
    const QJsonArray checks = table4.value(QStringLiteral("checks")).toArray();
    ASSERT_EQ(checks.size(), 1);
    const QJsonObject check = checks.at(0).toObject();
    EXPECT_EQ(check.value(QStringLiteral("index")).toInt(), 2);
    EXPECT_EQ(check.value(QStringLiteral("NChek")).toInt(), 1042);
    EXPECT_EQ(check.value(QStringLiteral("Kod")).toString(), QStringLiteral("***"));
    const QJsonArray lines = check.value(QStringLiteral("lines")).toArray();
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines.at(1).toObject().value(QStringLiteral("Naim_nBl")).toString(), QStringLiteral("Борщ 1"));
    EXPECT_EQ(lines.at(1).toObject().value(QStringLiteral("PrimK")).toString(), QStringLiteral("Не солить"));
    EXPECT_EQ(tables.at(2).toObject().value(QStringLiteral("index")).toInt(), 300);

    const QJsonArray cash = root.value(QStringLiteral("cashEntries")).toArray();
    ASSERT_EQ(cash.size(), 1);
    EXPECT_EQ(cash.at(0).toObject().value(QStringLiteral("Kod")).toString(), QStringLiteral("***"));
    EXPECT_EQ(cash.at(0).toObject().value(QStringLiteral("lines")).toArray().size(), 2);
    // Neither raw card code may appear anywhere in the output, not only in the Kod fields checked
    // above.
    EXPECT_FALSE(run.out.contains("9900112233"));
    EXPECT_FALSE(run.out.contains("000123456789"));

    const ToolRun secrets = RunQvtool({QStringLiteral("dump"), QStringLiteral("--secrets"), StatePath()});
    ASSERT_EQ(secrets.exitCode, 0);
    EXPECT_TRUE(secrets.out.contains("9900112233"));
    EXPECT_TRUE(secrets.out.contains("000123456789"));
}

TEST_F(TableStateDump, FindsItsFileByNameOrContentAndRefusesDamage) {
    SaveHall();
    const QByteArray content = ReadFile(StatePath());

    // The tool does not know this name, so it has to recognise the file by what it holds.
    const QString renamed = Folder() + QStringLiteral("/tables-backup.bin");
    WriteFile(renamed, content);
    const ToolRun byContent = RunQvtool({QStringLiteral("dump"), renamed});
    EXPECT_EQ(byContent.exitCode, 0) << byContent.err.toStdString();
    EXPECT_TRUE(QJsonDocument::fromJson(byContent.out).object().contains(QStringLiteral("tables")));

    const QString aside = StatePath() + QStringLiteral(".damaged-20240101-000000");
    // Half of the compressed stream, under the state file's name with a damaged suffix. The tool
    // takes it as a table-state file by its name, then refuses it with exit code 2 and nothing on
    // standard output.
    WriteFile(aside, content.left(content.size() / 2));
    const ToolRun damaged = RunQvtool({QStringLiteral("dump"), aside});
    EXPECT_EQ(damaged.exitCode, 2);
    EXPECT_TRUE(damaged.err.contains(QStringLiteral("damaged"))) << damaged.err.toStdString();
    EXPECT_TRUE(damaged.out.isEmpty());

    // Neither the name nor the content tells what it is.
    const QString unknownName = Folder() + QStringLiteral("/other.bin");
    WriteFile(unknownName, content.left(content.size() / 2));
    const ToolRun unknown = RunQvtool({QStringLiteral("dump"), unknownName});
    // The exit code is 1 here, not 2: a file whose kind cannot be told is a different failure from
    // a damaged table-state file.
    EXPECT_EQ(unknown.exitCode, 1);

    QByteArray image = StateImage();
    // Overwrites the six version characters in place, so the image keeps its length; WriteImage
    // compresses it back into the state file.
    image.replace(2, 6, "2.08aa");
    WriteImage(image);
    const ToolRun foreign = RunQvtool({QStringLiteral("dump"), StatePath()});
    // A readable file of another version ends with exit code 3, and the version is named on
    // standard error.
    EXPECT_EQ(foreign.exitCode, 3);
    EXPECT_TRUE(foreign.err.contains(QStringLiteral("2.08aa")));
}

}  // namespace
}  // namespace qv::test
