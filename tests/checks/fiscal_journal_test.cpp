/*
 * Checks the fiscal journal helpers: money held as whole kopecks and quantities as thousandths, a
 * counters line written to and parsed from the journal text file, and fitting text to the tape.
 * ParseCountersLine accepts only the exact text CountersLine produces, and LastCounters finds the
 * latest such line even far from the file's end. FitToTape puts a leading blank before text that
 * starts like a counters line, as the last tape case shows.
 */
#include "checks/devices/fiscal_journal.h"

#include <gtest/gtest.h>

#include <limits>

#include "checks/device_test_support.h"
#include "checks/devices/fiscal_amounts.h"
#include "checks/devices/fiscal_device_emulator.h"

namespace qv {
namespace {

// The values cover a negative cash total, a large cashless sum and small counts, so signs and wide
// numbers must survive the round trip.
FiscalCounters SomeCounters() {
    FiscalCounters counters;
    counters.shift = 12;
    counters.checkNumber = 4071;
    counters.sales = 35;
    counters.salesSum = 1234567;
    counters.returns = 2;
    counters.returnsSum = 5;
    counters.cash = -150;
    counters.cashless = 99999999;
    counters.deposits = 50000;
    counters.withdrawals = 1;
    return counters;
}

TEST(FiscalJournalTest, CountersLineReadsBackAndOtherLinesDoNot) {
    const FiscalCounters counters = SomeCounters();
    EXPECT_EQ(ParseCountersLine(CountersLine(counters)), counters);

    const QString valid = CountersLine(counters);
    // Rejected lines: empty, one character short, a blank added at either end, shift 0, a shift
    // number too large, one decimal digit instead of two, and exponent notation.
    const QString rejected[] = {
        QString(),
        valid.left(valid.size() - 1),
        valid + QStringLiteral(" "),
        QStringLiteral(" ") + valid,
        QString(valid).replace(QStringLiteral("смена 12"), QStringLiteral("смена 0")),
        QString(valid).replace(QStringLiteral("смена 12"), QStringLiteral("смена 99999999999")),
        QString(valid).replace(QStringLiteral("12345.67"), QStringLiteral("12345.6")),
        QString(valid).replace(QStringLiteral("12345.67"), QStringLiteral("1e5")),
    };
    for (const QString& line : rejected) {
        EXPECT_FALSE(ParseCountersLine(line)) << line.toStdString();
    }
}

TEST(FiscalJournalTest, LastCountersAreFoundNearTheEndOrFurtherBack) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("fiscal-journal.txt"));
    const FiscalJournal journal(path);
    // A journal file that does not exist yet gives default counters.
    EXPECT_EQ(journal.LastCounters(), FiscalCounters{});

    FiscalCounters older = SomeCounters();
    older.checkNumber = 1;
    // 5000 lines without counters follow the older line, so it lies far from the end of the file
    // and must still be found.
    const QString filler = QString(QStringLiteral("строка без счётчиков\n")).repeated(5000);
    ASSERT_TRUE(journal.Append(CountersLine(older) + QLatin1Char('\n') + filler));
    EXPECT_EQ(journal.LastCounters(), older);

    const FiscalCounters newer = SomeCounters();
    // A newer line ending in "\r\n" must be read and must win over the older one.
    ASSERT_TRUE(journal.Append(CountersLine(newer) + QStringLiteral("\r\n")));
    EXPECT_EQ(journal.LastCounters(), newer);
}

TEST(FiscalJournalTest, AmountsAreCountedInKopecksAndThousandths) {
    // Rounding goes away from zero: 0.285 gives 29 and -0.285 gives -29. 99,999,999.99 is the
    // largest accepted amount, while 100,000,000 and infinity give no value.
    EXPECT_EQ(ToKopecks(0.285), 29);
    EXPECT_EQ(ToKopecks(-0.285), -29);
    EXPECT_EQ(ToKopecks(99'999'999.99), 9'999'999'999);
    EXPECT_FALSE(ToKopecks(100'000'000.0));
    EXPECT_FALSE(ToKopecks(std::numeric_limits<double>::infinity()));
    // 0.0005 rounds up to one thousandth, and 100,000 is beyond the range of quantities.
    EXPECT_EQ(ToThousandths(0.0005), 1);
    EXPECT_FALSE(ToThousandths(100'000.0));
    EXPECT_EQ(KopecksText(-5), QStringLiteral("-0.05"));
    EXPECT_EQ(ParseKopecks(QStringLiteral("-0.05")), -5);
    // Trailing zeros are dropped, so 2000 thousandths reads "2" and 1235 reads "1.235".
    EXPECT_EQ(ThousandthsText(2000), QStringLiteral("2"));
    EXPECT_EQ(ThousandthsText(1235), QStringLiteral("1.235"));
    // Price times quantity, rounded: 4550 × 500 / 1000 = 2275, and 333 × 333 / 1000 = 110.889,
    // rounded to 111.
    EXPECT_EQ(LineAmount(4550, 500), 2275);
    EXPECT_EQ(LineAmount(333, 333), 111);
}

TEST(FiscalJournalTest, TextIsFittedToTheTape) {
    // The cases treat 40 characters as a full tape line.
    const QString forty = QString(40, QLatin1Char('a'));
    struct Case {
        const char* name;
        QString text;
        int wrap;
        QStringList lines;
    };
    // kWrapCut drops the overflow, kWrapCharacters breaks at 40, and kWrapWords breaks at a blank
    // and drops it, splitting a word longer than the line. Empty text still gives one empty line,
    // and control characters become blanks.
    const Case cases[] = {
        {"short", QStringLiteral("Кафе"), kWrapCut, {QStringLiteral("Кафе")}},
        {"empty", QString(), kWrapWords, {QString()}},
        {"cut", forty + QStringLiteral("bc"), kWrapCut, {forty}},
        {"by characters", forty + QStringLiteral("bc"), kWrapCharacters, {forty, QStringLiteral("bc")}},
        {"by words", QStringLiteral("Суп дня ") + forty, kWrapWords, {QStringLiteral("Суп дня"), forty}},
        {"long word split",
         forty + QStringLiteral("xyz tail"),
         kWrapWords,
         {forty, QStringLiteral("xyz tail")}},
        {"control characters", QStringLiteral("a\tb\nc"), kWrapCut, {QStringLiteral("a b c")}},
        {"counters look-alike",
         QStringLiteral("Счётчики: смена 1"),
         kWrapCut,
         {QStringLiteral(" Счётчики: смена 1")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FitToTape(c.text, c.wrap), c.lines);
    }
}

}  // namespace
}  // namespace qv
