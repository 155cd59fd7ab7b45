// Whatever the compressor accepts comes back unchanged, at every level.
#include <gtest/gtest.h>

#include "files/lzss.h"
#include "files/lzss_test_support.h"

namespace qv {
namespace {

// Strings as the data files store them: UTF-16LE with terminators and zero filler.
QByteArray Utf16Strings() {
    QByteArray data;
    const QString names[] = {QStringLiteral("Официант"),
                             QStringLiteral("Кухня №2"),
                             QStringLiteral("Café crème"),
                             QStringLiteral("Чек 000125"),
                             QString(),
                             QStringLiteral("😀 emoji")};
    // Cycles the six names over 400 strings, each with its index appended, so the empty name
    // yields only digits; the emoji counts as two UTF-16 code units in the stored count.
    for (int k = 0; k < 400; ++k) {
        data += lzss_test::StoredString(names[k % std::size(names)] + QString::number(k));
    }
    return data;
}

TEST(LzssRoundTrip, RestoresEveryAcceptedInputAtEveryLevel) {
    struct Case {
        const char* name;
        QByteArray data;
        LzssRefusal refusal;  // None: must round-trip
    };
    const Case cases[] = {
        {"empty", QByteArray(), LzssRefusal::TooShort},
        {"one byte", QByteArray(1, '\x7F'), LzssRefusal::TooShort},
        {"all the same", QByteArray(1000, '\xFF'), LzssRefusal::None},
        {"random", lzss_test::RandomBytes(64 * 1024, 21), LzssRefusal::NotCompressible},
        {"three letters", lzss_test::RandomBytes(50000, 22, "xyz"), LzssRefusal::None},
        {"text", lzss_test::EnglishText(100000, 23), LzssRefusal::None},
        {"UTF-16LE strings", Utf16Strings(), LzssRefusal::None},
        {"1 MB of catalogue records", lzss_test::CatalogueLikeImage(1024 * 1024, 24), LzssRefusal::None},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // Levels 0 and 9 lie outside 1–4. Each case has one expected refusal, so the outcome must
        // not depend on the level.
        for (const int level : {1, 2, 3, 4, 0, 9}) {
            SCOPED_TRACE(level);
            const LzssCompressResult packed = LzssCompress(test.data, level);
            ASSERT_EQ(packed.refusal, test.refusal);
            // A refused input has no stream to unpack.
            if (!packed.ok()) {
                continue;
            }
            // An accepted stream is always strictly shorter than its input.
            EXPECT_LT(packed.stream.size(), test.data.size());
            const LzssDecompressResult back = LzssDecompress(packed.stream);
            ASSERT_TRUE(back.ok()) << back.error.toStdString();
            EXPECT_TRUE(back.data == test.data);
        }
    }
}

}  // namespace
}  // namespace qv
