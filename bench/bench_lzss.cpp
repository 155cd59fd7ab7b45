// The data-file codec on a 1 MB image shaped like the local data file (settings block, dish
// types with their dishes, discount clients), beside zlib level 6 on the same bytes in the same
// run. Figures and how to read them: bench/README.md.
#include <benchmark/benchmark.h>
#include <zlib.h>

#include <QByteArray>
#include <QString>
#include <QtEndian>

#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

#include "files/lzss.h"

namespace {

// 1,048,576 bytes. The clients loop writes until it reaches this size, and Build then cuts the
// image to exactly this length.
constexpr qsizetype kImageSize = 1024 * 1024;

// Appends values in the data file's encodings: little-endian integers and doubles, strings as
// a 16-bit count of 4 × UTF-16 units, the UTF-16LE text, a zero unit and zero filler.
class ImageWriter {
  public:
    // The cast keeps only the low eight bits of `value`.
    void Byte(int value) { bytes_.append(static_cast<char>(value)); }
    void Word(int value) { Append<quint16>(static_cast<quint16>(value)); }
    void Integer(std::int32_t value) { Append<qint32>(value); }
    // The double's eight bytes are copied as an integer and then written little-endian like the
    // other numbers.
    void Real(double value) {
        quint64 bits = 0;
        std::memcpy(&bits, &value, sizeof bits);
        Append<quint64>(bits);
    }
    // For example, "Суп" gives the count 12, then 6 bytes of UTF-16LE text, then 6 zero bytes: 14
    // bytes in all. Text past `limit` UTF-16 units is dropped first.
    void String(const QString& text, qsizetype limit) {
        const QString cut = text.left(limit);
        Word(static_cast<int>(4 * cut.size()));
        // An empty string is just its two-byte count of 0, with no filler.
        if (cut.isEmpty()) {
            return;
        }
        for (const QChar c : cut) {
            Word(c.unicode());
        }
        bytes_.append(QByteArray(2 * cut.size(), '\0'));
    }
    void Font(const QString& name, int size, int style) {
        Byte(204);  // charset
        Integer(0);
        // Integer division truncates toward zero: size 12 gives -16, and size 14 gives -56 / 3 =
        // -18.
        Integer(-size * 4 / 3);
        String(name, 49);
        Byte(1);
        Integer(size);
        Byte(style);
    }
    QByteArray& bytes() { return bytes_; }

  private:
    template <typename T>
    void Append(T value) {
        // qToLittleEndian fills the buffer in little-endian order, so the image bytes are the same
        // on any host.
        char buffer[sizeof(T)];
        qToLittleEndian<T>(value, buffer);
        bytes_.append(buffer, sizeof(T));
    }

    QByteArray bytes_;
};

class ImageBuilder {
  public:
    // The header and the three sections are written in this fixed order. The clients loop can
    // overshoot the size by up to one record, and the truncate removes that excess.
    QByteArray Build() {
        out_.Byte(7);
        out_.Byte(6);
        out_.bytes().append("2.09zs");
        Settings();
        Catalogue();
        Clients();
        QByteArray image = out_.bytes();
        image.truncate(kImageSize);
        return image;
    }

  private:
    // Uses `random_() % size`, so `items` must not be empty.
    template <typename T>
    const T& Pick(const std::vector<T>& items) {
        return items[random_() % items.size()];
    }
    // The bounds are inclusive: Between(40, 400) is 40 plus a number from 0 to 360.
    int Between(int low, int high) { return low + static_cast<int>(random_() % (high - low + 1)); }
    QString Digits(int count) {
        QString text;
        for (int k = 0; k < count; ++k) {
            text += QChar(static_cast<char16_t>(u'0' + random_() % 10));
        }
        return text;
    }
    // A whole day from 45200 to 45600 plus a fraction of a day: Between values of 100 and 43200
    // give 45300.5.
    double Stamp() { return 45200.0 + Between(0, 400) + Between(0, 86399) / 86400.0; }

