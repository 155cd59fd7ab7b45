/*
 * Builds shared test data for the data file tests: a fixture on a temporary terminal folder with a
 * fixed clock, helpers that write a packed image as the data file and unpack it back, and fillers
 * that give a terminal's settings, catalogue, customers and tables distinct values. FillCatalogue
 * reads the settings' function-key dish ids, so a test that wants `DistinctSettings` on those keys
 * assigns the settings first. DifferingSettings walks two settings records in the same order and
 * lists each entry whose printed value differs, so a failed comparison names the entries rather
 * than just saying the records differ.
 */
#pragma once

// A terminal in a temporary program folder, with scripted prompts, a fixed clock and the Russian
// catalogue, and a terminal whose every setting and catalogue list holds distinct values.

#include <gtest/gtest.h>

#include <QDir>
#include <memory>
#include <type_traits>

#include "files/local_data_file.h"
#include "files/local_data_layout.h"
#include "model/record_operations.h"
#include "model/settings_table.h"
#include "model/terminal.h"
#include "support/terminal_folder_test.h"
#include "support/texts.h"

namespace qv::test {

// 2024-07-27 12:00.
inline constexpr TDateTime kFixtureNow = 45500.5;

// Settings where every entry differs from its default and from its neighbours, strings and font
// names at exactly their limits, all within the ranges a read accepts (so a round trip must give
// them back unchanged). File mode, 20 tables.
inline Settings DistinctSettings() {
    // Starts from the defaults, so any entry the visitor skips keeps its default value.
    Settings s;
    // Counts every visited entry, the skipped ones included, so each value depends on the entry's
    // position and neighbours differ.
    int n = 0;
    VisitSettings(s, [&n](const SettingInfo& info, auto& value) {
        ++n;
        // Reserved entries and the table count marker are left as they are. The round-trip tests
        // expect them to keep their stored form, so changing them would make those tests fail.
        if (info.reserved || info.number == kTableCountMarkerEntry) {
            return;
        }
        using T = std::remove_cvref_t<decltype(value)>;
        if constexpr (std::is_same_v<T, bool>) {
            value = !value;
        } else if constexpr (std::is_same_v<T, std::uint8_t>) {
            // For example, the third entry, a byte with default 0, becomes 0 + 1 + 3 % 3 = 1, and
            // the fourth becomes 2. The small steps keep the value inside the ranges a read
            // accepts.
            value = static_cast<std::uint8_t>(value + 1 + n % 3);
        } else if constexpr (std::is_same_v<T, std::uint16_t>) {
            // At n = 5 a default of 0 becomes 12.
            value = static_cast<std::uint16_t>(value + 7 + n);
        } else if constexpr (std::is_same_v<T, std::int32_t>) {
            value = value + 1000 + n;
        } else if constexpr (std::is_same_v<T, double>) {
            value = value + 0.001 * n;
        } else if constexpr (std::is_same_v<T, QString>) {
            // Each text is cut or padded to exactly the entry's limit, so the longest string a
            // read keeps is the one tested.
            value = TextOfLength(QStringLiteral("%1 Щи borscht ").arg(n), info.limit);
        } else {
            // The last branch is the font record, the only type left. Every field is derived from
            // n, so two fonts never match.
            value.Ch = static_cast<std::uint8_t>(n % 250);
            value.Co = 0x10000 * (n % 200) + n;
            value.He = -20 - n % 5;
            value.Na = TextOfLength(QStringLiteral("Font %1 Шрифт ").arg(n), info.limit);
            // Even and odd positions alternate the two pitches, so both are tested.
            value.Pi = n % 2 == 0 ? kPitchFixed : kPitchVariable;
            value.Si = 14 + n % 3;
            value.St = static_cast<std::uint8_t>(n % 16);
        }
    });
    // These entries are set afterwards because the arithmetic above could push them out of their
    // allowed values. DataMode 0 is the file mode the overview's comment names. The 20 tables stay
    // below the total table count.
    s.DataMode = 0;
    s.TableCount = 20;
    // A nonzero discount kind survives a read only while discount steps exist; FillCatalogue adds
    // two.
    s.DiscountKind = 1;
    s.CheckBox_IspStopList = false;
    // Ids 101, 104 and 105 are dishes from FillCatalogue, while 999 names no dish. A round trip
    // therefore gives three filled keys and leaves key 3 empty.
    s.HotKeyDishes = {101, 0, 104, 999, 0, 0, 0, 0, 0, 0, 0, 105};
    // Applies the same corrections a read applies. A later load therefore changes nothing, and the
    // comparison after a round trip must match exactly.
    CorrectSettingsAfterRead(s);
    return s;
}

class LocalDataFixture : public TerminalFolderTest {
  protected:
    // The photo folder must exist before AddPhoto writes into it.
    LocalDataFixture() : TerminalFolderTest(kFixtureNow) { QDir().mkpath(PhotoFolder()); }

