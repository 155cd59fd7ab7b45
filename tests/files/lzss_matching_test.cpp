// Which match the compressor picks: chain order on ties, the bounded chains, the one-byte
// look-ahead and the edge of the window.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "files/lzss.h"
#include "files/lzss_test_support.h"

namespace qv {
namespace {

using lzss_test::Copy;
using lzss_test::Describe;
using lzss_test::Lit;
using lzss_test::Token;

std::vector<Token> TokensOf(const QByteArray& data, int level) {
    const LzssCompressResult result = LzssCompress(data, level);
    EXPECT_TRUE(result.ok()) << LzssRefusalText(result.refusal).toStdString();
    if (!result.ok()) {
        return {};
    }
    const LzssDecompressResult back = LzssDecompress(result.stream);
    EXPECT_EQ(back.data, data);
    return lzss_test::ParseStream(result.stream).tokens;
}

// Compares kind, byte, distance and length of the first tokens (positions follow from them).
void ExpectLeadingTokens(const std::vector<Token>& actual, const std::vector<Token>& expected) {
    ASSERT_GE(actual.size(), expected.size()) << Describe(actual);
    const std::vector<Token> leading(actual.begin(),
                                     actual.begin() + static_cast<qsizetype>(expected.size()));
    EXPECT_EQ(Describe(leading), Describe(expected));
}

// "abcN" six times (hashes checked free of collisions): every "abc" after the first has
// candidates of exactly 3 bytes at all earlier occurrences, so the chain's order decides.
// Level 4 keeps every entry in insertion order: the oldest, at 0, always wins. Level 0 keeps at
// most 3 entries; the 4th and later overwrite the oldest entry in its slot, so the walk order
// becomes [12,4,8], then [12,16,8], then [12,16,20], and 12 keeps winning: distances 4, 8, 12.
TEST(LzssMatching, EqualCandidatesGoToTheEarlierChainEntry) {
    const QByteArray data = QByteArray("abc1abc2abc3abc4abc5abc6").repeated(8);
    // Each literal digit is followed by the look-ahead's match for the next "abc".
    const auto expect = [](std::uint32_t d4, std::uint32_t d5, std::uint32_t d6, Token last) {
        return std::vector<Token>{Lit('a'),    Lit('b'),   Lit('c'),    Lit('1'),    Copy(4, 3),
                                  Lit('2'),    Copy(8, 3), Lit('3'),    Copy(12, 3), Lit('4'),
                                  Copy(d4, 3), Lit('5'),   Copy(d5, 3), Lit('6'),    last};
    };
    {
        SCOPED_TRACE("level 4");
        // At 24 the second block starts: the entry at 0 matches 18 bytes.
        ExpectLeadingTokens(TokensOf(data, 4), expect(16, 20, 24, Copy(24, 18)));
    }
    {
        SCOPED_TRACE("level 0");
        // The entry at 0 was overwritten, so at 24 the best is 3 bytes at 12.
        ExpectLeadingTokens(TokensOf(data, 0), expect(4, 8, 12, Copy(12, 3)));
    }
}

TEST(LzssMatching, LooksOneByteAheadForALongerMatch) {
    const QByteArray pad(200, '\0');  // keeps the data compressible
    {
        SCOPED_TRACE("longer match one byte later");
        // At 20, "abc" matches 3 bytes at 0; at 21, "bcdefghi" matches 8 bytes at 4: the 'a'
        // goes out as a literal and the longer match follows. ("QRST" twice makes a match end
        // exactly at 20, so that the pass starts there.)
        const QByteArray data = QByteArray("abcXbcdefghiQRSTQRSTabcdefghi") + pad;
        std::vector<Token> expected;
        for (const char c : QByteArray("abcXbcdefghiQRST")) {
            expected.push_back(Lit(c));
        }
        expected.insert(expected.end(), {Copy(4, 4), Lit('a'), Copy(17, 8)});
        ExpectLeadingTokens(TokensOf(data, 4), expected);
    }
    {
        SCOPED_TRACE("equal match one byte later");
        // At 16, "abc" matches 3 bytes; at 17, "bcd" also only 3: the first match is kept.
        const QByteArray data = QByteArray("abcXbcdYQRSTQRSTabcdZ") + pad;
        std::vector<Token> expected;
        for (const char c : QByteArray("abcXbcdYQRST")) {
            expected.push_back(Lit(c));
        }
        expected.insert(expected.end(), {Copy(4, 4), Copy(16, 3), Lit('d'), Lit('Z')});
        ExpectLeadingTokens(TokensOf(data, 4), expected);
    }
}

// "QRSTUVWX", a filler without those letters, and "QRSTUVWX" again. The largest distance is
// 2^window bits − 1 + 3: an entry exactly that far back is still found, one byte further it has
// been dropped and the second copy goes out as literals.
TEST(LzssMatching, FindsMatchesUpToTheLargestDistanceOnly) {
    struct Case {
        int level;
        std::uint32_t largestDistance;
    };
    const Case cases[] = {{0, 1026}, {1, 8194}, {4, 16386}};
    const QByteArray pattern = "QRSTUVWX";
    const QByteArray filler = QByteArray("0123456789abcdefghijklmnop").repeated(700);
    for (const Case& test : cases) {
        SCOPED_TRACE(test.level);
        for (const std::uint32_t start : {test.largestDistance, test.largestDistance + 1}) {
            SCOPED_TRACE(start);
            const QByteArray data = pattern + filler.left(start - pattern.size()) + pattern;
            const std::vector<Token> tokens = TokensOf(data, test.level);
            std::vector<Token> tail;
            std::copy_if(tokens.begin(), tokens.end(), std::back_inserter(tail),
                         [&](const Token& token) { return token.position >= static_cast<qsizetype>(start); });
            if (start == test.largestDistance) {
                EXPECT_EQ(Describe(tail), Describe({Copy(start, 8)}));
            } else {
                std::vector<Token> literals;
                for (const char c : pattern) {
                    literals.push_back(Lit(c));
                }
                EXPECT_EQ(Describe(tail), Describe(literals));
            }
        }
    }
}

}  // namespace
}  // namespace qv
