// The rules applied as the data file is read: the settings' corrections, and the catalogue's
// clean-up on the lists the file brought.
#include <gtest/gtest.h>

#include "files/local_data_file.h"
#include "local_data_fixture.h"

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

// The rules themselves are the catalogue's (tests/catalogue); the reader runs them on what it read.
TEST_F(LocalDataReadRules, ReaderCleansUpTheCatalogueItRead) {
    auto source = NewTerminal();
    FillCatalogue(*source);
    source->catalogue.DishTypeList[1]->Bludi[0]->PostSkid = 255;
    source->catalogue.StaffList[0]->ID = 0;
    source->catalogue.StaffList[1]->Foto = QStringLiteral("gone.jpg");
    source->catalogue.RemovalReasonList[0]->Prim.clear();
    source->settings.HotKeyDishes = {103, 0, 4242, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    source->settings.DiscountKind = 1;
    source->customers.DiscountStepList.clear();

    auto loaded = ReadBack(*source);
    EXPECT_EQ(loaded->catalogue.DishTypeList[1]->Bludi[0]->PostSkid, 100);
    EXPECT_EQ(loaded->catalogue.StaffList[0]->ID, 1);
    EXPECT_TRUE(loaded->catalogue.StaffList[1]->Foto.isEmpty());
    EXPECT_EQ(loaded->catalogue.RemovalReasonList.size(), 1u);
    EXPECT_EQ(loaded->catalogue.DishTypeList[0]->Bludi[0]->ID_ED, 1) << "the unit by its name";
    EXPECT_EQ(loaded->hall.HotKeyDishes[0]->Naim, QStringLiteral("Espresso"));
    EXPECT_EQ(loaded->hall.HotKeyDishes[2]->ID, 0);
    EXPECT_EQ(loaded->settings.DiscountKind, 0);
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