    QString DataPath() const { return InFolder(QString::fromLatin1(kLocalDataFileName)); }
    QString PhotoFolder() const { return InFolder(QStringLiteral("foto")); }

    void AddPhoto(const QString& name) const {
        QFile file(PhotoFolder() + QLatin1Char('/') + name);
        // An ASSERT here returns only from this helper, so the calling test carries on and should
        // not rely on the file being there.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("picture");
    }

    // The data file holding `image`, packed as the program packs it.
    void WriteImageAsDataFile(const QByteArray& image) const {
        // Packs the image the way the program does, so a test can damage either the packed bytes
        // or the image before packing.
        const LocalDataPack packed = PackLocalDataImage(image);
        ASSERT_TRUE(packed.ok()) << packed.error.toStdString();
        WriteFile(DataPath(), packed.bytes);
    }

    // The image held by the data file now.
    QByteArray DataFileImage() const {
        const LocalDataUnpack unpacked = UnpackLocalDataFile(ReadFile(DataPath()));
        // EXPECT rather than ASSERT: gtest's fatal assertions need a void function, and this one
        // returns the image. On failure the result is whatever image the unpack gave.
        EXPECT_TRUE(unpacked.ok()) << unpacked.error.toStdString();
        return unpacked.image;
    }

    // The folder's files and folders (the photo folder among them).
    QStringList FilesInFolder() const { return TerminalFolderTest::FilesInFolder(QDir::Files | QDir::Dirs); }

