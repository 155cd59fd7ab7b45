// qvtool on the order history, run as a separate process: the dump prints the five lists, and the
// demo writes a plausible, repeatable history that the program reads back whole.
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <cmath>

#include "files/local_data_file.h"
#include "files/order_history_fixture.h"
#include "model/clock.h"
#include "support/program_process.h"

namespace qv::test {
namespace {

// Adds nothing to OrderHistoryFixture; it only gives these tests a suite name of their own.
class OrderHistoryQvtool : public OrderHistoryFixture {};

TEST_F(OrderHistoryQvtool, DumpPrintsTheFiveListsWithCardCodesMasked) {
    // A filled history is saved first, so the tool has a real file to dump.
    auto terminal = HistoryTerminal();
    FillHistory(terminal->cash);
    SaveHistory(*terminal);

    // The tool runs as a child process. A nonzero exit code stops the test and prints the tool's
    // error stream.
    const ToolRun run = RunQvtool({QStringLiteral("dump"), HistoryPath()});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // If the output is not a JSON object, this gives an empty object, and every check below then
    // fails rather than crashing.
    const QJsonObject root = QJsonDocument::fromJson(run.out).object();
    EXPECT_EQ(root.value(QStringLiteral("version")).toString(), QStringLiteral("2.09zs"));
    const QJsonArray entries = root.value(QStringLiteral("CashHistoryList")).toArray();
    // FillHistory puts two entries here: a paid order first and a cash movement second, which the
    // check on NStol below tells apart.
    ASSERT_EQ(entries.size(), 2);
    const QJsonObject paid = entries.at(0).toObject();
    EXPECT_EQ(paid.value(QStringLiteral("NChek")).toInt(), 301);
    // The card code is printed as a fixed mask, whatever its stored value.
    EXPECT_EQ(paid.value(QStringLiteral("Kod")).toString(), QStringLiteral("***"));
    const QJsonArray lines = paid.value(QStringLiteral("lines")).toArray();
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines.at(1).toObject().value(QStringLiteral("PrimK")).toString(), QStringLiteral("Без соли"));
    EXPECT_EQ(entries.at(1).toObject().value(QStringLiteral("NStol")).toInt(), -1);
    // Each of the other four lists holds exactly one record after FillHistory, so a count of one
    // means each was dumped in full.
    for (const char* list : {"RemovedDishList", "CashDayList", "TimeSheetList", "ReturnList"}) {
        EXPECT_EQ(root.value(QLatin1String(list)).toArray().size(), 1) << list;
    }
    EXPECT_EQ(
        root.value(QStringLiteral("CashDayList")).toArray().at(0).toObject().value(QStringLiteral("Zakril")),
        QStringLiteral("Анна Смирнова"));
    // The unmasked card digits must appear nowhere in the plain dump, not even inside another
    // field.
    EXPECT_FALSE(run.out.contains("000123456789"));

    // With --secrets the same dump carries the stored digits, so the masking is the only thing
    // that hides them.
    const ToolRun secrets = RunQvtool({QStringLiteral("dump"), QStringLiteral("--secrets"), HistoryPath()});
    EXPECT_TRUE(secrets.out.contains("000123456789"));
}

TEST_F(OrderHistoryQvtool, DumpOfADamagedHistorySaysWhatIsWrong) {
    // 150 bytes of one repeated character are no valid history image. Exit code 2 sets this case
    // apart from the bad-argument code 1 checked below.
    WriteFile(HistoryPath(), QByteArray(150, 'x'));
    const ToolRun run = RunQvtool({QStringLiteral("dump"), HistoryPath()});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.err.contains("is damaged")) << run.err.toStdString();
}

