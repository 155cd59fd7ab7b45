// Saving a terminal and loading it into a new one gives back every stored value.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "files/local_data_file.h"
#include "local_data_fixture.h"
#include "model/record_operations.h"

namespace qv {
namespace {

using test::DifferingSettings;
using test::DistinctSettings;
using test::TextOfLength;

template <class Record>
void ExpectSameRecords(const OwnedList<Record>& loaded, const OwnedList<Record>& saved, const char* list) {
    // ASSERT returns before the loop when the sizes differ, so the loop never indexes past either
    // list.
    ASSERT_EQ(loaded.size(), saved.size()) << list;
    for (std::size_t i = 0; i < loaded.size(); ++i) {
        // Compares whole records with their operator==, so any stored field that changes fails the
        // test.
        EXPECT_TRUE(*loaded[i] == *saved[i]) << list << " record " << i;
    }
}

// Only the fields a table stores are compared; anything else about a table is not checked.
void ExpectSameStoredTable(const AListStolK& loaded, const AListStolK& saved, int index) {
    EXPECT_EQ(loaded.NameStol, saved.NameStol) << index;
    EXPECT_EQ(loaded.Left, saved.Left) << index;
    EXPECT_EQ(loaded.Top, saved.Top) << index;
    EXPECT_EQ(loaded.Width, saved.Width) << index;
    EXPECT_EQ(loaded.Height, saved.Height) << index;
    EXPECT_EQ(loaded.Color, saved.Color) << index;
    EXPECT_EQ(loaded.Naim_OB, saved.Naim_OB) << index;
    EXPECT_EQ(loaded.Skidka, saved.Skidka) << index;
}

class LocalDataRoundTrip : public test::LocalDataFixture {};

TEST_F(LocalDataRoundTrip, EveryStoredValueComesBack) {
    auto saved = NewTerminal();
    // Settings are set before FillCatalogue because it fills the function keys from their ids.
    saved->settings = DistinctSettings();
    FillCatalogue(*saved);
    FillTables(*saved);
    ASSERT_EQ(SaveLocalData(*saved), LocalDataSaveOutcome::Saved);

    auto loaded = NewTerminal();
    ASSERT_EQ(LoadLocalData(*loaded).outcome, LocalDataLoadOutcome::Loaded);
    EXPECT_TRUE(prompts_.messages.empty());

    EXPECT_EQ(DifferingSettings(loaded->settings, saved->settings), QStringList());
    // The named list explains a failure, and operator== also catches any difference the printed
    // form might miss.
    EXPECT_TRUE(loaded->settings == saved->settings);

    for (int i = 0; i < kTableCount; ++i) {
        ExpectSameStoredTable(*loaded->hall.TableList[i], *saved->hall.TableList[i], i);
    }

    ASSERT_EQ(loaded->catalogue.DishTypeList.size(), 3u);
    for (std::size_t t = 0; t < loaded->catalogue.DishTypeList.size(); ++t) {
        const AListTip& type = *loaded->catalogue.DishTypeList[t];
        const AListTip& original = *saved->catalogue.DishTypeList[t];
        EXPECT_EQ(type.ID, original.ID);
        EXPECT_EQ(type.DAT_IZM, original.DAT_IZM);
        EXPECT_EQ(type.Tip_Isp, original.Tip_Isp);
        EXPECT_EQ(type.Naim_Tip, original.Naim_Tip);
        EXPECT_EQ(type.N_Yarl, original.N_Yarl);
        ExpectSameRecords(type.Bludi, original.Bludi, "dishes");
    }
    EXPECT_TRUE(loaded->catalogue.DishTypeList[2]->Bludi.empty());
    ExpectSameRecords(loaded->catalogue.UnitList, saved->catalogue.UnitList, "units");
    ExpectSameRecords(loaded->catalogue.ModifierList, saved->catalogue.ModifierList, "modifiers");
    ExpectSameRecords(loaded->catalogue.StaffList, saved->catalogue.StaffList, "staff");
    ExpectSameRecords(loaded->catalogue.StationList, saved->catalogue.StationList, "stations");
    ExpectSameRecords(loaded->customers.DiscountStepList, saved->customers.DiscountStepList, "discount steps");
    ExpectSameRecords(loaded->customers.CardClientList, saved->customers.CardClientList, "clients");
    ExpectSameRecords(loaded->catalogue.RemovalReasonList, saved->catalogue.RemovalReasonList, "removal reasons");
    ExpectSameRecords(loaded->customers.DeliveryList, saved->customers.DeliveryList, "deliveries");
    ExpectSameRecords(loaded->customers.DeliveryClientList, saved->customers.DeliveryClientList, "delivery clients");
    ExpectSameRecords(loaded->customers.BookingList, saved->customers.BookingList, "bookings");
    ExpectSameRecords(loaded->catalogue.MenuLanguageList, saved->catalogue.MenuLanguageList, "menu languages");
    ExpectSameRecords(loaded->catalogue.DishTranslationList, saved->catalogue.DishTranslationList, "dish translations");
    // The delivery list is saved empty and must come back empty.
    EXPECT_TRUE(loaded->customers.DeliveryList.empty());

    // The function keys of file mode take their dishes; an unknown id leaves its key empty.
    EXPECT_EQ(loaded->hall.HotKeyDishes[0]->ID, 101);
    EXPECT_EQ(loaded->hall.HotKeyDishes[0]->Naim, QStringLiteral("Оливье"));
    EXPECT_EQ(loaded->hall.HotKeyDishes[0]->Cena, 320);
    EXPECT_EQ(loaded->hall.HotKeyDishes[2]->ID, 104);
    // Key 3 held 999, which names no dish.
    EXPECT_EQ(loaded->hall.HotKeyDishes[3]->ID, 0);
    // The last slot, index 11, is filled too.
    EXPECT_EQ(loaded->hall.HotKeyDishes[11]->ID, 105);
}

TEST_F(LocalDataRoundTrip, NewTerminalComesBackAsItWas) {
    auto saved = NewTerminal();
    ASSERT_EQ(SaveLocalData(*saved), LocalDataSaveOutcome::Saved);
    auto loaded = NewTerminal();
    // A value set before loading must be replaced by the file's.
    loaded->settings.Edit_Name_Zavd = QStringLiteral("something to be replaced");
    ASSERT_EQ(LoadLocalData(*loaded).outcome, LocalDataLoadOutcome::Loaded);
    EXPECT_EQ(DifferingSettings(loaded->settings, Settings{}), QStringList());
    EXPECT_TRUE(loaded->catalogue.DishTypeList.empty());
    EXPECT_TRUE(loaded->catalogue.StaffList.empty());
    EXPECT_EQ(loaded->hall.TableList[0]->Width, 50);
}

TEST_F(LocalDataRoundTrip, LongerStringsAreCutForGoodAtSave) {
    auto terminal = NewTerminal();
    FillCatalogue(*terminal);
    Settings& s = terminal->settings;
    // Each string is one character over its limit: 150 where 149 is kept, 30 where 29, 50 where
    // 49, 100 where 99, 200 where 199.
    s.Edit_Name_Zavd = TextOfLength(QStringLiteral("Кафе «Берёзка» "), 150);
    s.Password_ParolZakaz = TextOfLength(QStringLiteral("12345"), 30);
    s.FontA.Na = TextOfLength(QStringLiteral("Liberation Sans "), 50);
    s.Signatories[5] = TextOfLength(QStringLiteral("Сидоров С.С. "), 150);
    terminal->catalogue.StaffList[0]->Naim_OB = TextOfLength(QStringLiteral("Анна "), 150);
    terminal->catalogue.DishTypeList[0]->Bludi[0]->Naim_nBl = TextOfLength(QStringLiteral("Оливье "), 150);
    terminal->catalogue.DishTypeList[0]->Naim_Tip = TextOfLength(QStringLiteral("Салаты "), 100);
    terminal->customers.CardClientList[0]->Adres = TextOfLength(QStringLiteral("ул. Ленина "), 200);
    terminal->hall.TableList[3]->NameStol = TextOfLength(QStringLiteral("VIP "), 30);

    ASSERT_EQ(SaveLocalData(*terminal), LocalDataSaveOutcome::Saved);

    // Cut in memory, where the person sees the value that was kept.
    EXPECT_EQ(s.Edit_Name_Zavd, TextOfLength(QStringLiteral("Кафе «Берёзка» "), 149));
    EXPECT_EQ(s.Password_ParolZakaz, TextOfLength(QStringLiteral("12345"), 29));
    EXPECT_EQ(s.FontA.Na.size(), 49);
    EXPECT_EQ(s.Signatories[5].size(), 149);
    EXPECT_EQ(terminal->catalogue.StaffList[0]->Naim_OB.size(), 149);
    EXPECT_EQ(terminal->catalogue.DishTypeList[0]->Bludi[0]->Naim_nBl.size(), 149);
    EXPECT_EQ(terminal->catalogue.DishTypeList[0]->Naim_Tip.size(), 99);
    EXPECT_EQ(terminal->customers.CardClientList[0]->Adres.size(), 199);
    EXPECT_EQ(terminal->hall.TableList[3]->NameStol.size(), 29);

    auto loaded = NewTerminal();
    ASSERT_EQ(LoadLocalData(*loaded).outcome, LocalDataLoadOutcome::Loaded);
    EXPECT_EQ(loaded->settings.Edit_Name_Zavd, s.Edit_Name_Zavd);
    EXPECT_EQ(loaded->settings.Password_ParolZakaz, s.Password_ParolZakaz);
    EXPECT_EQ(loaded->settings.FontA.Na, s.FontA.Na);
    EXPECT_EQ(loaded->settings.Signatories[5], s.Signatories[5]);
    EXPECT_EQ(loaded->catalogue.StaffList[0]->Naim_OB, terminal->catalogue.StaffList[0]->Naim_OB);
    // The dish loads under its base-language name, trimmed.
    EXPECT_EQ(loaded->catalogue.DishTypeList[0]->Bludi[0]->Naim_Bl,
              terminal->catalogue.DishTypeList[0]->Bludi[0]->Naim_nBl.trimmed());
    EXPECT_EQ(loaded->customers.CardClientList[0]->Adres, terminal->customers.CardClientList[0]->Adres);
    EXPECT_EQ(loaded->hall.TableList[3]->NameStol, terminal->hall.TableList[3]->NameStol);
}

TEST_F(LocalDataRoundTrip, DishComesBackUnderItsBaseLanguageName) {
    auto terminal = NewTerminal();
    FillCatalogue(*terminal);
    AListBl& olivier = *terminal->catalogue.DishTypeList[0]->Bludi[0];
    // The dish shows another name, while its base name has spaces around it.
    olivier.Naim_Bl = QStringLiteral("Olivier salad");  // the menu shows the English name now
    olivier.Naim_nBl = QStringLiteral("  Оливье ");
    AListBl& espresso = *terminal->catalogue.DishTypeList[1]->Bludi[0];
    espresso.Naim_nBl.clear();  // never given a base name: kept under the one it shows
    ASSERT_EQ(SaveLocalData(*terminal), LocalDataSaveOutcome::Saved);

    auto loaded = NewTerminal();
    ASSERT_EQ(LoadLocalData(*loaded).outcome, LocalDataLoadOutcome::Loaded);
    // Both names come back as the trimmed base name.
    EXPECT_EQ(loaded->catalogue.DishTypeList[0]->Bludi[0]->Naim_Bl, QStringLiteral("Оливье"));
    EXPECT_EQ(loaded->catalogue.DishTypeList[0]->Bludi[0]->Naim_nBl, QStringLiteral("Оливье"));
    // With no base name, the shown name is stored and comes back in both fields.
    EXPECT_EQ(loaded->catalogue.DishTypeList[1]->Bludi[0]->Naim_Bl, QStringLiteral("Espresso"));
    EXPECT_EQ(loaded->catalogue.DishTypeList[1]->Bludi[0]->Naim_nBl, QStringLiteral("Espresso"));
}

TEST_F(LocalDataRoundTrip, FontsComeBackFieldByField) {
    auto terminal = NewTerminal();
    TFon& font = terminal->settings.FontC;
    // Every field differs from its default, and the style combines two flags.
    font.Ch = 204;
    font.Co = 0x000080FF;
    font.He = -21;
    font.Na = QStringLiteral("DejaVu Sans Mono");
    font.Pi = kPitchFixed;
    font.Si = 16;
    font.St = kFontItalic | kFontStrikeOut;
    terminal->settings.FontF = font;
    // FontF differs from FontC only in pitch, so a mix-up between the two fonts would show.
    terminal->settings.FontF.Pi = kPitchVariable;
    ASSERT_EQ(SaveLocalData(*terminal), LocalDataSaveOutcome::Saved);

    auto loaded = NewTerminal();
    ASSERT_EQ(LoadLocalData(*loaded).outcome, LocalDataLoadOutcome::Loaded);
    EXPECT_EQ(loaded->settings.FontC, font);
    EXPECT_EQ(loaded->settings.FontF, terminal->settings.FontF);
}

TEST_F(LocalDataRoundTrip, SavedFileIsReadableByItsOwnerOnly) {
    auto terminal = NewTerminal();
    ASSERT_EQ(SaveLocalData(*terminal), LocalDataSaveOutcome::Saved);
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(DataPath()).constData(), &info), 0);
    // Only the permission bits are compared: read and write for the owner, nothing for others.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

}  // namespace
}  // namespace qv
