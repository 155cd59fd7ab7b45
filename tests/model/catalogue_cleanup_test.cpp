// The rules a catalogue goes through as soon as it is loaded: ids, discounts, reasons, pictures,
// the stop list, units, the discount kind and the function keys.
#include <gtest/gtest.h>

#include "files/local_data_fixture.h"
#include "model/catalogue_cleanup.h"
#include "model/record_operations.h"

namespace qv {
namespace {

// Each test either builds a bare Catalogue or takes a fresh loaded terminal, so no case sees
// another case's clean-up.
class CatalogueCleanup : public test::LocalDataFixture {
  protected:
    // A terminal holding the fixture's catalogue, as a loader leaves it before the clean-up.
    std::unique_ptr<Terminal> LoadedTerminal() {
        auto terminal = NewTerminal();
        // FillCatalogue gives the lists used below, including the dish types, staff, stations,
        // card clients, menu languages, unit list and discount steps.
        FillCatalogue(*terminal);
        return terminal;
    }
};

TEST_F(CatalogueCleanup, DishDiscountAboveHundredIsHundred) {
    // Stored discounts are capped at 100 and lower values pass unchanged: 99 stays 99, while 101
    // and the Byte maximum 255 both become 100.
    const std::pair<Byte, Byte> cases[] = {{0, 0}, {99, 99}, {100, 100}, {101, 100}, {255, 100}};
    for (const auto& [stored, cleaned] : cases) {
        // A new terminal for each case, so the same dish starts from the fixture's state every
        // time.
        auto t = LoadedTerminal();
        AListBl& dish = *t->catalogue.DishTypeList[1]->Bludi[0];
        dish.PostSkid = stored;
        CleanUpCatalogue(t->catalogue, t->settings, t->Paths.PhotoFolder);
        EXPECT_EQ(dish.PostSkid, cleaned) << int(stored);
    }
}

// An id below one becomes its list position plus one, and positive ids are kept even when they
// repeat. So {0, 12, -5, 1} becomes {1, 12, 3, 1}: position 0 gives 1 and position 2 gives 3.
TEST_F(CatalogueCleanup, StaffIdBelowOneIsPositionPlusOne) {
    Catalogue catalogue;
    for (const Integer id : {0, 12, -5, 1}) {
        catalogue.StaffList.push_back(std::make_unique<AListOB>());
        catalogue.StaffList.back()->ID = id;
    }
    CleanUpCatalogue(catalogue, Settings{}, PhotoFolder());
    ASSERT_EQ(catalogue.StaffList.size(), 4u);
    EXPECT_EQ(catalogue.StaffList[0]->ID, 1);
    EXPECT_EQ(catalogue.StaffList[1]->ID, 12);
    EXPECT_EQ(catalogue.StaffList[2]->ID, 3);
    EXPECT_EQ(catalogue.StaffList[3]->ID, 1);
}

// Only a reason whose text is empty is dropped. A single space counts as text, and the remaining
// reasons keep their order.
TEST_F(CatalogueCleanup, RemovalReasonWithoutTextIsDropped) {
    Catalogue catalogue;
    for (const auto& text : {QStringLiteral("Гость отказался"), QString(), QStringLiteral(" "),
                             QStringLiteral("Ошибка официанта")}) {
        catalogue.RemovalReasonList.push_back(std::make_unique<AListPrimUdalBl>(AListPrimUdalBl{1, text}));
    }
    CleanUpCatalogue(catalogue, Settings{}, PhotoFolder());
    ASSERT_EQ(catalogue.RemovalReasonList.size(), 3u);
    EXPECT_EQ(catalogue.RemovalReasonList[0]->Prim, QStringLiteral("Гость отказался"));
    EXPECT_EQ(catalogue.RemovalReasonList[1]->Prim, QStringLiteral(" "));
    EXPECT_EQ(catalogue.RemovalReasonList[2]->Prim, QStringLiteral("Ошибка официанта"));
}

TEST_F(CatalogueCleanup, FileNamesMissingFromThePhotoFolderAreCleared) {
    AddPhoto(QStringLiteral("present.jpg"));
    AddPhoto(QStringLiteral("flag.png"));
    // The subfolder and its file exist, so sub/nested.jpg is cleared for being a path, not for
    // being absent.
    ASSERT_TRUE(QDir().mkpath(PhotoFolder() + QStringLiteral("/sub")));
    AddPhoto(QStringLiteral("sub/nested.jpg"));
    // Only a bare name of a file in the photo folder is a picture.
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("present.jpg"), QStringLiteral("present.jpg")},
        {QStringLiteral("missing.jpg"), QString()},
        {QString(), QString()},
        {QStringLiteral("sub/nested.jpg"), QString()},
        {QStringLiteral("../foto/present.jpg"), QString()},
        {QStringLiteral("sub\\nested.jpg"), QString()},
        {QStringLiteral("sub"), QString()},
        {QStringLiteral(".."), QString()},
    };
    for (const auto& [stored, cleaned] : cases) {
        auto t = LoadedTerminal();
        t->catalogue.DishTypeList[0]->Bludi[0]->Foto = stored;
        t->catalogue.StaffList[0]->Foto = stored;
        t->catalogue.StationList[0]->FilChk = stored;
        t->customers.CardClientList[0]->Foto = stored;
        // The language keeps an existing flag, so it survives the menu-language rule and only its
        // Chek field is under test. The size assertion below checks that it was not dropped.
        t->catalogue.MenuLanguageList[0]->Flag = QStringLiteral("flag.png");
        t->catalogue.MenuLanguageList[0]->Chek = stored;
        // Passing true lets the catalogue rules run. The last test passes false and sees the lists
        // untouched.
        CleanUpAfterLoad(*t, true);
        EXPECT_EQ(t->catalogue.DishTypeList[0]->Bludi[0]->Foto, cleaned) << stored.toStdString();
        EXPECT_EQ(t->catalogue.StaffList[0]->Foto, cleaned) << stored.toStdString();
        EXPECT_EQ(t->catalogue.StationList[0]->FilChk, cleaned) << stored.toStdString();
        EXPECT_EQ(t->customers.CardClientList[0]->Foto, cleaned) << stored.toStdString();
        ASSERT_EQ(t->catalogue.MenuLanguageList.size(), 1u);
        EXPECT_EQ(t->catalogue.MenuLanguageList[0]->Chek, cleaned) << stored.toStdString();
    }
}