    // Fills every catalogue list of `t` with a few distinct records, some strings at their limits,
    // Russian and English texts, one empty dish type, and photo files that exist.
    void FillCatalogue(Terminal& t) const {
        t.catalogue.UnitList.push_back(std::make_unique<AListEdIzm>(AListEdIzm{1, QStringLiteral("г")}));
        t.catalogue.UnitList.push_back(std::make_unique<AListEdIzm>(AListEdIzm{2, QStringLiteral("мл")}));
        t.catalogue.UnitList.push_back(std::make_unique<AListEdIzm>(AListEdIzm{3, QStringLiteral("pcs")}));

        // Every field is derived from the id, so no two dishes match. For id 102: DAT_IZM
        // 45502.25, Strih "4600000000102", Otvets 2, OtvKuh 1, NotSkid true, PostSkid 22, ObzModif
        // false, Beskon false.
        const auto dish = [](Integer id, const QString& name, Integer unit, const QString& unitName,
                             Real price) {
            auto d = std::make_unique<AListBl>();
            d->ID = id;
            d->DAT_IZM = 45400.25 + id;
            d->Blud_Isp = true;
            d->Naim_Bl = name;
            d->Naim_nBl = name;
            // The id is padded with zeros to 11 digits after "46", giving a 13-character code.
            d->Strih = QStringLiteral("46%1").arg(id, 11, 10, QLatin1Char('0'));
            d->Porciy = 250.5;
            d->ID_ED = unit;
            d->Naim_ED = unitName;
            d->Cena = price;
            d->CenaKalk = price / 3;
            d->KolSL = 12.5;
            d->Otvets = static_cast<Byte>(id % 4);
            d->OtvKuh = id % 2 + 1;
            d->NotSkid = id % 2 == 0;
            d->PostSkid = static_cast<Byte>(id % 40);
            d->ObzModif = id % 3 == 0;
            d->Beskon = id % 5 == 0;
            return d;
        };
        auto salads = std::make_unique<AListTip>();
        salads->ID = 10;
        salads->DAT_IZM = 45401.5;
        salads->Tip_Isp = true;
        salads->Naim_Tip = QStringLiteral("Салаты");
        salads->N_Yarl = 1;
        salads->Bludi.push_back(dish(101, QStringLiteral("Оливье"), 1, QStringLiteral("г"), 320));
        // 149 characters is the longest name a save keeps (see LongerStringsAreCutForGoodAtSave),
        // so this dish tests the limit.
        salads->Bludi.push_back(
            dish(102, TextOfLength(QStringLiteral("Цезарь с курицей "), 149), 1, QStringLiteral("г"), 450.5));
        // Only this dish has a photo, and the file is created below. A read clears the photo of a
        // record whose file is missing.
        salads->Bludi.back()->Foto = QStringLiteral("caesar.jpg");
        auto drinks = std::make_unique<AListTip>();
        drinks->ID = 11;
        // This type is off and keeps its default change date, so those defaults are also tested.
        drinks->Tip_Isp = false;
        drinks->Naim_Tip = TextOfLength(QStringLiteral("Drinks and cocktails "), 99);
        drinks->N_Yarl = 2;
        drinks->Bludi.push_back(dish(103, QStringLiteral("Espresso"), 2, QStringLiteral("мл"), 150));
        drinks->Bludi.push_back(dish(104, QStringLiteral("Морс клюквенный"), 2, QStringLiteral("мл"), 120));
        drinks->Bludi.push_back(dish(105, QStringLiteral("Lemon pie"), 3, QStringLiteral("pcs"), 210));
        // A dish type with no dishes, which the round trip checks comes back empty.
        auto empty = std::make_unique<AListTip>();
        empty->ID = 12;
        empty->Naim_Tip = QStringLiteral("Сезонное меню");
        t.catalogue.DishTypeList.push_back(std::move(salads));
        t.catalogue.DishTypeList.push_back(std::move(drinks));
        t.catalogue.DishTypeList.push_back(std::move(empty));
        AddPhoto(QStringLiteral("caesar.jpg"));
        // The function keys hold the dishes their stored ids name, as in a running terminal.
        for (std::size_t slot = 0; slot < t.settings.HotKeyDishes.size(); ++slot) {
            if (const AListBl* held = FindDish(t, t.settings.HotKeyDishes[slot])) {
                FillLineFromDish(*t.hall.HotKeyDishes[slot], *held);
            }
        }

        t.catalogue.ModifierList.push_back(
            std::make_unique<AListModif>(AListModif{1, QStringLiteral("Без лука")}));
        t.catalogue.ModifierList.push_back(
            std::make_unique<AListModif>(AListModif{2, QStringLiteral("No ice")}));

        t.catalogue.StaffList.push_back(
            std::make_unique<AListOB>(AListOB{1, QStringLiteral("Анна Смирнова"), 3, 0x00C0FFC0,
                                              QStringLiteral("4821"), QStringLiteral("anna.png"), false}));
        t.catalogue.StaffList.push_back(std::make_unique<AListOB>(
            AListOB{7, TextOfLength(QStringLiteral("John Waiter "), 149), 2, 0x0000FF00,
                    TextOfLength(QStringLiteral("9"), 29), QString(), false}));
        AddPhoto(QStringLiteral("anna.png"));

        t.catalogue.StationList.push_back(std::make_unique<AListKuh>(
            AListKuh{1, 0, QStringLiteral("Кухня"), 0x00FFFF00, QStringLiteral("1111"),
                     QStringLiteral("Kitchen printer"), QStringLiteral("kitchen.xml"), false}));
        t.catalogue.StationList.push_back(std::make_unique<AListKuh>(
            AListKuh{2, 0, QStringLiteral("Бар"), 0x000000FF, QString(), QString(), QString(), false}));
        // The station's third text is a file name too, and it must exist in the photo folder to
        // survive a read.
        AddPhoto(QStringLiteral("kitchen.xml"));

        t.customers.DiscountStepList.push_back(
            std::make_unique<DiscountStep>(DiscountStep{1, 10000, 5, false}));
        t.customers.DiscountStepList.push_back(
            std::make_unique<DiscountStep>(DiscountStep{2, 50000.5, 10, false}));

        AListKlSkid client;
        client.ID = 31;
        client.DatS = 45000;
        client.DAT_IZM = 45499.75;
        client.FIO = TextOfLength(QStringLiteral("Иванова Мария Петровна "), 149);
        client.Adres = TextOfLength(QStringLiteral("ул. Ленина, д. 5 "), 199);
        // Only the first client has a photo, and it is created below.
        client.Foto = QStringLiteral("ivanova.jpg");
        client.Tel = QStringLiteral("+7 900 123-45-67");
        client.Email = QStringLiteral("maria@example.org");
        client.Kod = QStringLiteral("000123456789");
        client.Skidka = 7;
        client.Avans = 1500.25;
        client.DR = 32000;
        client.Summa = 12345.5;
        client.UtogSm = 99999.75;
        client.DatRas = 45300;
        // make_unique copies `client`, so the same object can be edited and used again for the
        // second record.
        t.customers.CardClientList.push_back(std::make_unique<AListKlSkid>(client));
        // The second client keeps every other field of the first and differs only in id, name,
        // photo and code.
        client.ID = 32;
        client.FIO = QStringLiteral("Peter Brown");
        client.Foto.clear();
        client.Kod = QStringLiteral("555");
        t.customers.CardClientList.push_back(std::make_unique<AListKlSkid>(client));
        AddPhoto(QStringLiteral("ivanova.jpg"));

        t.catalogue.RemovalReasonList.push_back(
            std::make_unique<AListPrimUdalBl>(AListPrimUdalBl{1, QStringLiteral("Гость отказался")}));
        t.catalogue.RemovalReasonList.push_back(
            std::make_unique<AListPrimUdalBl>(AListPrimUdalBl{2, QStringLiteral("Wrong dish")}));

        t.customers.DeliveryClientList.push_back(std::make_unique<AListDostKl>(
            AListDostKl{4, QStringLiteral("+7 901 000-00-01"), QStringLiteral("Сидоров"),
                        QStringLiteral("пр. Мира, 1")}));
        t.customers.BookingList.push_back(std::make_unique<AListBron>(
            AListBron{5, 3, 45501.8125, 2, 6, QStringLiteral("День рождения, торт свой")}));
        t.catalogue.MenuLanguageList.push_back(
            std::make_unique<AListMYzik>(AListMYzik{1, 0, QStringLiteral("English"), QStringLiteral("en.png"),
                                                    QStringLiteral("check_en.xml"), false}));
        AddPhoto(QStringLiteral("en.png"));
        AddPhoto(QStringLiteral("check_en.xml"));
        // Both translations belong to menu language 1.
        t.catalogue.DishTranslationList.push_back(std::make_unique<AListMYBl>(
            AListMYBl{1, QStringLiteral("Оливье"), QStringLiteral("Olivier salad")}));
        t.catalogue.DishTranslationList.push_back(std::make_unique<AListMYBl>(
            AListMYBl{1, QStringLiteral("Морс клюквенный"), QStringLiteral("Cranberry drink")}));
        // The delivery list stays empty.
    }

