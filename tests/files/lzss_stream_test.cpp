// The exact bytes the compressor writes, and when it refuses.
#include <gtest/gtest.h>

#include "files/lzss.h"
#include "files/lzss_test_support.h"

namespace qv {
namespace {

using lzss_test::ParseStream;

QByteArray Hex(const char* text) {
    return QByteArray::fromHex(QByteArray(text));
}

struct HandCheckedStream {
    const char* name;
    QByteArray data;
    int level;
    QByteArray expected;
};

// Worked out by hand from the algorithm, level 4 (window 14 bits, lengths 4 bits, minimum 3):
//
// 48 × 'a'. Positions 0–2 are literals: a match may not reach the position being coded, so the
// candidates behind them are too short. At 2 the look-up at 3 finds 3 bytes at distance 3:
// literal, match (3,3), now at 6. At 6 the best is (6,6), at 7 (7,7): literal, match (7,7), at
// 14. Likewise literal, match (15,15), at 30. At 30 the match at distance 30 reaches the longest
// length 18, at 31 only 17 remain: match (30,18), ending at 48.
// Header 4C 5A 53 53 | 00 00 00 30 | 0E 04; tokens 0 01100001 (×3), 1 00000000000000 0000,
// 0 01100001, 1 00000000000100 0100, 0 01100001, 1 00000000001100 1100,
// 1 00000000011011 1111, then 16 zero bits: 217 bits. 13 units leave while the accumulator
// fills, the flush adds four bytes: 30 98 4C 30 00 00 C3 00 11 0C 30 03 32 00 DF 80 00 00.
//
// 39 × 'a' + 'b'. As above up to 30; there only 9 bytes equal the start (the 10th is 'b'), and
// at 31 only 8: match (30,9) = 1 00000000011011 0110, then the literal 'b' = 0 01100010.
// 226 bits: 14 units and the flush, 30 bytes.
// The output has passed 40 − 16 bytes, but it was below that at the top of every pass, so the
// stream stands.
TEST(LzssStream, HandCheckedStreamsMatchToTheBit) {
    const HandCheckedStream cases[] = {
        {"48 a", QByteArray(48, 'a'), 4,
         Hex("4C 5A 53 53 00 00 00 30 0E 04 30 98 4C 30 00 00 C3 00 11 0C 30 03 32 00 DF 80 00 00")},
        {"39 a and b", QByteArray(39, 'a') + 'b', 4,
         Hex("4C 5A 53 53 00 00 00 28 0E 04 30 98 4C 30 00 00 C3 00 11 0C 30 03 32 00 DB 18 80 00 00 00")},
    };
    for (const HandCheckedStream& test : cases) {
        SCOPED_TRACE(test.name);
        const LzssCompressResult result = LzssCompress(test.data, test.level);
        ASSERT_TRUE(result.ok());
        EXPECT_EQ(result.stream.toHex(' '), test.expected.toHex(' '));
        const LzssDecompressResult back = LzssDecompress(result.stream);
        ASSERT_TRUE(back.ok()) << back.error.toStdString();
        EXPECT_EQ(back.data, test.data);
    }
}

TEST(LzssStream, HeaderCarriesSizeAndTheParametersOfEachLevel) {
    struct Case {
        int level;
        int windowBits;
    };
    // Lengths always take 4 bits; every level not in 1–4 falls back to a 10-bit window.
    const Case cases[] = {{1, 13}, {2, 13}, {3, 14}, {4, 14}, {0, 10}, {5, 10}, {-1, 10}};
    const QByteArray data = lzss_test::EnglishText(70000, 3);
    for (const Case& test : cases) {
        SCOPED_TRACE(test.level);
        const LzssCompressResult result = LzssCompress(data, test.level);
        ASSERT_TRUE(result.ok());
        // 70000 = 0x00011170: the high half first.
        EXPECT_EQ(result.stream.left(8), Hex("4C5A535300011170"));
        EXPECT_EQ(static_cast<int>(result.stream.at(8)), test.windowBits);
        EXPECT_EQ(static_cast<int>(result.stream.at(9)), 4);
        // Every token sits inside the stream, and the stream ends with the 16 zero bits and the
        // flush: two bytes per 16 bits written, plus two.
        const lzss_test::ParsedStream parsed = ParseStream(result.stream);
        const qsizetype totalBits = parsed.endBit + 16;
        EXPECT_EQ(result.stream.size(), 2 * (totalBits / 16) + 2);
    }
}

TEST(LzssStream, RefusesShortAndIncompressibleData) {
    struct Case {
        const char* name;
        QByteArray data;
        LzssRefusal refusal;
    };
    const Case cases[] = {
        {"empty", QByteArray(), LzssRefusal::TooShort},
        {"one byte", QByteArray(1, 'x'), LzssRefusal::TooShort},
        {"31 bytes", QByteArray(31, 'a'), LzssRefusal::TooShort},
        // The 48 × 'a' walk-through: at the pass starting at 14 the output holds 16 bytes,
        // which for 32 bytes of input is the limit of 32 − 16.
        {"32 × a", QByteArray(32, 'a'), LzssRefusal::NotCompressible},
        // At the pass starting at 36 exactly 38 − 16 = 22 bytes are out: refused, although the
        // two literals left would have ended the stream.
        {"36 × a and bb", QByteArray(36, 'a') + "bb", LzssRefusal::NotCompressible},
        {"random", lzss_test::RandomBytes(4096, 11), LzssRefusal::NotCompressible},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        for (const int level : {1, 2, 3, 4, 0}) {
            SCOPED_TRACE(level);
            const LzssCompressResult result = LzssCompress(test.data, level);
            EXPECT_EQ(result.refusal, test.refusal);
            EXPECT_FALSE(result.ok());
            EXPECT_TRUE(result.stream.isEmpty());
        }
        EXPECT_FALSE(LzssRefusalText(test.refusal).isEmpty());
    }
}

}  // namespace
}  // namespace qv