    // About the settings block's mix: flags, widths, times, paths, printer names and fonts.
    void Settings() {
        out_.Byte(0);
        out_.String(QStringLiteral("127.0.0.1"), 29);
        out_.Integer(3050);
        out_.String(QStringLiteral("/srv/quorvel/cafe.fdb"), 299);
        out_.Integer(1);
        // Forty pairs, each a 0-or-1 byte followed by a word from 40 to 400.
        for (int k = 0; k < 40; ++k) {
            out_.Byte(Between(0, 1));
            out_.Word(Between(40, 400));
        }
        out_.Real(10.0 / 24);
        out_.Real(23.0 / 24);
        out_.Font(QStringLiteral("DejaVu Sans"), 12, 1);
        out_.Font(QStringLiteral("DejaVu Sans"), 14, 1);
        for (int k = 1; k <= 4; ++k) {
            out_.String(QStringLiteral("sound%1.wav").arg(k), 299);
        }
        out_.String(QStringLiteral("Кафе «Берёзка»"), 149);
        out_.String(QStringLiteral("7701234567"), 149);
        out_.String(QStringLiteral("г. Москва, ул. Садовая, д. 5"), 149);
        out_.Integer(25);
        for (int k = 0; k < 10; ++k) {
            out_.String(k % 5 == 0 ? QStringLiteral("Kitchen-Printer") : QString(), 299);
        }
        // Each of the seven cases comes up 40 times over 280 fields. That gives 40 integers, 40
        // reals in quarter steps up to 25, 40 strings and 160 flag bytes.
        for (int k = 0; k < 280; ++k) {
            switch (k % 7) {
                case 0:
                    out_.Integer(Between(0, 1000));
                    break;
                case 1:
                    out_.Real(Between(0, 100) / 4.0);
                    break;
                case 2:
                    // k % 7 == 2 together with k % 3 == 0 holds when k = 9, 30, 51 and so on, so
                    // 13 of these 40 strings are non-empty.
                    out_.String(k % 3 == 0 ? QStringLiteral("check.fr3") : QString(), 299);
                    break;
                default:
                    out_.Byte(Between(0, 1));
            }
        }
    }

    // There are 28 kinds and 18 details. About one name in three gets a second detail, which may
    // repeat the first.
    QString DishName() {
        const std::vector<QString> kinds = {"Салат",   "Суп",    "Борщ",   "Солянка", "Пельмени", "Вареники",
                                            "Шашлык",  "Стейк",  "Плов",   "Пицца",   "Паста",    "Блины",
                                            "Сырники", "Омлет",  "Чай",    "Кофе",    "Капучино", "Латте",
                                            "Сок",     "Морс",   "Компот", "Пиво",    "Вино",     "Коктейль",
                                            "Котлета", "Жаркое", "Уха",    "Хачапури"};
        const std::vector<QString> details = {
            "с курицей", "с грибами",    "домашний", "по-французски", "из говядины", "со сметаной",
            "острый",    "классический", "большой",  "0,5 л",         "250 г",       "с сыром",
            "«Цезарь»",  "фирменный",    "детский",  "с лососем",     "овощной",     "на углях"};
        QString name = Pick(kinds) + QLatin1Char(' ') + Pick(details);
        if (random_() % 3 == 0) {
            name += QLatin1Char(' ') + Pick(details);
        }
        return name;
    }