TEST_F(CatalogueCleanup, MenuLanguageNeedsItsFlagAndName) {
    AddPhoto(QStringLiteral("de.png"));
    Catalogue catalogue;
    // Only the first language has both a name and a flag file present in the photo folder. The
    // other three are each missing one of these, so exactly one entry remains.
    const AListMYzik languages[] = {
        {1, 0, QStringLiteral("Deutsch"), QStringLiteral("de.png"), QString(), false},
        {2, 0, QStringLiteral("Français"), QStringLiteral("fr.png"), QString(), false},  // no flag file
        {3, 0, QString(), QStringLiteral("de.png"), QString(), false},                   // no name
        {4, 0, QStringLiteral("Italiano"), QString(), QString(), false},                 // no flag at all
    };
    for (const AListMYzik& language : languages) {
        catalogue.MenuLanguageList.push_back(std::make_unique<AListMYzik>(language));
    }
    CleanUpCatalogue(catalogue, Settings{}, PhotoFolder());
    ASSERT_EQ(catalogue.MenuLanguageList.size(), 1u);
    EXPECT_EQ(catalogue.MenuLanguageList[0]->Name, QStringLiteral("Deutsch"));
}

TEST_F(CatalogueCleanup, StopListSwitchesOffDishesWithoutStockWhenCountingDishes) {
    struct Case {
        bool stopList;
        std::uint8_t kind;
        Real stock;
        bool unlimited;
        bool on;
    };
    // A dish is switched off only when the stop list is on, the kind is 1, its stock is zero or
    // below and it is not unlimited. Stock 0.5, an unlimited dish, kind 2 or an unused stop list
    // all leave it on.
    const Case cases[] = {
        {true, 1, 0, false, false}, {true, 1, -2, false, false}, {true, 1, 0.5, false, true},
        {true, 1, 0, true, true},   {true, 2, 0, false, true},   {false, 1, 0, false, true},
    };
    for (const Case& c : cases) {
        auto t = LoadedTerminal();
        t->settings.CheckBox_IspStopList = c.stopList;
        t->settings.RadioBox_StopListBl = c.kind;
        AListBl& dish = *t->catalogue.DishTypeList[0]->Bludi[0];
        dish.KolSL = c.stock;
        dish.Beskon = c.unlimited;
        CleanUpCatalogue(t->catalogue, t->settings, t->Paths.PhotoFolder);
        EXPECT_EQ(dish.Blud_Isp, c.on) << c.stopList << int(c.kind) << c.stock << c.unlimited;
        // Blud_Izm is expected to be the opposite of Blud_Isp in every case.
        EXPECT_EQ(dish.Blud_Izm, !c.on);
    }
}

