// Damaged and hostile streams: the decoder reports them and never reads or writes out of bounds
// (these tests are also run under AddressSanitizer).
#include <gtest/gtest.h>

#include <QtEndian>

#include "files/lzss.h"
#include "files/lzss_test_support.h"

namespace qv {
namespace {

using lzss_test::StreamBuilder;

QByteArray Packed(const QByteArray& data, int level) {
    const LzssCompressResult result = LzssCompress(data, level);
    EXPECT_TRUE(result.ok());
    return result.stream;
}

void ExpectRejected(const LzssDecompressResult& result) {
    EXPECT_FALSE(result.ok());
    EXPECT_FALSE(result.error.isEmpty());
    EXPECT_TRUE(result.data.isEmpty());
}

struct Sample {
    const char* name;
    QByteArray data;
    int level;
};

std::vector<Sample> Samples() {
    return {
        {"39 a and b", QByteArray(39, 'a') + 'b', 4},
        {"repeated blocks, level 0", QByteArray("abc1abc2abc3abc4abc5abc6").repeated(8), 0},
        {"catalogue records", lzss_test::CatalogueLikeImage(3000, 40), 4},
    };
}

// The reader takes 16-bit units, so a stream cut anywhere before the unit holding the last
// token's final bit must fail; cutting only the end mark and padding after it loses nothing.
TEST(LzssDamaged, TruncatedStreamsFailUnlessOnlyTheTailAfterTheLastTokenIsCut) {
    for (const Sample& sample : Samples()) {
        SCOPED_TRACE(sample.name);
        const QByteArray stream = Packed(sample.data, sample.level);
        const qsizetype endBit = lzss_test::ParseStream(stream).endBit;
        const qsizetype needed = 2 * ((endBit + 15) / 16);
        ASSERT_LT(needed, stream.size());
        for (qsizetype length = 0; length < stream.size(); ++length) {
            SCOPED_TRACE(length);
            const LzssDecompressResult result = LzssDecompress(stream.left(length));
            if (length < needed) {
                ExpectRejected(result);
            } else {
                ASSERT_TRUE(result.ok()) << result.error.toStdString();
                EXPECT_EQ(result.data, sample.data);
            }
        }
    }
}

// Without a checksum a flipped bit may still decode to other data of the declared size; it must
// never do anything else. Flips in the mark are always caught; flips after the last token
// change nothing.
TEST(LzssDamaged, SingleBitFlipsFailOrDecodeToTheDeclaredSize) {
    for (const Sample& sample : Samples()) {
        SCOPED_TRACE(sample.name);
        const QByteArray stream = Packed(sample.data, sample.level);
        const qsizetype endBit = lzss_test::ParseStream(stream).endBit;
        for (qsizetype bit = 0; bit < stream.size() * 8; ++bit) {
            SCOPED_TRACE(bit);
            QByteArray flipped = stream;
            flipped[bit / 8] = static_cast<char>(flipped[bit / 8] ^ (0x80 >> (bit % 8)));
            const LzssDecompressResult result = LzssDecompress(flipped);
            if (bit < 32) {
                ExpectRejected(result);
            } else if (bit >= endBit) {
                EXPECT_EQ(result.data, sample.data);
            } else if (result.ok()) {
                EXPECT_EQ(static_cast<quint32>(result.data.size()),
                          qFromBigEndian<quint32>(flipped.constData() + 4));
            } else {
                EXPECT_TRUE(result.data.isEmpty());
            }
        }
    }
}

TEST(LzssDamaged, HostileHeadersAndTokensAreRejected) {
    struct Case {
        const char* name;
        QByteArray stream;
        const char* errorPart;
    };
    QByteArray wrongMark = StreamBuilder().Header(3).Literal('a').Literal('b').Literal('c').Build();
    wrongMark[3] = 'Z';
    const Case cases[] = {
        {"wrong mark", wrongMark, "mark"},
        {"largest declared size", StreamBuilder().Header(0xFFFFFFFFu).Literal('a').Build(), "limit"},
        {"just above the size limit",
         StreamBuilder().Header(static_cast<std::uint32_t>(kLzssMaxDataSize) + 1).Literal('a').Build(),
         "limit"},
        // Allowed by the limit, but far more than a few bits could hold: rejected before allocating.
        {"size the bits cannot hold", StreamBuilder().Header(100'000'000).Literal('a').Match(3, 18).Build(),
         "ends before"},
        {"distance beyond the start", StreamBuilder().Header(10).Literal('x').Match(3, 3).Build(),
         "before the start"},
        {"match past the declared size",
         StreamBuilder().Header(5).Literal('a').Literal('b').Literal('c').Match(3, 3).Build(),
         "past the declared"},
        {"window of 0 bits", StreamBuilder().Header(1, 0, 4).Literal('a').Build(), "unsupported"},
        {"window of 25 bits", StreamBuilder().Header(1, 25, 4).Literal('a').Build(), "unsupported"},
        {"lengths of 0 bits", StreamBuilder().Header(1, 14, 0).Literal('a').Build(), "unsupported"},
        {"lengths of 17 bits", StreamBuilder().Header(1, 14, 17).Literal('a').Build(), "unsupported"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const LzssDecompressResult result = LzssDecompress(test.stream);
        ExpectRejected(result);
        EXPECT_TRUE(result.error.contains(QLatin1String(test.errorPart))) << result.error.toStdString();
    }
}

// Streams no compressor here writes, but which are sound and must decode.
TEST(LzssDamaged, UnusualButSoundStreamsDecode) {
    struct Case {
        const char* name;
        QByteArray stream;
        QByteArray data;
    };
    const QByteArray valid = Packed(QByteArray(48, 'a'), 4);
    const Case cases[] = {
        {"declares 0 bytes", StreamBuilder().Header(0).Build(), QByteArray()},
        {"declares 0 bytes, then junk", StreamBuilder().Header(0).Build() + "\xFF\xFF\x12\x34", QByteArray()},
        {"distance equal to the bytes produced",
         StreamBuilder().Header(6).Literal('x').Literal('y').Literal('z').Match(3, 3).Build(), "xyzxyz"},
        // Another writer may let a match overlap the bytes it produces; each copied byte may
        // repeat one just written.
        {"overlapping match, wider fields",
         StreamBuilder().Header(13, 16, 5).Literal('a').Literal('b').Literal('c').Match(3, 10).Build(),
         "abcabcabcabca"},
        {"an odd trailing byte", valid + '\x55', QByteArray(48, 'a')},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const LzssDecompressResult result = LzssDecompress(test.stream);
        ASSERT_TRUE(result.ok()) << result.error.toStdString();
        EXPECT_EQ(result.data, test.data);
    }
}

}  // namespace
}  // namespace qv