    void Dish(std::int32_t id) {
        const std::vector<QString> units = {"порц", "шт", "г", "мл", "л"};
        // Prices run from 50 to 2500 in steps of 5. The second real written is 40% of the price:
        // Between = 100 gives 500 and 200.
        const double price = Between(10, 500) * 5.0;
        out_.Integer(id);
        out_.Real(Stamp());
        // The comparison writes 1, or 0 when the draw is a multiple of ten.
        out_.Byte(random_() % 10 != 0);
        out_.String(DishName(), 149);
        // About half the dishes get a 13-character code of "4600" plus nine random digits; the
        // rest get an empty string.
        out_.String(random_() % 2 == 0 ? QStringLiteral("4600") + Digits(9) : QString(), 59);
        out_.Real(Pick(std::vector<double>{1.0, 0.5, 250.0, 330.0, 100.0}));
        out_.String(Pick(units), 29);
        out_.Real(price);
        out_.Real(price * 0.4);
        out_.Real(Between(0, 100));
        out_.Byte(Between(0, 3));
        out_.Integer(Between(0, 4));
        out_.String(random_() % 3 == 0 ? QStringLiteral("dish_%1.jpg").arg(id) : QString(), 299);
        out_.Byte(random_() % 8 == 0);
        out_.Byte(random_() % 5 == 0 ? 10 : 0);
        out_.Byte(random_() % 6 == 0);
        out_.Byte(random_() % 4 == 0);
    }

    // Dish types with their dishes: about two thirds of the image.
    void Catalogue() {
        const int types = 90;
        // Each count is written as one less than the number of entries that follow: 89 for the 90
        // types, and `dishes - 1` for each type.
        out_.Integer(types - 1);
        // Dish IDs run on across types. With 30–50 dishes per type, the catalogue holds between
        // 2,700 and 4,500 dishes.
        std::int32_t dishId = 1;
        for (int type = 0; type < types; ++type) {
            out_.Integer(type + 1);
            out_.Real(Stamp());
            out_.Byte(1);
            out_.String(QStringLiteral("Раздел меню %1").arg(type + 1), 99);
            out_.Byte(type % 12);
            const int dishes = Between(30, 50);
            out_.Integer(dishes - 1);
            for (int k = 0; k < dishes; ++k) {
                Dish(dishId++);
            }
        }
    }

    // Discount clients fill the rest.
    void Clients() {
        const std::vector<QString> surnames = {"Иванов",  "Петров",  "Смирнов", "Кузнецов", "Попов",
                                               "Соколов", "Лебедев", "Козлов",  "Новиков",  "Морозов"};
        const std::vector<QString> names = {"Алексей", "Дмитрий", "Сергей", "Андрей", "Михаил",
                                            "Елена",   "Ольга",   "Мария",  "Анна",   "Наталья"};
        const std::vector<QString> streets = {"Ленина", "Садовая", "Мира", "Гагарина", "Пушкина"};
        std::int32_t id = 1;
        // The count is written as a fixed 1 << 20. The loop below stops by image size, so the
        // number of records depends on their random lengths.
        out_.Integer(1 << 20);
        while (out_.bytes().size() < kImageSize) {
            out_.Integer(id++);
            out_.Real(Stamp());
            out_.Real(Stamp());
            out_.String(Pick(surnames) + QLatin1Char(' ') + Pick(names), 149);
            out_.String(QStringLiteral("ул. %1, д. %2, кв. %3")
                            .arg(Pick(streets))
                            .arg(Between(1, 90))
                            .arg(Between(1, 300)),
                        199);
            out_.String(QString(), 299);
            out_.String(QStringLiteral("+7 9") + Digits(2) + QLatin1Char(' ') + Digits(3) + QLatin1Char('-') +
                            Digits(2) + QLatin1Char('-') + Digits(2),
                        69);
            out_.String(QStringLiteral("client%1@example.org").arg(id), 99);
            out_.String(Digits(13), 59);
            out_.Byte(Pick(std::vector<int>{0, 3, 5, 7, 10}));
            out_.Real(0.0);
            out_.Integer(Between(1, 366));
            out_.Real(Between(0, 200000) / 2.0);
            out_.Real(Between(0, 20000) / 2.0);
            out_.Integer(0);
        }
    }

