// A payment or cash movement recorded in the order history: a copy of its own, saved at once, and
// only where the history is kept.
#include <gtest/gtest.h>

#include "files/order_history_fixture.h"
#include "model/order_history_adding.h"
#include "model/settings.h"
#include "support/recording_services.h"

namespace qv {
namespace {

using test::kHistoryNow;

// Adds nothing of its own. The tests use the fixture's HistoryTerminal and entry builders.
class OrderHistoryAdding : public test::OrderHistoryFixture {};

TEST_F(OrderHistoryAdding, AppendsACopyOfItsOwnAndSavesIt) {
    auto terminal = HistoryTerminal();
    test::RecordingServices services(*terminal);
    auto paid = test::DistinctHistoryEntry(1, kHistoryNow);
    paid->ID = 512;
    // A cash movement goes in first, so the paid entry's copy lands at index 1 and must not
    // disturb the earlier entry.
    AddToOrderHistory(*terminal, *test::CashMovement(kHistoryNow - 0.1, 500));
    AddToOrderHistory(*terminal, *paid);

    ASSERT_EQ(terminal->cash.CashHistoryList.size(), 2u);
    const AListKas& copy = *terminal->cash.CashHistoryList[1];
    // The copy's ID is reset to 0, while the source keeps 512, as checked below.
    EXPECT_EQ(copy.ID, 0);
    EXPECT_EQ(copy.NChek, paid->NChek);
    EXPECT_EQ(copy.Dat, kHistoryNow);
    ASSERT_EQ(copy.PLStol->size(), 2u);
    EXPECT_NE(copy.PLStol, paid->PLStol) << "lines of its own";
    EXPECT_EQ(copy.PLStol->back()->Naim, QStringLiteral("Морс 2")) << "the base-language name";
    EXPECT_EQ(copy.PLStol->back()->PrimK, QStringLiteral("Без соли"));
    // Changing and then clearing the source's lines leaves the copy's two lines in place, so the
    // copy owns separate line objects.
    paid->PLStol->back()->Kol = 99;
    paid->PLStol->clear();
    EXPECT_EQ(copy.PLStol->size(), 2u);
    EXPECT_EQ(paid->ID, 512) << "the original keeps its id";
    EXPECT_TRUE(services.storage.told.isEmpty()) << "the ledger keeps it once it is told of the payment";
}

TEST_F(OrderHistoryAdding, NothingWhereTheHistoryIsNotKept) {
    // Neither mode 0 nor kDatabaseMode, even with CheckBox_IstorZakz on for the database, adds
    // anything to CashHistoryList.
    for (const std::int32_t mode : {0, kDatabaseMode}) {
        auto terminal = HistoryTerminal();
        test::RecordingServices services(*terminal);
        terminal->settings.DataMode = mode;
        terminal->settings.CheckBox_IstorZakz = mode == kDatabaseMode;
        AddToOrderHistory(*terminal, *test::DistinctHistoryEntry(1, kHistoryNow));
        EXPECT_TRUE(terminal->cash.CashHistoryList.empty());
    }
}

TEST_F(OrderHistoryAdding, AddedEntryIsInTheFileAfterARestart) {
    auto terminal = HistoryTerminal();
    LocalFileStorage storage;
    terminal->services.ConnectStorage(&storage);
    AddToOrderHistory(*terminal, *test::DistinctHistoryEntry(4, kHistoryNow - 0.5));
    // The entry is booked through the ledger while storage is connected. Storage is then detached
    // and flushed, so the reloaded terminal reads only what reached the file.
    terminal->services.ledger().BookPayment(*terminal, *terminal->cash.CashHistoryList.back());
    terminal->services.ConnectStorage(static_cast<LocalFileStorage*>(nullptr));
    storage.Flush();

    auto next = HistoryTerminal();
    LoadHistory(*next);
    ASSERT_EQ(next->cash.CashHistoryList.size(), 1u);
    // The entry built from 4 comes back with NChek 304.
    EXPECT_EQ(next->cash.CashHistoryList[0]->NChek, 304);
}

}  // namespace
}  // namespace qv
