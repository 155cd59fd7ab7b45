// Reading the order history: old entries age out at their exact limits, a file of another version
// or a damaged one leaves empty lists (a damaged one set aside and reported), and only file mode
// with the history on reads or writes anything.
#include <gtest/gtest.h>

#include <QDir>
#include <functional>

#include "files/binary_image.h"
#include "files/order_history.h"
#include "files/order_history_fixture.h"
#include "i18n/message_lines.h"
#include "model/settings.h"
#include "support/captured_warnings.h"

namespace qv {
namespace {

using test::kHistoryNow;

// TDateTime counts days, so one second is 1/86400 of a day.
constexpr TDateTime kSecond = 1.0 / 86400;

struct AgeingCase {
    const char* what;
    // Records, once saved and loaded, survive only at or after their limit.
    std::function<void(CashState&, TDateTime)> add;  // one record, its time at the given day number
    TDateTime recordTime;
    bool kept;
};

// D = 20 days, time sheet 7 days; now is 2024-07-27 12:00 (45500.5).
const AgeingCase kAgeingCases[] = {
    {"entry paid exactly 20 days ago",
     [](CashState& c, TDateTime t) { c.CashHistoryList.push_back(test::DistinctHistoryEntry(1, t)); },
     kHistoryNow - 20, true},
    {"entry paid a second earlier",
     [](CashState& c, TDateTime t) { c.CashHistoryList.push_back(test::DistinctHistoryEntry(1, t)); },
     kHistoryNow - 20 - kSecond, false},
    {"dish removed exactly 20 days ago",
     [](CashState& c, TDateTime t) { c.RemovedDishList.push_back(test::DistinctRemovedDish(t)); },
     kHistoryNow - 20, true},
    {"dish removed a second earlier",
     [](CashState& c, TDateTime t) { c.RemovedDishList.push_back(test::DistinctRemovedDish(t)); },
     kHistoryNow - 20 - kSecond, false},
    // The cash date began at 00:00 of 2024-07-07, 20.5 days ago, although the day closed at 23:31.
    {"cash day dated 20 days back, closed late that evening",
     [](CashState& c, TDateTime t) {
         // Truncates to the day number. The record's close time is date + 0.98, yet 45480 is 20.5
         // days before now, so the case expects it dropped: the cash date, not the close, decides.
         c.CashDayList.push_back(test::DistinctCashDay(static_cast<Integer>(t)));
     },
     45480, false},
    {"cash day dated 19 days back",
     [](CashState& c, TDateTime t) {
         // 45481 is 19.5 days back, inside the 20-day limit.
         c.CashDayList.push_back(test::DistinctCashDay(static_cast<Integer>(t)));
     },
     45481, true},
    {"time-sheet arrival registered exactly 7 days ago",
     [](CashState& c, TDateTime t) { c.TimeSheetList.push_back(test::DistinctTimeSheetRecord(t)); },
     kHistoryNow - 7, true},
    {"time-sheet arrival registered a second earlier",
     [](CashState& c, TDateTime t) { c.TimeSheetList.push_back(test::DistinctTimeSheetRecord(t)); },
     kHistoryNow - 7 - kSecond, false},
    {"return dated exactly 20 days ago",
     [](CashState& c, TDateTime t) { c.ReturnList.push_back(test::DistinctReturn(t)); }, kHistoryNow - 20,
     true},
    {"return dated a second earlier",
     [](CashState& c, TDateTime t) { c.ReturnList.push_back(test::DistinctReturn(t)); },
     kHistoryNow - 20 - kSecond, false},
};

class OrderHistoryLoad : public test::OrderHistoryFixture {
  protected:
    // Loading ages records with the loading terminal's settings, so the saving and loading
    // terminals both get 20 days for the history and 7 days for the time sheet.
    std::unique_ptr<Terminal> AgeingTerminal() {
        auto terminal = HistoryTerminal();
        terminal->settings.SpinEdit_IstorZakz = 20;
        terminal->settings.Spin_TabelVremI = 7;
        return terminal;
    }

    // The history file holds `image`, packed.
    void WriteHistoryImage(const QByteArray& image) {
        // The image is packed whole, so only its content can be at fault, not the stream.
        WriteFile(HistoryPath(), LzssCompress(image, kLzssFileLevel).stream);
    }