TEST_F(CatalogueCleanup, GrowingDiscountWithoutStepsFallsBackToFixed) {
    auto t = LoadedTerminal();
    t->settings.DiscountKind = 1;
    FallBackToFixedDiscountWithoutSteps(t->settings, t->customers);
    // The fixture's catalogue has discount steps, so kind 1 stays. Only an empty step list turns
    // it into 0.
    EXPECT_EQ(t->settings.DiscountKind, 1);

    t->customers.DiscountStepList.clear();
    FallBackToFixedDiscountWithoutSteps(t->settings, t->customers);
    EXPECT_EQ(t->settings.DiscountKind, 0);
}

TEST_F(CatalogueCleanup, DishUnitIdComesFromTheUnitList) {
    auto t = LoadedTerminal();
    for (const auto& type : t->catalogue.DishTypeList) {
        for (const auto& dish : type->Bludi) {
            // Every dish loses its unit id, so any id seen afterwards was looked up from its unit
            // name.
            dish->ID_ED = 0;  // as the data file brings dishes: the unit by name only
        }
    }
    t->catalogue.DishTypeList[0]->Bludi[0]->Naim_ED = QStringLiteral("pcs");
    t->catalogue.DishTypeList[0]->Bludi[1]->Naim_ED = QStringLiteral("порц.");  // not in the list
    CleanUpCatalogue(t->catalogue, t->settings, t->Paths.PhotoFolder);
    // "pcs" is found in the fixture's unit list as id 3, while a name not in the list leaves 0.
    // The other type's dish gets 2 from its own fixture unit name.
    EXPECT_EQ(t->catalogue.DishTypeList[0]->Bludi[0]->ID_ED, 3);
    EXPECT_EQ(t->catalogue.DishTypeList[0]->Bludi[1]->ID_ED, 0);
    EXPECT_EQ(t->catalogue.DishTypeList[1]->Bludi[0]->ID_ED, 2);
}

TEST_F(CatalogueCleanup, FunctionKeysAreResolvedInFileModeOnly) {
    auto fileMode = LoadedTerminal();
    // The twelve stored ids fill the hall's twelve keys in order. Id 103 brings its dish's name,
    // unit and a quantity of 1. Zero empties a key, clearing the 55 set below. 4242 matches no
    // dish, so its hall key stays empty.
    fileMode->settings.HotKeyDishes = {103, 0, 4242, 0, 0, 0, 0, 0, 0, 0, 0, 101};
    fileMode->hall.HotKeyDishes[1]->ID = 55;  // a key the stored ids leave empty
    CleanUpAfterLoad(*fileMode, true);
    EXPECT_EQ(fileMode->hall.HotKeyDishes[0]->ID, 103);
    EXPECT_EQ(fileMode->hall.HotKeyDishes[0]->Naim, QStringLiteral("Espresso"));
    EXPECT_EQ(fileMode->hall.HotKeyDishes[0]->EdIzm, QStringLiteral("мл"));
    EXPECT_EQ(fileMode->hall.HotKeyDishes[0]->Kol, 1);
    EXPECT_EQ(fileMode->hall.HotKeyDishes[1]->ID, 0);
    EXPECT_EQ(fileMode->hall.HotKeyDishes[2]->ID, 0);
    EXPECT_EQ(fileMode->hall.HotKeyDishes[11]->ID, 101);
    EXPECT_EQ(fileMode->settings.HotKeyDishes[2], 4242) << "the stored id stays for the database";

    auto databaseMode = LoadedTerminal();
    // With DataMode 2 the hall keys are not filled from the stored ids, so even 103 leaves the
    // first key at 0.
    databaseMode->settings.DataMode = 2;
    databaseMode->settings.HotKeyDishes = {103, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    CleanUpAfterLoad(*databaseMode, true);
    EXPECT_EQ(databaseMode->hall.HotKeyDishes[0]->ID, 0);
}

TEST_F(CatalogueCleanup, ListsNotLoadedAreLeftAlone) {
    auto t = LoadedTerminal();
    t->catalogue.DishTypeList[0]->Bludi[0]->PostSkid = 150;
    t->catalogue.StaffList[0]->Foto = QStringLiteral("missing.jpg");
    t->settings.DiscountKind = 1;
    t->customers.DiscountStepList.clear();
    // With false the dish discount and the missing photo stay as they are, but the discount
    // fallback still runs.
    CleanUpAfterLoad(*t, false);
    EXPECT_EQ(t->catalogue.DishTypeList[0]->Bludi[0]->PostSkid, 150);
    EXPECT_EQ(t->catalogue.StaffList[0]->Foto, QStringLiteral("missing.jpg"));
    EXPECT_EQ(t->settings.DiscountKind, 0) << "the settings were loaded: their rules apply";
}

}  // namespace
}  // namespace qv
