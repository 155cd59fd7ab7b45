// The working state as start-up builds it and the operations that reach and clear its lists.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <memory>

#include "model/clock.h"
#include "model/record_operations.h"
#include "model/terminal.h"
#include "support/scripted_prompts.h"

namespace qv {
namespace {

// Builds a heap-owned dish with only its ID and name set; the catalogue holds dishes through
// unique_ptr.
std::unique_ptr<AListBl> Dish(Integer id, const QString& name) {
    auto dish = std::make_unique<AListBl>();
    dish->ID = id;
    dish->Naim_Bl = name;
    return dish;
}

// Builds a dish type with just an ID; its Bludi list starts empty.
std::unique_ptr<AListTip> DishType(Integer id) {
    auto type = std::make_unique<AListTip>();
    type->ID = id;
    return type;
}

// A fresh Terminal builds 301 tables, indices 0 to 300, and gives each ten checks. Every check is
// marked ZapBD, has one customer and no lines, and every table starts 50 by 50 at the origin.
TEST(TerminalTest, StartsWithEveryTableAndCheckFresh) {
    Terminal terminal;
    ASSERT_EQ(terminal.hall.TableList.size(), 301u);
    for (const auto& table : terminal.hall.TableList) {
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(table->PozZak, 0);
        EXPECT_EQ(table->ID_Bron, 0);
        EXPECT_TRUE(table->NameStol.isEmpty());
        EXPECT_EQ(table->Left, 0);
        EXPECT_EQ(table->Top, 0);
        EXPECT_EQ(table->Width, 50);
        EXPECT_EQ(table->Height, 50);
        EXPECT_EQ(table->Color, 0);
        EXPECT_EQ(table->ID_OB, 0);
        ASSERT_EQ(table->PLStol.size(), 10u);
        for (const auto& order : table->PLStol) {
            ASSERT_NE(order, nullptr);
            EXPECT_TRUE(order->ZapBD);
            EXPECT_EQ(order->Klient, 1);
            EXPECT_EQ(order->ID_OB, 0);
            EXPECT_TRUE(order->PLStol.empty());
        }
    }
    // Each check is its own record.
    EXPECT_NE(terminal.hall.TableList[0]->PLStol[0].get(), terminal.hall.TableList[0]->PLStol[1].get());

    // The twelve hot-key slots each hold a default-constructed line.
    ASSERT_EQ(terminal.hall.HotKeyDishes.size(), 12u);
    for (const auto& slot : terminal.hall.HotKeyDishes) {
        EXPECT_EQ(*slot, AListStolB{});
    }
    EXPECT_EQ(terminal.kitchen.PanelColourPool.size(), 39u);
    EXPECT_EQ(terminal.run.CurrentMode, -1);
    EXPECT_EQ(terminal.hall.CurrentTableIndex, 0);
    EXPECT_EQ(terminal.hall.CurrentCheckIndex, 0);
    EXPECT_TRUE(terminal.run.StartupFlag);
    EXPECT_FALSE(terminal.run.ClosingFlag);
    EXPECT_FALSE(terminal.run.DataChanged);
    EXPECT_TRUE(terminal.catalogue.DishTypeList.empty());
    EXPECT_TRUE(terminal.cash.CashList.empty());
}

// GetOrder returns an OrderRef with four pointers: the table, its check list, the check and that
// check's line list. Table 300 with checks 0 to 9 are the last valid indices.
TEST(TerminalTest, GetOrderReachesEveryCheckOfTheLastTable) {
    Terminal terminal;
    for (int check = 0; check < 10; ++check) {
        const OrderRef ref = GetOrder(terminal, 300, check);
        ASSERT_TRUE(ref) << check;
        EXPECT_EQ(ref.table, terminal.hall.TableList[300].get());
        EXPECT_EQ(ref.checks, &terminal.hall.TableList[300]->PLStol);
        EXPECT_EQ(ref.order, terminal.hall.TableList[300]->PLStol[check].get());
        EXPECT_EQ(ref.lines, &ref.order->PLStol);
    }
}

// Any index below zero or past the lists, whether 301 tables, 10 checks or a far larger number,
// yields an OrderRef that tests false with all four pointers null.
TEST(TerminalTest, GetOrderOutsideTheListsYieldsNothing) {
    Terminal terminal;
    const struct {
        int table;
        int check;
    } outside[] = {{-1, 0}, {301, 0}, {0, -1}, {0, 10}, {300, 10}, {-1, -1}, {1000000, 5}};
    for (const auto& index : outside) {
        const OrderRef ref = GetOrder(terminal, index.table, index.check);
        EXPECT_FALSE(ref) << index.table << "." << index.check;
        EXPECT_EQ(ref.table, nullptr);
        EXPECT_EQ(ref.checks, nullptr);
        EXPECT_EQ(ref.order, nullptr);
        EXPECT_EQ(ref.lines, nullptr);
    }
}

// FindDish walks the types in list order and each type's dishes in order, and returns the first
// dish with the ID. Later duplicates, whether in the same type or a later one, are never reached,
// and an absent ID gives null.
TEST(TerminalTest, FindDishTakesTheEarlierTypeThenTheEarlierDish) {
    Terminal terminal;
    terminal.catalogue.DishTypeList.push_back(DishType(1));
    terminal.catalogue.DishTypeList.push_back(DishType(2));
    terminal.catalogue.DishTypeList[0]->Bludi.push_back(Dish(10, "first type, only"));
    terminal.catalogue.DishTypeList[0]->Bludi.push_back(Dish(20, "first type, first"));
    terminal.catalogue.DishTypeList[0]->Bludi.push_back(Dish(20, "first type, second"));
    terminal.catalogue.DishTypeList[1]->Bludi.push_back(Dish(30, "second type"));
    terminal.catalogue.DishTypeList[1]->Bludi.push_back(Dish(20, "second type, duplicate"));

    const AListBl* dish = FindDish(terminal, 20);
    ASSERT_NE(dish, nullptr);
    EXPECT_EQ(dish->Naim_Bl, "first type, first");
    ASSERT_NE(FindDish(terminal, 30), nullptr);
    EXPECT_EQ(FindDish(terminal, 30)->Naim_Bl, "second type");
    EXPECT_EQ(FindDish(terminal, 99), nullptr);

    // The const overload returns the same pointer as the non-const one.
    const Terminal& readOnly = terminal;
    EXPECT_EQ(FindDish(readOnly, 20), dish);

    // A dish moved into an earlier type is found there.
    terminal.catalogue.DishTypeList.insert(terminal.catalogue.DishTypeList.begin(), DishType(3));
    terminal.catalogue.DishTypeList[0]->Bludi.push_back(Dish(20, "new first type"));
    EXPECT_EQ(FindDish(terminal, 20)->Naim_Bl, "new first type");
}

// FinishListsAfterLoad brings loaded lists back to their fixed shapes. Hot keys are padded or cut
// to twelve and each table's checks are padded to ten. PozZak becomes the index of the first check
// that has lines: 3 for table 7, which has lines in checks 3 and 6. A table without lines keeps
// its PozZak.
TEST(TerminalTest, FinishAfterLoadShowsTheFirstCheckWithLinesAndRestoresTheSlots) {
    Terminal terminal;
    // Cutting the slots to five leaves the call to recreate slots 5 to 11 as default lines while
    // keeping slot 2.
    terminal.hall.HotKeyDishes.resize(5);
    terminal.hall.HotKeyDishes[2]->ID = 44;
    terminal.hall.TableList[7]->PLStol[3]->PLStol.push_back(std::make_unique<AListStolB>());
    terminal.hall.TableList[7]->PLStol[6]->PLStol.push_back(std::make_unique<AListStolB>());
    terminal.hall.TableList[300]->PLStol[9]->PLStol.push_back(std::make_unique<AListStolB>());
    terminal.hall.TableList[8]->PozZak = 4;  // no lines: stays as it is
    // Table 9 is cut to four checks, and the padding must keep check 1 and its NChek while adding
    // fresh checks up to ten.
    terminal.hall.TableList[9]->PLStol.resize(4);
    terminal.hall.TableList[9]->PLStol[1]->NChek = 15;

    FinishListsAfterLoad(terminal);

    ASSERT_EQ(terminal.hall.HotKeyDishes.size(), 12u);
    EXPECT_EQ(terminal.hall.HotKeyDishes[2]->ID, 44);
    EXPECT_EQ(*terminal.hall.HotKeyDishes[11], AListStolB{});
    EXPECT_EQ(terminal.hall.TableList[7]->PozZak, 3);
    EXPECT_EQ(terminal.hall.TableList[300]->PozZak, 9);
    EXPECT_EQ(terminal.hall.TableList[0]->PozZak, 0);
    EXPECT_EQ(terminal.hall.TableList[8]->PozZak, 4);
    ASSERT_EQ(terminal.hall.TableList[9]->PLStol.size(), 10u);
    EXPECT_EQ(terminal.hall.TableList[9]->PLStol[1]->NChek, 15);
    EXPECT_TRUE(terminal.hall.TableList[9]->PLStol[9]->ZapBD);

    // A file holding more slots than there are keys keeps the first twelve.
    for (int i = 0; i < 3; ++i) {
        terminal.hall.HotKeyDishes.push_back(std::make_unique<AListStolB>());
    }
    FinishListsAfterLoad(terminal);
    EXPECT_EQ(terminal.hall.HotKeyDishes.size(), 12u);
    EXPECT_EQ(terminal.hall.HotKeyDishes[2]->ID, 44);
}

// Builds a cash entry with one line. PLStol is reached through -> and has a use_count, so it is a
// shared list that copies of the entry can share.
std::unique_ptr<AListKas> CashEntry(Integer id, Integer delivery) {
    auto entry = std::make_unique<AListKas>();
    entry->ID = id;
    entry->ID_Dost = delivery;
    entry->PLStol->push_back(std::make_unique<AListStolB>());
    return entry;
}

// Builds a delivery whose note tells the entries apart in the result.
std::unique_ptr<AListDost> Delivery(Integer id, const QString& note) {
    auto delivery = std::make_unique<AListDost>();
    delivery->ID = id;
    delivery->Prim = note;
    return delivery;
}

// Clearing the history empties it and, for each entry with a non-zero ID_Dost, removes the first
// delivery with that ID. Traced: entry 1 removes "first 5" and leaves "second 5". Entry 2 has
// ID_Dost 0, so even the delivery with ID 0 stays. Entry 3 removes "first 8", and entry 4's 42
// matches nothing.
TEST(ClearListsTest, HistoryTakesTheFirstDeliveryOfEachEntryWithIt) {
    Terminal terminal;
    terminal.customers.DeliveryList.push_back(Delivery(0, "damaged id 0"));
    terminal.customers.DeliveryList.push_back(Delivery(5, "first 5"));
    terminal.customers.DeliveryList.push_back(Delivery(6, "open order"));
    terminal.customers.DeliveryList.push_back(Delivery(5, "second 5"));
    terminal.customers.DeliveryList.push_back(Delivery(8, "first 8"));

    terminal.cash.CashHistoryList.push_back(CashEntry(1, 5));
    terminal.cash.CashHistoryList.push_back(CashEntry(2, 0));  // no delivery
    terminal.cash.CashHistoryList.push_back(CashEntry(3, 8));
    terminal.cash.CashHistoryList.push_back(CashEntry(4, 42));  // delivery already gone

    ClearHistoryList(terminal, terminal.cash.CashHistoryList);

    EXPECT_TRUE(terminal.cash.CashHistoryList.empty());
    QStringList left;
    for (const auto& delivery : terminal.customers.DeliveryList) {
        left << delivery->Prim;
    }
    EXPECT_EQ(left, QStringList({"damaged id 0", "open order", "second 5"}));
}

// CopyCashEntry makes the history entry share the drawer entry's line list. ClearCashList empties
// the drawer without clearing those lines, so the history keeps its one line and is left the only
// owner.
TEST(ClearListsTest, CashDrawerClearLeavesSharedLinesWithTheHistory) {
    Terminal terminal;
    terminal.cash.CashList.push_back(CashEntry(1, 0));
    terminal.cash.CashList.push_back(CashEntry(2, 0));
    auto history = std::make_unique<AListKas>();
    CopyCashEntry(*history, *terminal.cash.CashList[0]);
    terminal.cash.CashHistoryList.push_back(std::move(history));

    ClearCashList(terminal);

    EXPECT_TRUE(terminal.cash.CashList.empty());
    ASSERT_EQ(terminal.cash.CashHistoryList[0]->PLStol->size(), 1u);
    EXPECT_EQ(terminal.cash.CashHistoryList[0]->PLStol.use_count(), 1);
}

// ClearKitchenOrders empties KitchenOrderList and emits kitchenOrdersCleared once per call, even
// when the list is already empty.
TEST(ClearListsTest, KitchenClearEmptiesTheListAndTellsTheScreen) {
    Terminal terminal;
    for (int i = 0; i < 3; ++i) {
        auto order = std::make_unique<AListKuhn>();
        order->Stol = i;
        order->PLBlud.push_back(std::make_unique<AListStolB>());
        terminal.kitchen.KitchenOrderList.push_back(std::move(order));
    }
    // The spy counts each emission of kitchenOrdersCleared from the terminal's notifications
    // object.
    QSignalSpy cleared(&terminal.notifications, &TerminalNotifications::kitchenOrdersCleared);

    ClearKitchenOrders(terminal);
    EXPECT_TRUE(terminal.kitchen.KitchenOrderList.empty());
    EXPECT_EQ(cleared.count(), 1);

    // Clearing an empty list is harmless and still hides the panels.
    ClearKitchenOrders(terminal);
    EXPECT_EQ(cleared.count(), 2);
}

// The next local dish ID is the largest dish ID plus three. An empty catalogue counts as 0, giving
// 3, and a dish with ID 0 leaves the largest at 40, giving 43.
TEST(LocalDishIdTest, StartsThreeAboveTheLargestDishId) {
    Terminal terminal;
    EXPECT_EQ(NextLocalDishIdFromCatalogue(terminal), 3);
    terminal.catalogue.DishTypeList.push_back(DishType(1));
    terminal.catalogue.DishTypeList.push_back(DishType(2));
    terminal.catalogue.DishTypeList[0]->Bludi.push_back(Dish(12, "a"));
    terminal.catalogue.DishTypeList[1]->Bludi.push_back(Dish(40, "b"));
    terminal.catalogue.DishTypeList[1]->Bludi.push_back(Dish(0, "created locally, no id yet"));
    EXPECT_EQ(NextLocalDishIdFromCatalogue(terminal), 43);
}

// FromFolder reduces a trailing slash, a doubled slash and a "." to the same folder, then derives
// the slash-ended form and both photo folders from it. The root stays "/" rather than gaining a
// second slash, so its photo folder is "/foto".
TEST(ProgramPathsTest, FoldersHangOffTheProgramFolder) {
    for (const QString& given :
         {QString("/srv/pos/terminal1"), QString("/srv/pos/terminal1/"), QString("/srv/pos//terminal1/./")}) {
        const ProgramPaths paths = ProgramPaths::FromFolder(given);
        EXPECT_EQ(paths.ProgramFolder, "/srv/pos/terminal1") << given.toStdString();
        EXPECT_EQ(paths.ProgramFolderSlash, "/srv/pos/terminal1/");
        EXPECT_EQ(paths.PhotoFolder, "/srv/pos/terminal1/foto");
        EXPECT_EQ(paths.PhotoLogFolder, "/srv/pos/terminal1/fotolog");
    }
    const ProgramPaths root = ProgramPaths::FromFolder("/");
    EXPECT_EQ(root.ProgramFolderSlash, "/");
    EXPECT_EQ(root.PhotoFolder, "/foto");
}

// SetClock takes ownership of a new time source, and nullptr brings back the local clock.
// SetPrompts takes a pointer it does not own, and nullptr brings back the default prompts, which
// answer no to everything.
TEST(TerminalTest, ClockAndPromptsCanBeReplacedAndRestored) {
    Terminal terminal;
    auto fixed = std::make_unique<FixedClock>(45000.5);
    // The raw pointer is kept before ownership moves into the terminal, so the clock can still be
    // advanced: 45000.5 plus 0.25 of a day gives 45000.75.
    FixedClock* const clock = fixed.get();
    terminal.SetClock(std::move(fixed));
    EXPECT_EQ(CurrentTime(terminal), 45000.5);
    clock->Advance(0.25);
    EXPECT_EQ(CurrentTime(terminal), 45000.75);

    terminal.SetClock(nullptr);
    // Only a lower bound is checked, because the local clock's value differs on each run.
    EXPECT_GT(CurrentTime(terminal), 40000.0);  // the local clock again

    test::ScriptedPrompts scripted;
    scripted.yesNoAnswers = {true};
    terminal.SetPrompts(&scripted);
    EXPECT_TRUE(terminal.prompts().AskYesNo("?"));
    terminal.SetPrompts(nullptr);
    // The default answers every question negatively.
    EXPECT_FALSE(terminal.prompts().AskYesNo("?"));
    EXPECT_FALSE(terminal.prompts().AskPassword("code").has_value());
    EXPECT_FALSE(terminal.prompts().ChooseFromList("pick", {"a", "b"}, 0).has_value());
    // The one scripted yes was used by the one question asked while the scripted prompts were
    // attached.
    EXPECT_TRUE(scripted.AllAnswersUsed());
}

}  // namespace
}  // namespace qv