    QStringList SetAsideCopies() const {
        // Copies of a damaged file are named by this pattern; counting them tells whether a load
        // set one aside.
        return QDir(Folder()).entryList({QStringLiteral("Istr.qv9.damaged-*")}, QDir::Files);
    }
};

TEST_F(OrderHistoryLoad, EntriesAgeOutPastTheirLimitAndStayAtIt) {
    for (const AgeingCase& c : kAgeingCases) {
        SCOPED_TRACE(c.what);
        auto before = AgeingTerminal();
        // FillHistory's six records lie at most 4 days back, inside both limits, so only the
        // record under test can be dropped.
        test::FillHistory(before->cash);  // recent records around the one under test
        c.add(before->cash, c.recordTime);
        SaveHistory(*before);

        auto after = AgeingTerminal();
        const OrderHistoryLoadResult loaded = LoadOrderHistory(*after);
        ASSERT_EQ(loaded.outcome, OrderHistoryLoadOutcome::Loaded);
        // Seven records are saved; six or seven come back depending on the case.
        const int expected = test::HistoryRecordCount(before->cash) - (c.kept ? 0 : 1);
        EXPECT_EQ(test::HistoryRecordCount(after->cash), expected);
        const HistoryAgeing& d = loaded.dropped;
        // Exactly one list's drop count is 1 when the record ages out, and all are 0 otherwise.
        EXPECT_EQ(d.entries + d.removedDishes + d.cashDays + d.timeSheet + d.returns, c.kept ? 0 : 1);
    }
}

TEST_F(OrderHistoryLoad, AgeingKeepsTheOrderOfWhatRemains) {
    CashState cash;
    // With a 20-day limit the entries at 30 and 25 days go and those at 3 and 1 stay, still in
    // their first order.
    for (const TDateTime paid : {kHistoryNow - 30, kHistoryNow - 3, kHistoryNow - 25, kHistoryNow - 1}) {
        // The truncated day number gives each entry a distinct n.
        cash.CashHistoryList.push_back(test::DistinctHistoryEntry(static_cast<int>(paid), paid));
    }
    Settings settings;
    settings.SpinEdit_IstorZakz = 20;
    // Ageing is called directly, with an explicit now and no file.
    EXPECT_EQ(DropAgedHistory(cash, settings, kHistoryNow).entries, 2);
    ASSERT_EQ(cash.CashHistoryList.size(), 2u);
    EXPECT_EQ(cash.CashHistoryList[0]->Dat, kHistoryNow - 3);
    EXPECT_EQ(cash.CashHistoryList[1]->Dat, kHistoryNow - 1);
}

TEST_F(OrderHistoryLoad, AnotherVersionLeavesTheListsEmptyAndSaysSo) {
    CashState cash;
    test::FillHistory(cash);
    QByteArray image = BuildOrderHistoryImage(cash);
    // Changing this byte makes the image declare the version "2.09zt", which the warning must
    // quote once.
    image[7] = 't';  // "2.09zt"
    WriteHistoryImage(image);

    auto terminal = HistoryTerminal();
    // Lists that were filled before the load come back empty, so another version clears them.
    test::FillHistory(terminal->cash);
    const test::CapturedWarnings warnings;
    EXPECT_EQ(LoadOrderHistory(*terminal).outcome, OrderHistoryLoadOutcome::OtherVersion);
    EXPECT_EQ(test::HistoryRecordCount(terminal->cash), 0);
    EXPECT_EQ(warnings.Count(QStringLiteral("2.09zt")), 1);
    // Unlike a damaged file, a file of another version is not copied aside.
    EXPECT_TRUE(SetAsideCopies().isEmpty()) << "the next save replaces it";
}

struct DamageCase {
    const char* what;
    // Gets the saved file and the unpacked image, and returns the bytes to write in place of the
    // file.
    std::function<QByteArray(const QByteArray& file, const QByteArray& image)> damage;
};

const DamageCase kDamageCases[] = {
    {"cut in half", [](const QByteArray& file, const QByteArray&) { return file.left(file.size() / 2); }},
    {"not a stream", [](const QByteArray&, const QByteArray&) { return QByteArray(200, 'z'); }},
    {"a count the bytes cannot hold",
     [](const QByteArray&, const QByteArray& image) {
         QByteArray bad = image;
         // The repacked stream unpacks cleanly, but the count then claims more records than the
         // bytes hold.
         bad[8] = '\x7f';  // the history count's low byte
         return LzssCompress(bad, kLzssFileLevel).stream;
     }},
    {"no end mark",
     [](const QByteArray&, const QByteArray& image) {
         // A whole, valid stream whose image lacks its last byte.
         return LzssCompress(image.left(image.size() - 1), kLzssFileLevel).stream;
     }},
};

TEST_F(OrderHistoryLoad, DamagedFileIsSetAsideWholeAndTheHistoryStartsEmpty) {
    for (const DamageCase& c : kDamageCases) {
        SCOPED_TRACE(c.what);
        // Clears copies left by earlier cases so that exactly one copy is counted for this one.
        for (const QString& copy : SetAsideCopies()) {
            QFile::remove(InFolder(copy));
        }
        auto before = HistoryTerminal();
        test::FillHistory(before->cash);
        SaveHistory(*before);
        const QByteArray damaged = c.damage(ReadFile(HistoryPath()), BuildOrderHistoryImage(before->cash));
        WriteFile(HistoryPath(), damaged);

        auto terminal = HistoryTerminal();
        const test::CapturedWarnings warnings;
        // The message count is read first so the check sees exactly one new message.
        const int shownBefore = MessagesShown(*terminal, kMsgHistoryDamaged);
        const OrderHistoryLoadResult loaded = LoadOrderHistory(*terminal);
        EXPECT_EQ(loaded.outcome, OrderHistoryLoadOutcome::Damaged);
        EXPECT_FALSE(loaded.error.isEmpty());
        EXPECT_EQ(test::HistoryRecordCount(terminal->cash), 0);
        EXPECT_EQ(warnings.Count(QStringLiteral("is damaged")), 1);
        EXPECT_EQ(MessagesShown(*terminal, kMsgHistoryDamaged), shownBefore + 1);
        ASSERT_EQ(SetAsideCopies().size(), 1);
        // The copy holds the damaged bytes unchanged, and the history file itself is gone.
        EXPECT_EQ(ReadFile(InFolder(SetAsideCopies().front())), damaged) << "nothing of it is lost";
        EXPECT_FALSE(QFile::exists(HistoryPath()));

        // The terminal goes on: what it records next is saved and read again.
        terminal->cash.ReturnList.push_back(test::DistinctReturn(kHistoryNow));
        // A set-aside file does not block the next save.
        SaveHistory(*terminal);
        auto next = HistoryTerminal();
        EXPECT_EQ(LoadOrderHistory(*next).outcome, OrderHistoryLoadOutcome::Loaded);
        EXPECT_EQ(next->cash.ReturnList.size(), 1u);
    }
}

TEST_F(OrderHistoryLoad, MissingOrEmptyFileLeavesTheListsAsTheyAre) {
    auto terminal = HistoryTerminal();
    test::FillHistory(terminal->cash);
    // A missing file and an empty one both count as no file.
    EXPECT_EQ(LoadOrderHistory(*terminal).outcome, OrderHistoryLoadOutcome::NoFile);
    WriteFile(HistoryPath(), QByteArray());
    EXPECT_EQ(LoadOrderHistory(*terminal).outcome, OrderHistoryLoadOutcome::NoFile);
    // Unlike another version, no file leaves FillHistory's six records in place.
    EXPECT_EQ(test::HistoryRecordCount(terminal->cash), 6);
}

struct KeptCase {
    const char* what;
    std::int32_t dataMode;
    bool historyOn;
    bool kept;
};

// Data mode 0 is file mode; only the first case keeps a history.
const KeptCase kKeptCases[] = {
    {"file mode, history on", 0, true, true},
    {"file mode, history off", 0, false, false},
    {"database mode, history on", kDatabaseMode, true, false},
};

TEST_F(OrderHistoryLoad, OnlyFileModeWithTheHistoryOnReadsOrWritesTheFile) {
    for (const KeptCase& c : kKeptCases) {
        SCOPED_TRACE(c.what);
        // Removes any file from an earlier case so the exists check reflects this save alone.
        QFile::remove(HistoryPath());
        auto terminal = NewTerminal();
        terminal->settings.DataMode = c.dataMode;
        terminal->settings.CheckBox_IstorZakz = c.historyOn;
        test::FillHistory(terminal->cash);
        SaveHistory(*terminal);
        EXPECT_EQ(QFile::exists(HistoryPath()), c.kept);

        // A file another run left is read only where the history is kept.
        auto writer = HistoryTerminal();
        writer->cash.ReturnList.push_back(test::DistinctReturn(kHistoryNow));
        SaveHistory(*writer);
        // Where the history is kept, the load replaces the six records with the writer's one
        // return; elsewhere the lists stay untouched.
        LoadHistory(*terminal);
        EXPECT_EQ(test::HistoryRecordCount(terminal->cash), c.kept ? 1 : 6);
    }
}

}  // namespace
}  // namespace qv
