// The rules applied to records as they are read: ids, discounts, reasons, pictures, the stop list,
// the discount kind and the function keys.
#include <gtest/gtest.h>

#include "files/local_data_file.h"
#include "local_data_fixture.h"
#include "model/record_operations.h"

namespace qv {
namespace {

class LocalDataReadRules : public test::LocalDataFixture {
  protected:
    // A terminal read from the image of `source`.
    std::unique_ptr<Terminal> ReadBack(const Terminal& source) {
        auto loaded = NewTerminal();
        const LocalDataApplyResult result = ApplyLocalDataImage(*loaded, BuildLocalDataImage(source));
        EXPECT_EQ(result.status, LocalDataImageStatus::Read) << result.error.toStdString();
        return loaded;
    }
};

TEST_F(LocalDataReadRules, DishDiscountAboveHundredIsHundred) {
    auto source = NewTerminal();
    FillCatalogue(*source);
    const std::pair<Byte, Byte> cases[] = {{0, 0}, {99, 99}, {100, 100}, {101, 100}, {255, 100}};
    auto& dishes = source->catalogue.DishTypeList[1]->Bludi;
    ASSERT_GE(dishes.size(), 3u);
    for (const auto& [stored, read] : cases) {
        dishes[0]->PostSkid = stored;
        auto loaded = ReadBack(*source);
        EXPECT_EQ(loaded->catalogue.DishTypeList[1]->Bludi[0]->PostSkid, read) << int(stored);
    }
}

TEST_F(LocalDataReadRules, StaffIdBelowOneIsPositionPlusOne) {
    auto source = NewTerminal();
    for (const Integer id : {0, 12, -5, 1}) {
        source->catalogue.StaffList.push_back(std::make_unique<AListOB>());
        source->catalogue.StaffList.back()->ID = id;
        source->catalogue.StaffList.back()->Naim_OB = QStringLiteral("Сотрудник %1").arg(id);
    }
    auto loaded = ReadBack(*source);
    ASSERT_EQ(loaded->catalogue.StaffList.size(), 4u);
    EXPECT_EQ(loaded->catalogue.StaffList[0]->ID, 1);
    EXPECT_EQ(loaded->catalogue.StaffList[1]->ID, 12);
    EXPECT_EQ(loaded->catalogue.StaffList[2]->ID, 3);
    EXPECT_EQ(loaded->catalogue.StaffList[3]->ID, 1);
}

TEST_F(LocalDataReadRules, RemovalReasonWithoutTextIsDropped) {
    auto source = NewTerminal();
    for (const auto& text : {QStringLiteral("Гость отказался"), QString(), QStringLiteral(" "),
                             QStringLiteral("Ошибка официанта")}) {
        source->catalogue.RemovalReasonList.push_back(std::make_unique<AListPrimUdalBl>(AListPrimUdalBl{1, text}));
    }
    auto loaded = ReadBack(*source);
    ASSERT_EQ(loaded->catalogue.RemovalReasonList.size(), 3u);
    EXPECT_EQ(loaded->catalogue.RemovalReasonList[0]->Prim, QStringLiteral("Гость отказался"));
    EXPECT_EQ(loaded->catalogue.RemovalReasonList[1]->Prim, QStringLiteral(" "));
    EXPECT_EQ(loaded->catalogue.RemovalReasonList[2]->Prim, QStringLiteral("Ошибка официанта"));
}

TEST_F(LocalDataReadRules, FileNamesMissingFromThePhotoFolderAreCleared) {
    AddPhoto(QStringLiteral("present.jpg"));
    AddPhoto(QStringLiteral("flag.png"));
    ASSERT_TRUE(QDir().mkpath(PhotoFolder() + QStringLiteral("/sub")));
    AddPhoto(QStringLiteral("sub/nested.jpg"));
    // Only a bare name of a file in the photo folder is a picture.
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("present.jpg"), QStringLiteral("present.jpg")},
        {QStringLiteral("missing.jpg"), QString()},
        {QString(), QString()},
        {QStringLiteral("sub/nested.jpg"), QString()},
        {QStringLiteral("../foto/present.jpg"), QString()},
        {QStringLiteral("sub"), QString()},
        {QStringLiteral(".."), QString()},
    };
    for (const auto& [stored, read] : cases) {
        auto source = NewTerminal();
        FillCatalogue(*source);
        source->catalogue.DishTypeList[0]->Bludi[0]->Foto = stored;
        source->catalogue.StaffList[0]->Foto = stored;
        source->catalogue.StationList[0]->FilChk = stored;
        source->customers.CardClientList[0]->Foto = stored;
        source->catalogue.MenuLanguageList[0]->Flag = QStringLiteral("flag.png");
        source->catalogue.MenuLanguageList[0]->Chek = stored;
        auto loaded = ReadBack(*source);
        EXPECT_EQ(loaded->catalogue.DishTypeList[0]->Bludi[0]->Foto, read) << stored.toStdString();
        EXPECT_EQ(loaded->catalogue.StaffList[0]->Foto, read) << stored.toStdString();
        EXPECT_EQ(loaded->catalogue.StationList[0]->FilChk, read) << stored.toStdString();
        EXPECT_EQ(loaded->customers.CardClientList[0]->Foto, read) << stored.toStdString();
        ASSERT_EQ(loaded->catalogue.MenuLanguageList.size(), 1u);
        EXPECT_EQ(loaded->catalogue.MenuLanguageList[0]->Chek, read) << stored.toStdString();
    }
}