    ImageWriter out_;
    // The fixed seed makes every RealisticImage call, in every run, produce the same bytes. That
    // is why the codec and zlib benchmarks compress identical input.
    std::mt19937 random_{2024};
};

QByteArray RealisticImage() {
    return ImageBuilder().Build();
}

void ReportThroughput(benchmark::State& state, qsizetype imageBytes, qsizetype packedBytes) {
    // Throughput is counted in uncompressed image bytes for compression and decompression alike.
    // The ratio is packed size over image size: for example, 350,000 / 1,048,576 ≈ 0.33.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * imageBytes);
    state.counters["ratio"] = static_cast<double>(packedBytes) / static_cast<double>(imageBytes);
}

void BM_LzssCompress(benchmark::State& state) {
    const QByteArray image = RealisticImage();
    // The level comes from the Arg values registered below, so this function runs once for each of
    // the three levels.
    const int level = static_cast<int>(state.range(0));
    qsizetype packed = 0;
    for (auto _ : state) {
        const qv::LzssCompressResult result = qv::LzssCompress(image, level);
        if (!result.ok()) {
            state.SkipWithError("the codec refused the image");
            return;
        }
        // Only the last iteration's stream size is kept for the ratio.
        packed = result.stream.size();
        benchmark::DoNotOptimize(result.stream.constData());
    }
    ReportThroughput(state, image.size(), packed);
}
BENCHMARK(BM_LzssCompress)->Arg(qv::kLzssFileLevel)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

void BM_LzssDecompress(benchmark::State& state) {
    const QByteArray image = RealisticImage();
    const QByteArray stream = qv::LzssCompress(image, qv::kLzssFileLevel).stream;
    // The round trip is checked once before timing. If the bytes differ, the benchmark is skipped
    // before any iteration.
    if (qv::LzssDecompress(stream).data != image) {
        state.SkipWithError("the image did not come back");
        return;
    }
    for (auto _ : state) {
        const qv::LzssDecompressResult result = qv::LzssDecompress(stream);
        benchmark::DoNotOptimize(result.data.constData());
    }
    ReportThroughput(state, image.size(), stream.size());
}
BENCHMARK(BM_LzssDecompress)->Unit(benchmark::kMillisecond);

void BM_ZlibCompress6(benchmark::State& state) {
    const QByteArray image = RealisticImage();
    // compressBound gives zlib's worst-case output size for this input, so one buffer serves every
    // iteration.
    std::vector<Bytef> packed(compressBound(static_cast<uLong>(image.size())));
    uLongf packedSize = 0;
    for (auto _ : state) {
        // compress2 overwrites the size with the length it actually wrote, so the buffer capacity
        // has to be restored before each call.
        packedSize = static_cast<uLongf>(packed.size());
        if (compress2(packed.data(), &packedSize, reinterpret_cast<const Bytef*>(image.constData()),
                      static_cast<uLong>(image.size()), 6) != Z_OK) {
            state.SkipWithError("zlib failed");
            return;
        }
        benchmark::DoNotOptimize(packed.data());
    }
    ReportThroughput(state, image.size(), static_cast<qsizetype>(packedSize));
}
BENCHMARK(BM_ZlibCompress6)->Unit(benchmark::kMillisecond);

void BM_ZlibInflate(benchmark::State& state) {
    const QByteArray image = RealisticImage();
    std::vector<Bytef> packed(compressBound(static_cast<uLong>(image.size())));
    // The image is compressed once outside the loop; only inflation is timed.
    uLongf packedSize = static_cast<uLongf>(packed.size());
    compress2(packed.data(), &packedSize, reinterpret_cast<const Bytef*>(image.constData()),
              static_cast<uLong>(image.size()), 6);
    std::vector<Bytef> restored(static_cast<std::size_t>(image.size()));
    for (auto _ : state) {
        // uncompress writes back the length it produced. Checking that length against the image
        // size catches a short result even when the call returns Z_OK.
        uLongf restoredSize = static_cast<uLongf>(restored.size());
        if (uncompress(restored.data(), &restoredSize, packed.data(), packedSize) != Z_OK ||
            restoredSize != static_cast<uLongf>(image.size())) {
            state.SkipWithError("zlib failed");
            return;
        }
        benchmark::DoNotOptimize(restored.data());
    }
    ReportThroughput(state, image.size(), static_cast<qsizetype>(packedSize));
}
BENCHMARK(BM_ZlibInflate)->Unit(benchmark::kMillisecond);

}  // namespace
