// The codec's compressor keeps its chains in a compact form for speed. Here a plain, slow
// compressor that follows the algorithm step by step (chains as growing vectors, erasing old
// entries, searching the smallest position to overwrite, bits written one at a time into a
// 32-bit accumulator) must produce the same bytes on data that exercises every rule: full
// chains, entries falling out of the window, ties and refusals.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

#include "files/lzss.h"
#include "files/lzss_test_support.h"

namespace qv {
namespace {

// A slow model of the compressor: one vector of positions per hash value, each searched in full,
// pruned of positions outside the window before the search, and capped in size on insert.
class ReferenceCompressor {
  public:
    ReferenceCompressor(const QByteArray& data, int level)
        : data_(data), n_(static_cast<std::uint32_t>(data.size())) {
        // Levels 1–4 pick a window size and a chain cap, and any other level falls back to a
        // 10-bit window with a cap of 2.
        switch (level) {
            case 1:
                windowBits_ = 13, chainLimit_ = 8;
                break;
            case 2:
                windowBits_ = 13, chainLimit_ = 16;
                break;
            case 3:
                windowBits_ = 14, chainLimit_ = 32;
                break;
            case 4:
                windowBits_ = 14, chainLimit_ = 128;
                break;
            default:
                windowBits_ = 10, chainLimit_ = 2;
        }
        // For every window used here the minimum is 3: at 14 bits (14 + 4) / 9 + 1 = 3, and at 10
        // bits it is 2, which the max lifts to 3.
        minimum_ = std::max<std::uint32_t>(3, (windowBits_ + 4) / 9 + 1);
        // A distance is stored as distance − minimum in windowBits_ bits, so the largest is 2^bits
        // − 1 + minimum, which is 16386 at 14 bits.
        largestDistance_ = (1u << windowBits_) - 1 + minimum_;
        // A length is stored as length − minimum in 4 bits, so the longest is 15 + minimum, which
        // is 18 here.
        longest_ = 15 + minimum_;
    }

    std::optional<QByteArray> Run() {
        // Inputs under 32 bytes are refused before anything is written.
        if (n_ < 32) {
            return std::nullopt;
        }
        for (const char c : QByteArray("LZSS")) {
            Put(static_cast<std::uint8_t>(c), 8);
        }
        // The size goes out as two 16-bit halves, high half first.
        Put(n_ >> 16, 16);
        Put(n_ & 0xFFFF, 16);
        Put(windowBits_, 8);
        Put(4, 8);
        std::uint32_t i = 0;
        while (i < n_) {
            // The limit is checked only at the top of each pass and only against bytes already
            // flushed, so bits still in the accumulator are not counted and the finished stream
            // may pass n − 16.
            if (static_cast<std::uint32_t>(out_.size()) >= n_ - 16) {
                return std::nullopt;
            }
            const Found first = Find(i);
            // One-step look-ahead; at the last byte there is no second position to try.
            const Found second = i + 1 < n_ ? Find(i + 1) : Found{};
            std::uint32_t next = i + 1;
            if (first.found || second.found) {
                // A failed Find returns length minimum − 1 = 2 and Found{} has 0, so a found match
                // always beats a missing one, and on equal lengths the match at i wins.
                if (first.length < second.length) {
                    PutLiteral(i);
                    PutMatch(second);
                    next = i + 1 + second.length;
                } else {
                    PutMatch(first);
                    next = i + first.length;
                }
            } else {
                PutLiteral(i);
            }
            // Every position this pass consumed, literal or matched, enters its chain only after
            // both searches, so Find(i + 1) never sees i.
            for (std::uint32_t p = i; p < next; ++p) {
                Insert(p);
            }
            i = next;
        }
        // Sixteen zero bits close the token stream.
        Put(0, 16);
        // Left-aligns the 16 to 31 pending bits so all four bytes can go out; a stream of T bits
        // ends up 2 × (T / 16) + 2 bytes long, for example 28 bytes for 217 bits.
        accumulator_ <<= 32 - used_;
        for (int shift = 24; shift >= 0; shift -= 8) {
            out_.append(static_cast<char>(accumulator_ >> shift));
        }
        return out_;
    }

  private:
    struct Found {
        bool found = false;
        std::uint32_t distance = 0;
        std::uint32_t length = 0;
    };

    // Reads 0 past the end, so hashing the last two positions stays in bounds.
    std::uint32_t Byte(std::uint32_t k) const { return k < n_ ? static_cast<std::uint8_t>(data_[k]) : 0; }

    // Mixes the three bytes starting at p, and the mask keeps the result within the 4096 chains.
    std::uint32_t Hash(std::uint32_t p) const {
        const std::uint32_t value = ((((Byte(p) << 4) ^ Byte(p + 1)) << 4) ^ Byte(p + 2)) * 40543u;
        return (value >> 4) & 4095;
    }