TEST_F(LocalDataReadRules, MenuLanguageNeedsItsFlagAndName) {
    AddPhoto(QStringLiteral("de.png"));
    auto source = NewTerminal();
    const AListMYzik languages[] = {
        {1, 0, QStringLiteral("Deutsch"), QStringLiteral("de.png"), QString(), false},
        {2, 0, QStringLiteral("Français"), QStringLiteral("fr.png"), QString(), false},  // no flag file
        {3, 0, QString(), QStringLiteral("de.png"), QString(), false},                   // no name
        {4, 0, QStringLiteral("Italiano"), QString(), QString(), false},                 // no flag at all
    };
    for (const AListMYzik& language : languages) {
        source->catalogue.MenuLanguageList.push_back(std::make_unique<AListMYzik>(language));
    }
    auto loaded = ReadBack(*source);
    ASSERT_EQ(loaded->catalogue.MenuLanguageList.size(), 1u);
    EXPECT_EQ(loaded->catalogue.MenuLanguageList[0]->Name, QStringLiteral("Deutsch"));
}

TEST_F(LocalDataReadRules, StopListSwitchesOffDishesWithoutStockWhenCountingDishes) {
    struct Case {
        bool stopList;
        std::uint8_t kind;
        Real stock;
        bool unlimited;
        bool on;
    };
    const Case cases[] = {
        {true, 1, 0, false, false}, {true, 1, -2, false, false}, {true, 1, 0.5, false, true},
        {true, 1, 0, true, true},   {true, 2, 0, false, true},   {false, 1, 0, false, true},
    };
    for (const Case& c : cases) {
        auto source = NewTerminal();
        FillCatalogue(*source);
        source->settings.CheckBox_IspStopList = c.stopList;
        source->settings.RadioBox_StopListBl = c.kind;
        AListBl& dish = *source->catalogue.DishTypeList[0]->Bludi[0];
        dish.KolSL = c.stock;
        dish.Beskon = c.unlimited;
        auto loaded = ReadBack(*source);
        const AListBl& read = *loaded->catalogue.DishTypeList[0]->Bludi[0];
        EXPECT_EQ(read.Blud_Isp, c.on) << c.stopList << int(c.kind) << c.stock << c.unlimited;
        EXPECT_EQ(read.Blud_Izm, !c.on);
    }
}

TEST_F(LocalDataReadRules, GrowingDiscountWithoutStepsFallsBackToFixed) {
    auto withSteps = NewTerminal();
    FillCatalogue(*withSteps);
    withSteps->settings.DiscountKind = 1;
    EXPECT_EQ(ReadBack(*withSteps)->settings.DiscountKind, 1);

    withSteps->customers.DiscountStepList.clear();
    EXPECT_EQ(ReadBack(*withSteps)->settings.DiscountKind, 0);
}