    // Every table gets its own name, place, colour, staff member and discount.
    static void FillTables(Terminal& t) {
        // Runs over every table the hall holds, not only the first TableCount, so tables above the
        // count are also checked.
        for (int i = 0; i < kTableCount; ++i) {
            AListStolK& table = *t.hall.TableList[i];
            // For i = 7: Left 70, Top 36, Width 60, Height 72, Color 0x00102037, a staff name,
            // discount 7.
            table.NameStol = QStringLiteral("Стол %1").arg(i + 1);
            table.Left = 10 * i;
            table.Top = 5 * i + 1;
            table.Width = 60 + i % 7;
            table.Height = 70 + i % 5;
            table.Color = 0x00102030 + i;
            // Odd tables get the staff name and even ones an empty name, so both forms are
            // covered.
            table.Naim_OB = i % 2 ? QStringLiteral("Анна Смирнова") : QString();
            table.Skidka = static_cast<Byte>(i % 30);
        }
    }
};

// The settings whose values differ, by name, for a readable failure.
inline QStringList DifferingSettings(const Settings& a, const Settings& b) {
    // The two records are printed into two parallel lists and then compared by position.
    QStringList left;
    QStringList right;
    const auto describe = [](QStringList& out) {
        // Returns a visitor bound to `out`, so the same formatting fills either list.
        return [&out](const SettingInfo& info, const auto& value) {
            using T = std::remove_cvref_t<decltype(value)>;
            QString text;
            if constexpr (std::is_same_v<T, QString>) {
                text = value;
            } else if constexpr (std::is_same_v<T, TFon>) {
                // A font is printed as all seven fields, so a change in any one field shows.
                text = QStringLiteral("%1/%2/%3/%4/%5/%6/%7")
                           .arg(value.Ch)
                           .arg(value.Co)
                           .arg(value.He)
                           .arg(value.Na)
                           .arg(value.Pi)
                           .arg(value.Si)
                           .arg(value.St);
            } else {
                // Seventeen significant digits print two different doubles differently, so a tiny
                // change is still reported.
                text = QString::number(value, 'g', 17);
            }
            out << QString::fromLatin1(info.name) + QLatin1Char('=') + text;
        };
    };
    VisitSettings(a, describe(left));
    VisitSettings(b, describe(right));
    QStringList differing;
    // Both lists come from visiting the same type, so they have equal length. The bound only
    // guards indexing.
    for (qsizetype i = 0; i < left.size() && i < right.size(); ++i) {
        if (left[i] != right[i]) {
            // Each difference reads as "name=left | name=right".
            differing << left[i] + QStringLiteral(" | ") + right[i];
        }
    }
    return differing;
}

}  // namespace qv::test