    // Returns the longest match behind p, of at least minimum_ bytes, among the positions in p's
    // chain.
    Found Find(std::uint32_t p) {
        std::vector<std::uint32_t>& chain = chains_[Hash(p)];
        // Keeps only q ≥ p − largestDistance_, so every distance found fits the window field.
        if (p >= largestDistance_) {
            std::erase_if(chain, [&](std::uint32_t q) { return q < p - largestDistance_; });
        }
        Found best;
        // Starting at minimum − 1 records only matches of minimum length or more, and the strict >
        // keeps the earliest chain entry on ties.
        best.length = minimum_ - 1;
        for (const std::uint32_t q : chain) {
            std::uint32_t count = 0;
            // q + count < p stops a match before it reaches the position being coded, so length ≤
            // distance and distance − minimum never goes negative.
            while (q + count < p && p + count < n_ && data_[q + count] == data_[p + count] &&
                   count < longest_) {
                ++count;
            }
            if (count > best.length) {
                best = {true, p - q, count};
                // No later entry can beat the longest length.
                if (count == longest_) {
                    break;
                }
            }
        }
        return best;
    }

    void Insert(std::uint32_t p) {
        std::vector<std::uint32_t>& chain = chains_[Hash(p)];
        // A chain grows to chainLimit_ + 1 entries; after that its smallest position is
        // overwritten in place, so the chain is no longer in ascending order.
        if (chain.size() > chainLimit_) {
            *std::min_element(chain.begin(), chain.end()) = p;
        } else {
            chain.push_back(p);
        }
    }

    // Writes the bits most significant first. At 32 bits it emits the top two bytes and keeps the
    // low 16, so the output grows in 16-bit units, high byte first.
    void Put(std::uint32_t value, std::uint32_t bits) {
        for (std::uint32_t k = bits; k-- > 0;) {
            accumulator_ = (accumulator_ << 1) | ((value >> k) & 1);
            if (++used_ == 32) {
                out_.append(static_cast<char>(accumulator_ >> 24));
                out_.append(static_cast<char>(accumulator_ >> 16));
                accumulator_ &= 0xFFFF;
                used_ = 16;
            }
        }
    }
    // A 0 flag and then the 8-bit byte, for example 'a' is 0 01100001.
    void PutLiteral(std::uint32_t i) { Put(Byte(i), 9); }
    // At level 4 a match (30, 18) is a 1 flag, then 27 in 14 bits, then 15 in 4 bits.
    void PutMatch(const Found& match) {
        Put(1, 1);
        Put(match.distance - minimum_, windowBits_);
        Put(match.length - minimum_, 4);
    }

    const QByteArray& data_;
    const std::uint32_t n_;
    std::uint32_t windowBits_ = 0;
    std::uint32_t chainLimit_ = 0;
    std::uint32_t minimum_ = 0;
    std::uint32_t largestDistance_ = 0;
    std::uint32_t longest_ = 0;
    std::vector<std::vector<std::uint32_t>> chains_{4096};
    QByteArray out_;
    std::uint32_t accumulator_ = 0;
    std::uint32_t used_ = 0;
};

// Blocks of random bytes separated by zero runs longer than the window: every chain that held
// a block's positions is searched again only after they have left the window.
QByteArray FarApartBlocks() {
    QByteArray data;
    const QByteArray block = lzss_test::RandomBytes(64, 5);
    for (int k = 0; k < 6; ++k) {
        // Each zero run is 37 bytes longer than the one before it.
        data += block + QByteArray(16300 + 37 * k, '\0');
    }
    return data;
}

TEST(LzssReference, CompressorAgreesWithAPlainStepByStepOne) {
    struct Case {
        const char* name;
        QByteArray data;
    };
    const Case cases[] = {
        {"catalogue records", lzss_test::CatalogueLikeImage(120000, 1)},
        {"text", lzss_test::EnglishText(60000, 2)},
        {"two letters", lzss_test::RandomBytes(30000, 3, "ab")},
        {"four letters", lzss_test::RandomBytes(30000, 4, "abcd")},
        {"zero runs", QByteArray(20000, '\0') + QByteArray(5000, 'x') + QByteArray(20000, '\0')},
        {"far apart blocks", FarApartBlocks()},
        {"random", lzss_test::RandomBytes(5000, 6)},
        {"random, then a run", lzss_test::RandomBytes(3000, 7) + QByteArray(2000, 'z')},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // Level 0 takes the reference's default branch.
        for (const int level : {1, 2, 3, 4, 0}) {
            SCOPED_TRACE(level);
            const std::optional<QByteArray> expected = ReferenceCompressor(test.data, level).Run();
            const LzssCompressResult result = LzssCompress(test.data, level);
            // Both must accept or refuse the same inputs.
            ASSERT_EQ(result.ok(), expected.has_value());
            if (expected) {
                // Compare sizes first: a mismatch of 100 kB of bytes says little.
                ASSERT_EQ(result.stream.size(), expected->size());
                EXPECT_TRUE(result.stream == *expected);
            } else {
                // Every input here has at least 5000 bytes, so the only refusal left is
                // NotCompressible.
                EXPECT_EQ(result.refusal, LzssRefusal::NotCompressible);
            }
        }
    }
}

}  // namespace
}  // namespace qv