TEST_F(LocalDataReadRules, DishUnitIdComesFromTheUnitList) {
    auto source = NewTerminal();
    FillCatalogue(*source);
    source->catalogue.DishTypeList[0]->Bludi[0]->Naim_ED = QStringLiteral("pcs");
    source->catalogue.DishTypeList[0]->Bludi[1]->Naim_ED = QStringLiteral("порц.");  // not in the list
    auto loaded = ReadBack(*source);
    EXPECT_EQ(loaded->catalogue.DishTypeList[0]->Bludi[0]->ID_ED, 3);
    EXPECT_EQ(loaded->catalogue.DishTypeList[0]->Bludi[1]->ID_ED, 0);
    EXPECT_EQ(loaded->catalogue.DishTypeList[1]->Bludi[0]->ID_ED, 2);
}

TEST_F(LocalDataReadRules, FunctionKeysAreResolvedInFileModeOnly) {
    auto source = NewTerminal();
    FillCatalogue(*source);
    source->settings.HotKeyDishes = {103, 0, 4242, 0, 0, 0, 0, 0, 0, 0, 0, 101};

    auto fileMode = ReadBack(*source);
    EXPECT_EQ(fileMode->hall.HotKeyDishes[0]->ID, 103);
    EXPECT_EQ(fileMode->hall.HotKeyDishes[0]->Naim, QStringLiteral("Espresso"));
    EXPECT_EQ(fileMode->hall.HotKeyDishes[0]->EdIzm, QStringLiteral("мл"));
    EXPECT_EQ(fileMode->hall.HotKeyDishes[0]->Kol, 1);
    EXPECT_EQ(fileMode->hall.HotKeyDishes[2]->ID, 0);
    EXPECT_EQ(fileMode->hall.HotKeyDishes[11]->ID, 101);
    EXPECT_EQ(fileMode->settings.HotKeyDishes[2], 4242) << "the stored id stays for the database";

    source->settings.DataMode = 2;
    auto databaseMode = ReadBack(*source);
    EXPECT_EQ(databaseMode->hall.HotKeyDishes[0]->ID, 0);
}

TEST_F(LocalDataReadRules, SettingsAreCorrectedAsTheyAreRead) {
    auto source = NewTerminal();
    source->settings.TableCount = 0;
    source->settings.FontA.Si = 6;
    source->settings.WindowLeft = 5000;
    source->settings.AutoCheckNumber = true;
    source->settings.SpinEdit_NNomCheta = 500;
    source->settings.CurrentCheckNumber = 77;
    auto loaded = ReadBack(*source);
    EXPECT_EQ(loaded->settings.TableCount, 1);
    EXPECT_EQ(loaded->settings.FontA.Si, 10);
    EXPECT_EQ(loaded->settings.WindowLeft, 0);
    // Set once from the initial number, not twice.
    EXPECT_EQ(loaded->settings.CurrentCheckNumber, 499);
}

TEST_F(LocalDataReadRules, ImageWithoutCatalogueLeavesTheListsAlone) {
    auto source = NewTerminal();
    source->settings.Edit_Name_Zavd = QStringLiteral("Бар «Ночь»");
    QByteArray image = BuildLocalDataImage(*source);
    // Cut the thirteen empty sections away: the settings block and the end mark remain.
    image.chop(1 + 13 * 4);
    image.append('\x07');

    auto loaded = NewTerminal();
    FillCatalogue(*loaded);
    const LocalDataApplyResult result = ApplyLocalDataImage(*loaded, image);
    ASSERT_EQ(result.status, LocalDataImageStatus::Read) << result.error.toStdString();
    EXPECT_EQ(loaded->settings.Edit_Name_Zavd, QStringLiteral("Бар «Ночь»"));
    EXPECT_EQ(loaded->catalogue.DishTypeList.size(), 3u);
    EXPECT_EQ(loaded->catalogue.StaffList.size(), 2u);
}

}  // namespace
}  // namespace qv
