// Fresh lines and checks, the keep-waiter rule, filling and copying records, the stop list.
#include <gtest/gtest.h>

#include <memory>

#include "model/record_operations.h"
#include "model/records.h"
#include "model/settings.h"

namespace qv {
namespace {

// Every field gets a value that differs from a fresh line's: NotSkid is false here but true on a
// fresh line, and Kol 3 and Porc 250 stand against 1 and 100. Reset and copy checks therefore
// catch any field left untouched.
AListStolB DirtyLine() {
    AListStolB line;
    line.DAT_OTM = 45000.5;
    line.DAT_IZM = 45000.25;
    line.ID = 17;
    line.Naim = "Soup";
    line.Naim_nBl = "Soup base";
    line.Kol = 3;
    line.Porc = 250;
    line.EdIzm = "g";
    line.Cena = 12.5;
    line.Otvets = kResponsibleBarman;
    line.OtvKuh = 4;
    line.Prim = kNoteCookLater | kNoteTakeAway;
    line.Modif = "no salt";
    line.IDModif = 9;
    line.PrimK = "quick";
    line.BilPet = 2;
    line.GotBl = 1;
    line.NotSkid = false;
    line.PostSkid = 10;
    line.CenaKalk = 4.75;
    return line;
}

// Same idea for the order: ZapBD is false and Klient is 4, against a fresh order's true and 1, and
// one dirty line is added so clearing the list shows.
void MakeDirty(AListStol& order) {
    order.DAT_SOZD = 45000.1;
    order.DAT_IZM = 45000.2;
    order.ZapBD = false;
    order.IDZAK = 77;
    order.ID_OB = 5;
    order.Naim_OB = "Anna";
    order.Otvets = kResponsibleWaiter;
    order.BPChek = true;
    order.BPChekR = true;
    order.NChek = 123;
    order.Skidka = 15;
    order.Obsluz = 3.5;
    order.Avans = 100;
    order.Nalich = 50;
    order.Sdacha = 7;
    order.IzmObsl = true;
    order.Klient = 4;
    order.IDKL = 8;
    order.Kod = "0042";
    order.ID_Dost = 3;
    order.PLStol.push_back(std::make_unique<AListStolB>(DirtyLine()));
}

TEST(OrderLineTest, FreshLineHasQuantityOnePortionHundredAndNoDiscounts) {
    const AListStolB fresh;
    EXPECT_EQ(fresh.ID, 0);
    EXPECT_EQ(fresh.Kol, 1);
    EXPECT_EQ(fresh.Porc, 100);
    EXPECT_EQ(fresh.Cena, 0);
    EXPECT_TRUE(fresh.NotSkid);
    EXPECT_TRUE(fresh.Naim.isEmpty());

    AListStolB line = DirtyLine();
    InitOrderLine(line);
    // Relies on AListStolB's operator== comparing every field, so InitOrderLine must reproduce the
    // default-built line exactly.
    EXPECT_EQ(line, fresh);
}

TEST(OrderLineTest, FillFromDishTakesIdentityAndPricesButKeepsQuantityNotesAndMarks) {
    AListBl dish;
    dish.ID = 31;
    dish.Naim_Bl = "Tea (translated)";
    dish.Naim_nBl = "Tea";
    dish.Porciy = 200;
    dish.Naim_ED = "ml";
    dish.Cena = 2.5;
    dish.CenaKalk = 0.4;
    dish.Otvets = kResponsibleBarman;
    dish.OtvKuh = 6;
    dish.NotSkid = false;
    dish.PostSkid = 20;
    dish.Strih = "4600000000001";
    dish.KolSL = 9;

    AListStolB line = DirtyLine();
    const AListStolB before = line;
    // Only the dish-side fields move over: identity, names, portion, unit, both prices,
    // responsibility and discount flags. Quantity, notes, modifiers, dates and the BilPet and
    // GotBl marks keep the line's own values.
    FillLineFromDish(line, dish);

    EXPECT_EQ(line.ID, 31);
    EXPECT_EQ(line.Naim, "Tea (translated)");
    EXPECT_EQ(line.Naim_nBl, "Tea");
    EXPECT_EQ(line.Porc, 200);
    EXPECT_EQ(line.EdIzm, "ml");
    EXPECT_EQ(line.Cena, 2.5);
    EXPECT_EQ(line.CenaKalk, 0.4);
    EXPECT_EQ(line.Otvets, kResponsibleBarman);
    EXPECT_EQ(line.OtvKuh, 6);
    EXPECT_FALSE(line.NotSkid);
    EXPECT_EQ(line.PostSkid, 20);

    EXPECT_EQ(line.Kol, before.Kol);
    EXPECT_EQ(line.Prim, before.Prim);
    EXPECT_EQ(line.Modif, before.Modif);
    EXPECT_EQ(line.IDModif, before.IDModif);
    EXPECT_EQ(line.PrimK, before.PrimK);
    EXPECT_EQ(line.DAT_OTM, before.DAT_OTM);
    EXPECT_EQ(line.DAT_IZM, before.DAT_IZM);
    EXPECT_EQ(line.BilPet, before.BilPet);
    EXPECT_EQ(line.GotBl, before.GotBl);
}

TEST(OrderLineTest, CopiesTakeEveryField) {
    const AListStolB source = DirtyLine();
    AListStolB line;
    CopyOrderLine(line, source);
    EXPECT_EQ(line, source);

    AListBl dishSource;
    dishSource.ID = 4;
    dishSource.Naim_Bl = "Cake";
    dishSource.Foto = "cake.jpg";
    dishSource.ObzModif = true;
    dishSource.Beskon = true;
    dishSource.KolSL = -2;
    AListBl dish;
    CopyDish(dish, dishSource);
    EXPECT_EQ(dish, dishSource);
}

TEST(OrderTest, FreshCheckHasOneGuestNothingToWriteAndNoLines) {
    Settings settings;
    AListStol order;
    MakeDirty(order);
    // The third argument forces the waiter to be cleared, and the fourth replaces the line list
    // with an empty one.
    InitOrder(settings, order, true, true);

    EXPECT_EQ(order.DAT_SOZD, 0);
    EXPECT_EQ(order.DAT_IZM, 0);
    EXPECT_TRUE(order.ZapBD);
    EXPECT_EQ(order.IDZAK, 0);
    EXPECT_EQ(order.ID_OB, 0);
    EXPECT_TRUE(order.Naim_OB.isEmpty());
    EXPECT_EQ(order.Otvets, 0);
    EXPECT_FALSE(order.BPChek);
    EXPECT_FALSE(order.BPChekR);
    EXPECT_EQ(order.NChek, 0);
    EXPECT_EQ(order.Skidka, 0);
    EXPECT_EQ(order.Obsluz, 0);
    EXPECT_EQ(order.Avans, 0);
    EXPECT_EQ(order.Nalich, 0);
    EXPECT_EQ(order.Sdacha, 0);
    EXPECT_FALSE(order.IzmObsl);
    EXPECT_EQ(order.Klient, 1);
    EXPECT_EQ(order.IDKL, 0);
    EXPECT_TRUE(order.Kod.isEmpty());
    EXPECT_EQ(order.ID_Dost, 0);
    EXPECT_TRUE(order.PLStol.empty());

    // A default-made check is already fresh.
    const AListStol made;
    EXPECT_TRUE(made.ZapBD);
    EXPECT_EQ(made.Klient, 1);
}

TEST(OrderTest, ResetWithoutNewLineListKeepsTheLines) {
    Settings settings;
    AListStol order;
    MakeDirty(order);
    // The raw pointer is kept to prove the very same line object stays in the list, not a copy of
    // it.
    const AListStolB* const line = order.PLStol.front().get();
    InitOrder(settings, order, true, false);
    ASSERT_EQ(order.PLStol.size(), 1u);
    EXPECT_EQ(order.PLStol.front().get(), line);
    EXPECT_EQ(order.Klient, 1);
}

struct KeepWaiterCase {
    bool recordStaff;      // Panel_IspDanBO
    bool keepAfterPaid;    // CheckBox_NeOchRab
    bool passwords;        // CheckBox_IspCvOfPar
    bool staffOnTables;    // CheckBox_ZapOBStol
    bool extraTableProps;  // Panel_IspDopStol
    bool keeps;
};

class KeepWaiterTest : public ::testing::TestWithParam<KeepWaiterCase> {};

// The waiter (ID_OB, Naim_OB, Otvets) is kept only when recordStaff and keepAfterPaid are both on
// and at least one of passwords, staffOnTables or extraTableProps is on.
TEST_P(KeepWaiterTest, WaiterSurvivesResetOnlyWhenAllConditionsHold) {
    const KeepWaiterCase& c = GetParam();
    Settings settings;
    settings.Panel_IspDanBO = c.recordStaff;
    settings.CheckBox_NeOchRab = c.keepAfterPaid;
    settings.CheckBox_IspCvOfPar = c.passwords;
    settings.CheckBox_ZapOBStol = c.staffOnTables;
    settings.Panel_IspDopStol = c.extraTableProps;

    AListStol order;
    MakeDirty(order);
    InitOrder(settings, order, false, true);
    EXPECT_EQ(order.ID_OB, c.keeps ? 5 : 0);
    EXPECT_EQ(order.Naim_OB, c.keeps ? QString("Anna") : QString());
    EXPECT_EQ(order.Otvets, c.keeps ? kResponsibleWaiter : 0);
    // Everything else is fresh either way.
    EXPECT_EQ(order.NChek, 0);
    EXPECT_TRUE(order.PLStol.empty());

    // Forced clearing wins over the settings.
    MakeDirty(order);
    InitOrder(settings, order, true, true);
    EXPECT_EQ(order.ID_OB, 0);
    EXPECT_TRUE(order.Naim_OB.isEmpty());
    EXPECT_EQ(order.Otvets, 0);
}

INSTANTIATE_TEST_SUITE_P(Settings, KeepWaiterTest,
                         ::testing::Values(
                             // all off
                             KeepWaiterCase{false, false, false, false, false, false},
                             // both main switches, but no way of identifying staff
                             KeepWaiterCase{true, true, false, false, false, false},
                             // each of the three identification settings alone is enough
                             KeepWaiterCase{true, true, true, false, false, true},
                             KeepWaiterCase{true, true, false, true, false, true},
                             KeepWaiterCase{true, true, false, false, true, true},
                             KeepWaiterCase{true, true, true, true, true, true},
                             // a main switch missing
                             KeepWaiterCase{false, true, true, true, true, false},
                             KeepWaiterCase{true, false, true, true, true, false}));

// CopyCashEntry makes both entries point at one PLStol list, and that list must outlive whichever
// entry is destroyed first. Both destruction orders are run.
TEST(CashEntryTest, CopySharesLinesThatSurviveEitherEntry) {
    for (const bool dropSourceFirst : {true, false}) {
        SCOPED_TRACE(dropSourceFirst ? "source disposed first" : "copy disposed first");
        auto source = std::make_unique<AListKas>();
        source->ID = 12;
        source->NChek = 501;
        source->Sum_Itg = 99.5;
        source->Kod = "7";
        source->PLStol->push_back(std::make_unique<AListStolB>(DirtyLine()));
        source->PLStol->push_back(std::make_unique<AListStolB>());

        auto copy = std::make_unique<AListKas>();
        CopyCashEntry(*copy, *source);
        EXPECT_EQ(copy->ID, 12);
        EXPECT_EQ(copy->NChek, 501);
        EXPECT_EQ(copy->Sum_Itg, 99.5);
        EXPECT_EQ(copy->Kod, "7");
        ASSERT_EQ(copy->PLStol, source->PLStol);

        std::unique_ptr<AListKas>& first = dropSourceFirst ? source : copy;
        std::unique_ptr<AListKas>& second = dropSourceFirst ? copy : source;
        first.reset();
        ASSERT_EQ(second->PLStol->size(), 2u);
        EXPECT_EQ(second->PLStol->front()->Naim, "Soup");
        second.reset();  // frees the list once; AddressSanitizer catches a second free
    }
}

// Each default AListKas starts with a non-null, empty list of its own, so two fresh entries never
// share one.
TEST(CashEntryTest, NewEntryHasItsOwnEmptyLineList) {
    const AListKas a;
    const AListKas b;
    ASSERT_NE(a.PLStol, nullptr);
    EXPECT_TRUE(a.PLStol->empty());
    EXPECT_NE(a.PLStol, b.PLStol);
}

struct StopListCase {
    const char* name;
    bool useStopList;
    int kind;  // 1 counts dishes
    bool on;
    bool unlimited;
    double stock;
    bool switchedOff;
};

// A dish is switched off only when the stop list is on, it counts dishes (kind 1), the dish is on
// and not Beskon, and KolSL is 0 or below; 0.001 left keeps the dish. The return value, the
// cleared Blud_Isp and the set Blud_Izm always agree with one another.
TEST(StopListTest, DishWithoutStockIsSwitchedOffWhenTheStopListCountsDishes) {
    const StopListCase cases[] = {
        {"no stock", true, 1, true, false, 0, true},
        {"negative stock", true, 1, true, false, -1.5, true},
        {"stock left", true, 1, true, false, 0.001, false},
        {"unlimited", true, 1, true, true, 0, false},
        {"already off", true, 1, false, false, 0, false},
        {"counts products", true, 2, true, false, 0, false},
        {"stop list off", false, 1, true, false, 0, false},
    };
    for (const StopListCase& c : cases) {
        SCOPED_TRACE(c.name);
        Settings settings;
        settings.CheckBox_IspStopList = c.useStopList;
        settings.RadioBox_StopListBl = static_cast<std::uint8_t>(c.kind);
        AListBl dish;
        dish.Blud_Isp = c.on;
        dish.Beskon = c.unlimited;
        dish.KolSL = c.stock;
        EXPECT_EQ(ApplyStopListOnLoad(settings, dish), c.switchedOff);
        EXPECT_EQ(dish.Blud_Isp, c.on && !c.switchedOff);
        EXPECT_EQ(dish.Blud_Izm, c.switchedOff);
    }
}

}  // namespace
}  // namespace qv
