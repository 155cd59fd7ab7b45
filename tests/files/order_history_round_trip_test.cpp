// The order history file: what a save writes comes back after a restart, field for field, with
// the fields the file does not carry fresh; the image is laid out as other writers of the format
// lay it out; small and empty histories survive too.
#include <gtest/gtest.h>

#include "files/binary_image.h"
#include "files/order_history.h"
#include "files/order_history_fixture.h"
#include "files/order_history_layout.h"
#include "model/record_operations.h"

namespace qv {
namespace {

using test::kHistoryNow;

// Wraps VisitHistoryEntryFields in a lambda so it can be passed as a value to StoredValues, which
// compares only the fields the file carries.
const auto kEntryFields = [](auto& r, auto&& v) { VisitHistoryEntryFields(r, v); };

// Adds nothing to the fixture; it only gives these tests a suite name of their own.
class OrderHistoryRoundTrip : public test::OrderHistoryFixture {};

TEST_F(OrderHistoryRoundTrip, EveryListComesBackFieldForField) {
    auto before = HistoryTerminal();
    test::FillHistory(before->cash);
    // The last line of the first entry gets a kitchen note longer than the file allows, to check
    // where it is cut.
    before->cash.CashHistoryList.front()->PLStol->back()->PrimK = test::OverlongKitchenNote();
    SaveHistory(*before);
    // The overlong note was cut in memory by the save, as the file keeps it.
    EXPECT_EQ(before->cash.CashHistoryList.front()->PLStol->back()->PrimK, QString(299, QLatin1Char('n')));

    auto after = HistoryTerminal();
    LoadHistory(*after);
    const CashState& b = before->cash;
    const CashState& a = after->cash;
    // Two entries: the paid order and the cash movement that FillHistory adds.
    ASSERT_EQ(a.CashHistoryList.size(), 2u);
    for (std::size_t k = 0; k < 2; ++k) {
        const AListKas& expected = *b.CashHistoryList[k];
        const AListKas& read = *a.CashHistoryList[k];
        EXPECT_EQ(test::StoredValues(read, kEntryFields), test::StoredValues(expected, kEntryFields));
        // ID, IDpr and Udal are not in the file, so they come back at their defaults, whatever the
        // saved entries held.
        EXPECT_EQ(read.ID, 0);
        EXPECT_TRUE(read.IDpr.isEmpty());
        EXPECT_EQ(read.Udal, 0);
        ASSERT_EQ(read.PLStol->size(), b.CashHistoryList[k]->PLStol->size());
        // The read entry owns a new line list; it must not share the list object with the saved
        // entry.
        EXPECT_NE(read.PLStol, b.CashHistoryList[k]->PLStol);
        for (std::size_t n = 0; n < read.PLStol->size(); ++n) {
            // Stored fields as saved, the base-language name in both name fields, the rest fresh.
            AListStolB expectedLine;
            // The expected line starts from InitOrderLine defaults, so every field the file does
            // not carry is checked as fresh. Only the stored fields are then copied over.
            InitOrderLine(expectedLine);
            const AListStolB& saved = *(*b.CashHistoryList[k]->PLStol)[n];
            expectedLine.ID = saved.ID;
            // Only the base-language name is stored, so after the load Naim holds Naim_nBl too.
            expectedLine.Naim = saved.Naim_nBl;
            expectedLine.Naim_nBl = saved.Naim_nBl;
            expectedLine.Kol = saved.Kol;
            expectedLine.Porc = saved.Porc;
            expectedLine.EdIzm = saved.EdIzm;
            expectedLine.Cena = saved.Cena;
            expectedLine.Otvets = saved.Otvets;
            expectedLine.OtvKuh = saved.OtvKuh;
            expectedLine.Modif = saved.Modif;
            expectedLine.PrimK = saved.PrimK;
            expectedLine.NotSkid = saved.NotSkid;
            expectedLine.PostSkid = saved.PostSkid;
            expectedLine.CenaKalk = saved.CenaKalk;
            EXPECT_EQ(*(*read.PLStol)[n], expectedLine) << "line " << n;
        }
    }
    EXPECT_EQ(a.CashHistoryList[0]->PLStol->back()->Naim, QStringLiteral("Морс 2"));
    // 299 characters survive: the cut made at save is what comes back.
    EXPECT_EQ(a.CashHistoryList[0]->PLStol->back()->PrimK.size(), 299);
    EXPECT_EQ(a.CashHistoryList[1]->NStol, -1);

    ASSERT_EQ(a.RemovedDishList.size(), 1u);
    EXPECT_EQ(*a.RemovedDishList[0], *b.RemovedDishList[0]);
    ASSERT_EQ(a.CashDayList.size(), 1u);
    // A closed day's ID is not stored, so it is zeroed before the compare. All other fields must
    // match exactly.
    AListZDen expectedDay = *b.CashDayList[0];
    expectedDay.ID = 0;
    EXPECT_EQ(*a.CashDayList[0], expectedDay);
    ASSERT_EQ(a.TimeSheetList.size(), 1u);
    EXPECT_EQ(*a.TimeSheetList[0], *b.TimeSheetList[0]);
    ASSERT_EQ(a.ReturnList.size(), 1u);
    EXPECT_EQ(*a.ReturnList[0], *b.ReturnList[0]);
}

TEST_F(OrderHistoryRoundTrip, LoadingReplacesTheListsAndLeavesDeliveriesAlone) {
    auto before = HistoryTerminal();
    test::FillHistory(before->cash);
    SaveHistory(*before);

    auto after = HistoryTerminal();
    // The receiving terminal is filled too. A load that appended instead of replacing would then
    // double the counts below.
    test::FillHistory(after->cash);
    auto delivery = std::make_unique<AListDost>();
    delivery->ID = 9;
    // A delivery is not part of the history file, so a load must leave it in place.
    after->customers.DeliveryList.push_back(std::move(delivery));
    LoadHistory(*after);
    // A second load (as after the full cash report) gives the same lists, nothing twice.
    LoadHistory(*after);
    // Six is the record count of one FillHistory: one more load on top of the saved lists would
    // give more.
    EXPECT_EQ(test::HistoryRecordCount(after->cash), 6);
    EXPECT_EQ(after->customers.DeliveryList.size(), 1u);
}

TEST_F(OrderHistoryRoundTrip, EmptyListsGiveAFileThatReadsBackEmpty) {
    auto before = HistoryTerminal();
    SaveHistory(*before);
    // 33 bytes: 8 for the version, six 4-byte counts, and one end-mark byte. sizeOf below
    // subtracts this same amount.
    EXPECT_EQ(HistoryImage().size(), 33) << "version, six counts and the end mark";

    auto after = HistoryTerminal();
    test::FillHistory(after->cash);
    LoadHistory(*after);
    // Loading an empty file empties lists that held records, rather than leaving them as they
    // were.
    EXPECT_EQ(test::HistoryRecordCount(after->cash), 0);
}

TEST_F(OrderHistoryRoundTrip, SmallHistoryThatDoesNotPackSurvivesARestart) {
    auto before = HistoryTerminal();
    // Times with every bit of their fraction in use leave the codec nothing to pack.
    before->cash.TimeSheetList.push_back(test::DistinctTimeSheetRecord(kHistoryNow - 0.987654321));
    before->cash.TimeSheetList.back()->Naim_OB.clear();
    // Checks the precondition first. If the codec ever packs this image, the test no longer covers
    // the path it is meant for.
    ASSERT_FALSE(LzssCompress(BuildOrderHistoryImage(before->cash), kLzssFileLevel).ok())
        << "the case needs an image the codec declines";
    SaveHistory(*before);
    const QByteArray file = ReadFile(HistoryPath());
    // A failed compression must not make the save fail or grow the file much.
    EXPECT_LT(file.size(), 100);
    // The saved bytes still decode to the exact image. The save therefore wrote a stream the codec
    // reads even though compression declined.
    EXPECT_EQ(LzssDecompress(file).data, BuildOrderHistoryImage(before->cash)) << "a stream any reader takes";

    auto after = HistoryTerminal();
    LoadHistory(*after);
    ASSERT_EQ(after->cash.TimeSheetList.size(), 1u);
    EXPECT_EQ(*after->cash.TimeSheetList[0], *before->cash.TimeSheetList[0]);
}

TEST_F(OrderHistoryRoundTrip, ImageIsLaidOutAsTheFormatSays) {
    CashState cash;
    cash.ReturnList.push_back(test::DistinctReturn(kHistoryNow));
    // Only one return record is present, so every byte after the six counts belongs to it.
    const QByteArray image = BuildOrderHistoryImage(cash);
    // Length mark, version text, history count, reserved word, three empty counts, one return.
    BinaryImageReader reader(image);
    // The first byte is 7, the same value the end mark is checked against at the close.
    EXPECT_EQ(reader.ReadB(), 7);
    EXPECT_EQ(reader.ReadShortText(), QByteArray("2.09zs"));
    EXPECT_EQ(reader.ReadI(), 0);
    EXPECT_EQ(reader.ReadI(), 0);
    EXPECT_EQ(reader.ReadI(), 0);
    EXPECT_EQ(reader.ReadI(), 0);
    EXPECT_EQ(reader.ReadI(), 0);
    // The sixth count is the return list: the first five are the history count, the reserved word
    // and three empty lists.
    EXPECT_EQ(reader.ReadI(), 1);
    // A text field read with its limit of 49, followed by the return's time, whole number and
    // three more values from DistinctReturn.
    EXPECT_EQ(reader.ReadS(49), QStringLiteral("В-0017"));
    // The time comes back exactly equal, so reals are stored without loss.
    EXPECT_EQ(reader.ReadR(), kHistoryNow);
    EXPECT_EQ(reader.ReadI(), 104);
    EXPECT_EQ(reader.ReadR(), 2);
    EXPECT_EQ(reader.ReadR(), 95.5);
    EXPECT_EQ(reader.ReadI(), 1);
    // The end mark must follow the last field directly. Any extra or missing byte in the record
    // would make this read fail.
    reader.ReadEndMark(7);
}

// The largest record of each kind, every string at its limit, takes what the format allows.
TEST_F(OrderHistoryRoundTrip, LargestRecordsTakeTheSizesOfTheFormat) {
    // Visits every stored field of a record and sets each QString field to its limit in 'x'. The
    // if constexpr leaves numbers and other types at their defaults.
    const auto fillStrings = [](auto& record, auto visit) {
        visit(record, [](const StoredField& field, auto& value) {
            if constexpr (std::is_same_v<std::remove_cvref_t<decltype(value)>, QString>) {
                value = QString(field.limit, QLatin1Char('x'));
            }
        });
    };
    // The 33 bytes of an empty image are taken off, leaving only the bytes of the records added.
    const auto sizeOf = [](const CashState& cash) { return BuildOrderHistoryImage(cash).size() - 33; };
    const auto records = [](auto& r, auto&& v) { VisitHistoryRecordFields(r, v); };

    CashState entry;
    entry.CashHistoryList.push_back(std::make_unique<AListKas>());
    // The entry is filled through the entry visitor and its line through the line visitor, so the
    // two sizes can be given apart in the sum.
    fillStrings(*entry.CashHistoryList[0], [](auto& r, auto&& v) { VisitHistoryEntryFields(r, v); });
    entry.CashHistoryList[0]->PLStol->push_back(std::make_unique<AListStolB>());
    fillStrings(*entry.CashHistoryList[0]->PLStol->back(),
                [](auto& r, auto&& v) { VisitHistoryLineFields(r, v); });
    EXPECT_EQ(sizeOf(entry), 811 + 2555) << "an entry with its line count, and one line";

    CashState lists;
    lists.RemovedDishList.push_back(std::make_unique<AListUdalBl>());
    fillStrings(*lists.RemovedDishList[0], records);
    EXPECT_EQ(sizeOf(lists), 2423);
    // Each list is cleared before the next one is filled, so each size measures one record alone.
    lists.RemovedDishList.clear();
    lists.CashDayList.push_back(std::make_unique<AListZDen>());
    // Before filling, the strings are empty: this gives the size of the record without its text.
    EXPECT_EQ(sizeOf(lists), 149 + 2) << "the fixed part of a closed day and an empty name";
    fillStrings(*lists.CashDayList[0], records);
    EXPECT_EQ(sizeOf(lists), 747);
    lists.CashDayList.clear();
    lists.TimeSheetList.push_back(std::make_unique<AListTabelVrem>());
    fillStrings(*lists.TimeSheetList[0], records);
    EXPECT_EQ(sizeOf(lists), 634);
    lists.TimeSheetList.clear();
    lists.ReturnList.push_back(std::make_unique<AListVozvBl>());
    fillStrings(*lists.ReturnList[0], records);
    EXPECT_EQ(sizeOf(lists), 230);
}

// The snapshots a payment takes carry only what changed; put together on the writer's side they
// still give the whole image, also when several wait to be put together at once.
TEST_F(OrderHistoryRoundTrip, SnapshotsOfAChangingHistoryEqualTheWholeImage) {
    CashState cash;
    OrderHistorySnapshots snapshots;
    OrderHistoryImageAssembly assembly;
    // The same assembly receives each delta in turn, so every step checks the last delta on top of
    // all the earlier ones.
    const auto expectWhole = [&](const char* step) {
        assembly.Apply(snapshots.Take(cash));
        EXPECT_EQ(assembly.Image(), BuildOrderHistoryImage(cash)) << step;
    };
    expectWhole("empty");
    test::FillHistory(cash);
    cash.CashHistoryList.front()->PLStol->back()->PrimK = test::OverlongKitchenNote();
    expectWhole("filled, with a note to cut");
    // Taking a snapshot cuts the overlong note in memory, just as a save does.
    EXPECT_EQ(cash.CashHistoryList.front()->PLStol->back()->PrimK.size(), 299);
    cash.CashHistoryList.push_back(test::DistinctHistoryEntry(7, kHistoryNow));
    expectWhole("a payment added");
    cash.TimeSheetList.front()->DatRegU = kHistoryNow;
    // A record changed in place, with no list growing or shrinking, must still reach the image.
    expectWhole("a departure registered in place");
    cash.CashHistoryList.erase(cash.CashHistoryList.begin());
    expectWhole("the first entry gone");
    cash.CashHistoryList.clear();
    cash.CashHistoryList.push_back(test::DistinctHistoryEntry(8, kHistoryNow));
    expectWhole("cleared and paid again");
    // A null slot in the list is written the same way by a snapshot and by a whole image.
    cash.CashHistoryList.push_back(nullptr);
    cash.CashHistoryList.push_back(test::CashMovement(kHistoryNow, -500));
    expectWhole("an empty slot and a withdrawal");

    // Two payments and a cleared start taken before the writer gets to them.
    OrderHistoryDelta first = snapshots.Take(cash);
    cash.CashHistoryList.erase(cash.CashHistoryList.begin());
    cash.CashHistoryList.push_back(test::DistinctHistoryEntry(9, kHistoryNow));
    OrderHistoryDelta second = snapshots.Take(cash);
    // Removing the first entry shifts the rest, so both remaining entries appear again as added.
    EXPECT_EQ(second.addedOffsets.size(), 2u) << "the entries after the one gone are written again";
    // The deltas are applied in the order they were taken. The result must still equal one whole
    // image.
    assembly.Apply(std::move(first));
    assembly.Apply(std::move(second));
    EXPECT_EQ(assembly.Image(), BuildOrderHistoryImage(cash)) << "several snapshots at once";
}

TEST_F(OrderHistoryRoundTrip, SavingAppliesNoAgeing) {
    auto terminal = HistoryTerminal();
    // The entry is 400 days old, far beyond any days the history keeps.
    terminal->cash.CashHistoryList.push_back(test::DistinctHistoryEntry(1, kHistoryNow - 400));
    SaveHistory(*terminal);
    const OrderHistoryParse parse = ParseOrderHistoryImage(HistoryImage());
    ASSERT_EQ(parse.status, OrderHistoryImageStatus::Read);
    // The saved image still holds the old entry, so ageing belongs to the load alone.
    EXPECT_EQ(parse.contents->CashHistoryList.size(), 1u) << "old entries leave only when the file is read";
}

}  // namespace
}  // namespace qv
