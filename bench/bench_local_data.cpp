// Saving and loading the local data file of a large establishment: 5,000 dishes in 60 dish types
// and 1,000 discount-card clients. Beside the whole save and load, the steps they are made of
// (building and parsing the image, the codec, the atomic write of the same bytes) are measured in
// the same run, so the figures show where the time goes.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <memory>

#include "files/local_data_file.h"
#include "model/terminal.h"
#include "saved_file_steps.h"

namespace {

// 5,000 dishes over 60 types gives 83 per type with 20 left over. LargeTerminal gives one extra
// dish to each of the first 20 types, so types 1–20 hold 84 dishes and types 21–60 hold 83.
constexpr int kDishTypes = 60;
constexpr int kDishes = 5000;
constexpr int kClients = 1000;
// Only dishes whose running index is below this get a photo name and a photo file, so dish IDs
// 1–500 carry photos.
constexpr int kDishesWithPhoto = 500;

// Names pair `dish % 16` with `dish % 10`, so word pairs repeat every 80 dishes. The " №" suffix
// with the dish number still keeps every name distinct.
const char* const kDishWords[] = {"Салат", "Суп",  "Котлета", "Стейк", "Пирог", "Блины",  "Соус",   "Паста",
                                  "Пицца", "Рагу", "Морс",    "Чай",   "Кофе",  "Десерт", "Гарнир", "Рыба"};
const char* const kDishAdjectives[] = {"домашний",  "фирменный", "острый",  "с грибами",    "по-деревенски",
                                       "с зеленью", "из печи",   "с сыром", "классический", "по-итальянски"};
// Client names pair `c % 12` with `c % 8` and repeat every 24 clients. The trailing number keeps
// each FIO distinct.
const char* const kSurnames[] = {"Иванов", "Петров",  "Сидоров", "Кузнецов", "Смирнов", "Попов",
                                 "Волков", "Соколов", "Лебедев", "Козлов",   "Новиков", "Морозов"};
const char* const kGivenNames[] = {"Александр", "Мария", "Дмитрий", "Анна",
                                   "Сергей",    "Елена", "Игорь",   "Ольга"};

QString Utf8(const char* text) {
    return QString::fromUtf8(text);
}

// A terminal holding a large catalogue, in the program folder `folder`.
std::unique_ptr<qv::Terminal> LargeTerminal(const QString& folder) {
    auto terminal = std::make_unique<qv::Terminal>();
    terminal->Paths = qv::ProgramPaths::FromFolder(folder);
    // The photo files below are opened for writing inside this folder, so it has to exist before
    // the dish loop.
    QDir().mkpath(terminal->Paths.PhotoFolder);
    qv::Settings& s = terminal->settings;
    s.Edit_Name_Zavd = QStringLiteral("Ресторан «Большое меню»");
    s.TableCount = 120;
    // The loop indexes TableList directly up to 119, so the hall's list must already hold at least
    // 120 tables. Tables sit 12 to a row, 60 apart: for example, i = 25 gives Left 60 and Top 120.
    for (int i = 0; i < 120; ++i) {
        terminal->hall.TableList[i]->NameStol = QStringLiteral("Стол %1").arg(i + 1);
        terminal->hall.TableList[i]->Left = 60 * (i % 12);
        terminal->hall.TableList[i]->Top = 60 * (i / 12);
    }
    // Dishes read `UnitList[ID_ED - 1]`, so these six units must be the list's first entries, in
    // ID order 1–6.
    for (int unit = 1; unit <= 6; ++unit) {
        terminal->catalogue.UnitList.push_back(std::make_unique<qv::AListEdIzm>(
            qv::AListEdIzm{unit, QStringList{"г", "мл", "шт", "порц.", "кг", "л"}.at(unit - 1)}));
    }
    int dish = 0;
    for (int t = 0; t < kDishTypes; ++t) {
        auto type = std::make_unique<qv::AListTip>();
        type->ID = t + 1;
        type->DAT_IZM = 45000 + t;
        type->Tip_Isp = true;
        type->Naim_Tip = QStringLiteral("Раздел меню %1").arg(t + 1);
        type->N_Yarl = static_cast<qv::Byte>(t % 4);
        // For example, t = 19 gives 83 + 1 = 84 dishes, and t = 20 gives 83 + 0 = 83.
        const int count = kDishes / kDishTypes + (t < kDishes % kDishTypes ? 1 : 0);
        // `dish` runs on across types, so IDs are 1–5000 with no repeats in the whole catalogue.
        for (int k = 0; k < count; ++k, ++dish) {
            auto d = std::make_unique<qv::AListBl>();
            d->ID = dish + 1;
            // Each dish is a hundredth of a day later than the one before: dish 4999 gets 45000.5
            // + 49.99 = 45050.49.
            d->DAT_IZM = 45000.5 + dish * 0.01;
            d->Blud_Isp = true;
            d->Naim_Bl = Utf8(kDishWords[dish % 16]) + QLatin1Char(' ') + Utf8(kDishAdjectives[dish % 10]) +
                         QStringLiteral(" №%1").arg(dish + 1);
            d->Naim_nBl = d->Naim_Bl;
            // "4600" is followed by the dish index padded to nine digits, so dish 42 gives
            // "4600000000042", 13 characters.
            d->Strih = QStringLiteral("4600%1").arg(dish, 9, 10, QLatin1Char('0'));
            d->Porciy = 100 + dish % 300;
            d->ID_ED = 1 + dish % 6;
            d->Naim_ED = terminal->catalogue.UnitList[d->ID_ED - 1]->Naim_ED;
            // Prices fall in 90–1589; for example, dish 100 gives 90 + 3700 % 1500 = 790, and its
            // CenaKalk is a third of that.
            d->Cena = 90 + (dish * 37) % 1500;
            d->CenaKalk = d->Cena / 3;
            d->KolSL = dish % 50;
            d->Otvets = static_cast<qv::Byte>(dish % 3);
            d->OtvKuh = 1 + dish % 3;
            if (dish < kDishesWithPhoto) {
                d->Foto = QStringLiteral("dish_%1.jpg").arg(dish + 1);
                QFile photo(terminal->Paths.PhotoFolder + QLatin1Char('/') + d->Foto);
                // The photo is only created, never written, so each photo file exists with zero
                // bytes.
                photo.open(QIODevice::WriteOnly);
            }
            d->PostSkid = static_cast<qv::Byte>(dish % 20);
            type->Bludi.push_back(std::move(d));
        }
        terminal->catalogue.DishTypeList.push_back(std::move(type));
    }
    for (int c = 0; c < kClients; ++c) {
        auto client = std::make_unique<qv::AListKlSkid>();
        client->ID = c + 1;
        client->DatS = 44000 + c;
        client->DAT_IZM = 45000 + c * 0.5;
        client->FIO = Utf8(kSurnames[c % 12]) + QLatin1Char(' ') + Utf8(kGivenNames[c % 8]) +
                      QStringLiteral(" %1").arg(c + 1);
        client->Adres =
            QStringLiteral("г. Москва, ул. Садовая, д. %1, кв. %2").arg(c % 200 + 1).arg(c % 90 + 1);
        // Nine padded digits follow "+7 9": client 999 gives 100000000 + 7911081, so "+7
        // 9107911081".
        client->Tel = QStringLiteral("+7 9%1").arg(100000000 + c * 7919, 9, 10, QLatin1Char('0'));
        client->Email = QStringLiteral("client%1@example.ru").arg(c + 1);
        client->Kod = QStringLiteral("%1").arg(2000000 + c);
        client->Skidka = static_cast<qv::Byte>(c % 15);
        client->Avans = c % 7 * 100.0;
        client->DR = 30000 + c * 3;
        client->Summa = c * 123.45;
        client->UtogSm = c * 987.65;
        terminal->customers.CardClientList.push_back(std::move(client));
    }
    for (int k = 0; k < 30; ++k) {
        terminal->catalogue.StaffList.push_back(
            std::make_unique<qv::AListOB>(qv::AListOB{k + 1,
                                                      QStringLiteral("Сотрудник %1").arg(k + 1),
                                                      static_cast<qv::Byte>(k % 4),
                                                      0,
                                                      QString::number(1000 + k),
                                                      {},
                                                      false}));
    }
    return terminal;
}

// One large terminal and its saved file, shared by the benchmarks.
qv::bench::SavedFile& Saved() {
    // One static SavedFile serves every benchmark. It is filled on the first call, while
    // `terminal` is still empty, and later calls return it unchanged.
    static qv::bench::SavedFile file;
    if (!file.terminal) {
        file.terminal = LargeTerminal(file.folder.path());
        // This first save puts the file on disk before its path is taken, so the load benchmarks
        // have a file to read.
        qv::SaveLocalData(*file.terminal);
        file.path = qv::LocalDataFilePath(*file.terminal);
        // The image and its packed bytes are kept beside the file, so the step benchmarks can
        // reuse them instead of rebuilding.
        file.image = qv::BuildLocalDataImage(*file.terminal);
        file.packed = qv::PackLocalDataImage(file.image).bytes;
        file.writeOptions.ownerOnly = true;  // as the save writes it: the file holds passwords
    }
    return file;
}

void BM_SaveLocalData(benchmark::State& state) {
    qv::bench::SavedFile& file = Saved();
    for (auto _ : state) {
        // Each iteration saves the same unchanged terminal over the same file again. Handing the
        // outcome to DoNotOptimize keeps the call's result in use.
        const qv::LocalDataSaveOutcome outcome = qv::SaveLocalData(*file.terminal);
        benchmark::DoNotOptimize(outcome);
    }
    qv::bench::ReportFileSizes(state, file);
}

void BM_LoadLocalData(benchmark::State& state) {
    qv::bench::TimeLoadIntoNewTerminal(
        state, Saved(),
        [](qv::Terminal& terminal) {
            // Only the Loaded outcome counts as success here. The second lambda has nothing to do
            // for this file.
            return qv::LoadLocalData(terminal).outcome == qv::LocalDataLoadOutcome::Loaded;
        },
        [](qv::Terminal&) {});
}

// The steps of a save: the image, then the codec and the atomic write.
void BM_BuildImage(benchmark::State& state) {
    const qv::bench::SavedFile& file = Saved();
    for (auto _ : state) {
        // Each iteration builds the image afresh from the unchanged shared terminal.
        benchmark::DoNotOptimize(qv::BuildLocalDataImage(*file.terminal));
    }
}

// The steps of a load: reading the bytes and the codec, then parsing the image.
void BM_ParseImage(benchmark::State& state) {
    const qv::bench::SavedFile& file = Saved();
    for (auto _ : state) {
        // This parses the image kept by Saved, so no file reading or codec work is timed here.
        benchmark::DoNotOptimize(qv::ParseLocalDataImage(file.image));
    }
}

BENCHMARK(BM_SaveLocalData)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildImage)->Unit(benchmark::kMillisecond);
// Saved is passed itself, not its result. The bool exists only so the call runs at namespace scope
// during static initialisation, in order with the BENCHMARK lines around it.
const bool kSaveStepsRegistered = qv::bench::RegisterSaveSteps(&Saved);
BENCHMARK(BM_LoadLocalData)->Unit(benchmark::kMillisecond);
const bool kLoadStepsRegistered = qv::bench::RegisterLoadSteps(&Saved);
BENCHMARK(BM_ParseImage)->Unit(benchmark::kMillisecond);

}  // namespace