TEST_F(OrderHistoryQvtool, DemoHistoryIsPlausibleRepeatableAndReadBackWhole) {
    const ToolRun run =
        RunQvtool({QStringLiteral("demo"), Folder(), QStringLiteral("--history"), QStringLiteral("3")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // The bytes are kept so that a second demo run can be compared with them byte for byte.
    const QByteArray file = ReadFile(HistoryPath());

    // The program reads it at its next start, with the days kept that the demo set.
    auto terminal = NewTerminal();
    // Times are day counts with the time of day as a fraction. Flooring and adding 0.5 pins the
    // clock to midday of the current date: with Now = 45500.73 the clock reads 45500.5. The result
    // then does not depend on the hour the test runs.
    terminal->SetClock(std::make_unique<FixedClock>(std::floor(LocalClock().Now()) + 0.5));
    // The history is loaded after the local data, in the same order as a start of the program.
    ASSERT_EQ(LoadLocalData(*terminal).outcome, LocalDataLoadOutcome::Loaded);
    ASSERT_EQ(LoadOrderHistory(*terminal).outcome, OrderHistoryLoadOutcome::Loaded);
    const CashState& cash = terminal->cash;
    ASSERT_EQ(cash.CashDayList.size(), 3u) << "no day aged out";

    int orders = 0;
    int movements = 0;
    int discounted = 0;
    int withService = 0;
    int byCard = 0;
    for (const auto& entry : cash.CashHistoryList) {
        // NStol of -1 marks a cash movement. It carries no check number but must have a Naim_OB
        // text, and it is kept out of the order counts.
        if (entry->NStol == -1) {
            ++movements;
            EXPECT_EQ(entry->NChek, 0);
            EXPECT_FALSE(entry->Naim_OB.isEmpty());
            continue;
        }
        ++orders;
        discounted += entry->Skidka > 0 ? 1 : 0;
        withService += entry->Obsluz > 0 ? 1 : 0;
        // An order with Nalich of 0 is counted as paid by card.
        byCard += entry->Nalich == 0 ? 1 : 0;
        // The total must equal the sum less the discount plus service, to within half a cent. For
        // example, Summa 1000, SumSkid 100 and Obsluz 90 give Sum_Itg 990.
        EXPECT_NEAR(entry->Sum_Itg, entry->Summa - entry->SumSkid + entry->Obsluz, 0.005);
        ASSERT_FALSE(entry->PLStol->empty());
        EXPECT_GT(entry->PLStol->front()->ID, 0) << "a dish of the demo menu";
    }
    EXPECT_GT(discounted, 0);
    EXPECT_GT(withService, 0);
    EXPECT_GT(byCard, 0);
    // Fewer card orders than orders means the demo mixes both kinds of payment.
    EXPECT_LT(byCard, orders);
    EXPECT_GE(movements, 3);
    EXPECT_FALSE(cash.RemovedDishList.empty());
    int counted = 0;
    for (const auto& day : cash.CashDayList) {
        counted += day->Chekov;
        EXPECT_EQ(day->ChekVnes, 1);
        // A day's Summa must be the sum of its five parts, to within 0.05, which allows for
        // rounding in each part.
        EXPECT_NEAR(day->Summa, day->CeniK + day->CeniB + day->CeniO + day->CeniKs + day->SummObsl, 0.05);
    }
    // The Chekov counts of all closed days must add up to the number of orders, so no order falls
    // outside a day.
    EXPECT_EQ(counted, orders) << "every order counted in its closed day";

    // The same day gives the same history.
    QTemporaryDir again;
    ASSERT_EQ(
        RunQvtool({QStringLiteral("demo"), again.path(), QStringLiteral("--history"), QStringLiteral("3")})
            .exitCode,
        0);
    // A second run into an empty folder must give a byte-identical history file, so the demo does
    // not depend on the folder or on timing within the day.
    EXPECT_EQ(ReadFile(again.filePath(QStringLiteral("Istr.qv9"))), file);
}

TEST_F(OrderHistoryQvtool, DemoRefusesADayCountOutOfRange) {
    // A zero, a large count and a non-number all fail the same way: exit code 1 and a usage
    // message.
    for (const char* days : {"0", "180", "many"}) {
        const ToolRun run = RunQvtool(
            {QStringLiteral("demo"), Folder(), QStringLiteral("--history"), QString::fromLatin1(days)});
        EXPECT_EQ(run.exitCode, 1) << days;
        EXPECT_TRUE(run.err.contains("--history needs")) << days;
    }
    // A refused count must not leave a history file behind.
    EXPECT_FALSE(QFile::exists(HistoryPath()));
}

}  // namespace
}  // namespace qv::test
