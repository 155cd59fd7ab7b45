#include "files/lzss.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

namespace qv {

namespace {

constexpr std::array<std::uint8_t, 4> kMark = {76, 90, 83, 83};  // "LZSS"
constexpr int kHeaderBits = 4 * 8 + 2 * 16 + 8 + 8;
constexpr int kLengthBits = 4;
constexpr int kHashChains = 4096;
constexpr qsizetype kShortestInput = 32;
// The compressor gives up once its output reaches the input size minus this many bytes.
constexpr qsizetype kRequiredSaving = 16;

struct StreamParameters {
    int windowBits = 0;
    int lengthBits = 0;
    int minimumMatch = 0;
    std::uint32_t largestDistance = 0;
    std::uint32_t longestMatch = 0;
};

StreamParameters DeriveParameters(int windowBits, int lengthBits) {
    StreamParameters parameters;
    parameters.windowBits = windowBits;
    parameters.lengthBits = lengthBits;
    parameters.minimumMatch = std::max(3, (windowBits + lengthBits) / 9 + 1);
    parameters.largestDistance = (std::uint32_t{1} << windowBits) - 1 + parameters.minimumMatch;
    parameters.longestMatch = (std::uint32_t{1} << lengthBits) - 1 + parameters.minimumMatch;
    return parameters;
}

struct LevelChoice {
    int windowBits;
    int chainLimit;
};

LevelChoice ChoiceOfLevel(int level) {
    switch (level) {
        case 1:
            return {13, 8};
        case 2:
            return {13, 16};
        case 3:
            return {14, 32};
        case 4:
            return {14, 128};
        default:
            return {10, 2};
    }
}

// Collects bits most significant first. Whenever 32 bits are held, the upper 16 leave as two
// bytes, high byte first; the final flush pushes the pending bits to the top of a 32-bit word
// and writes all four bytes.
class BitWriter {
  public:
    explicit BitWriter(qsizetype capacity)
        : bytes_(capacity, Qt::Uninitialized), out_(reinterpret_cast<std::uint8_t*>(bytes_.data())) {}

    // bits: 1..32
    void Put(std::uint32_t value, int bits) {
        accumulator_ = (accumulator_ << bits) | value;
        pending_ += bits;
        while (pending_ >= 32) {
            const auto unit = static_cast<std::uint16_t>(accumulator_ >> (pending_ - 16));
            out_[written_++] = static_cast<std::uint8_t>(unit >> 8);
            out_[written_++] = static_cast<std::uint8_t>(unit);
            pending_ -= 16;
        }
    }

    void Flush() {
        const auto word = static_cast<std::uint32_t>(accumulator_ << (32 - pending_));
        for (int shift = 24; shift >= 0; shift -= 8) {
            out_[written_++] = static_cast<std::uint8_t>(word >> shift);
        }
        pending_ = 0;
    }

    qsizetype written() const { return written_; }

    QByteArray Take() {
        bytes_.truncate(written_);
        return std::move(bytes_);
    }

  private:
    QByteArray bytes_;
    std::uint8_t* out_;
    qsizetype written_ = 0;
    std::uint64_t accumulator_ = 0;
    int pending_ = 0;  // 0..31 between calls
};

void PutHeader(BitWriter& writer, std::uint32_t size, int windowBits, int lengthBits) {
    for (const std::uint8_t byte : kMark) {
        writer.Put(byte, 8);
    }
    writer.Put(size >> 16, 16);
    writer.Put(size & 0xFFFF, 16);
    writer.Put(static_cast<std::uint32_t>(windowBits), 8);
    writer.Put(static_cast<std::uint32_t>(lengthBits), 8);
}

// Length of the common prefix of a and b, at most limit. Both may be read up to 7 bytes past
// limit: the caller's buffer is padded for that.
inline std::uint32_t CommonLength(const std::uint8_t* a, const std::uint8_t* b, std::uint32_t limit) {
    std::uint32_t length = 0;
    if constexpr (std::endian::native == std::endian::little) {
        while (length < limit) {
            std::uint64_t x = 0;
            std::uint64_t y = 0;
            std::memcpy(&x, a + length, 8);
            std::memcpy(&y, b + length, 8);
            const std::uint64_t difference = x ^ y;
            if (difference != 0) {
                length += static_cast<std::uint32_t>(std::countr_zero(difference)) / 8;
                return std::min(length, limit);
            }
            length += 8;
        }
        return limit;
    } else {
        while (length < limit && a[length] == b[length]) {
            ++length;
        }
        return length;
    }
}

struct Match {
    std::uint32_t distance = 0;  // 0: nothing of at least the minimum length
    std::uint32_t length = 0;
};

// The compressor with its 4096 hash chains. A chain lists positions in the order it is walked:
// new positions are appended; once it holds more than the chain limit, the oldest entry is
// overwritten in its slot; entries too far back are removed (the rest keep their order) only
// when the chain is searched. Besides the entries each chain keeps its slot numbers from oldest
// to newest position, so the oldest entry is found without scanning.
class Compressor {
  public:
    Compressor(const QByteArray& data, int level)
        : size_(static_cast<std::uint32_t>(data.size())),
          data_(static_cast<std::size_t>(data.size()) + kPadding, 0) {
        std::memcpy(data_.data(), data.constData(), static_cast<std::size_t>(data.size()));
        const LevelChoice choice = ChoiceOfLevel(level);
        parameters_ = DeriveParameters(choice.windowBits, kLengthBits);
        chainLimit_ = static_cast<std::uint32_t>(choice.chainLimit);
        capacity_ = chainLimit_ + 1;
        blockOf_.fill(kNoBlock);
        // Chains get their slots when first used: small inputs touch little memory.
        const std::size_t chainsUsable = std::min<std::size_t>(kHashChains, size_);
        entries_.reserve(chainsUsable * capacity_);
        ages_.reserve(chainsUsable * capacity_);
    }

    LzssCompressResult Run() {
        const std::uint32_t n = size_;
        // Never exceeded: the loop stops before the output reaches n − 16 bytes, and one pass,
        // the end mark and the flush add fewer than 16 bytes.
        BitWriter writer(static_cast<qsizetype>(n) + 64);
        PutHeader(writer, n, parameters_.windowBits, parameters_.lengthBits);
        const qsizetype giveUpAt = static_cast<qsizetype>(n) - kRequiredSaving;
        const int matchBits = 1 + parameters_.windowBits + parameters_.lengthBits;
        const std::uint32_t matchFlag = std::uint32_t{1} << (matchBits - 1);
        const auto putMatch = [&](const Match& match) {
            const std::uint32_t distanceCode = match.distance - parameters_.minimumMatch;
            const std::uint32_t lengthCode = match.length - parameters_.minimumMatch;
            writer.Put(matchFlag | (distanceCode << parameters_.lengthBits) | lengthCode, matchBits);
        };

        std::uint32_t i = 0;
        while (i < n) {
            // Checked once per pass, against the bytes already emitted.
            if (writer.written() >= giveUpAt) {
                return {QByteArray(), LzssRefusal::NotCompressible};
            }
            const Match here = FindMatch(i);
            const Match next = i + 1 < n ? FindMatch(i + 1) : Match{};
            std::uint32_t end = i + 1;
            if (here.distance != 0 || next.distance != 0) {
                // A strictly longer match one byte on is worth a literal first.
                if (here.length < next.length) {
                    writer.Put(data_[i], 9);
                    putMatch(next);
                    end = i + 1 + next.length;
                } else {
                    putMatch(here);
                    end = i + here.length;
                }
            } else {
                writer.Put(data_[i], 9);
            }
            // Positions enter the chains only after both searches of the pass.
            for (std::uint32_t p = i; p < end; ++p) {
                Insert(p);
            }
            i = end;
        }
        writer.Put(0, 16);
        writer.Flush();
        return {writer.Take(), LzssRefusal::None};
    }

  private:
    // Room for CommonLength's wide reads and for hashing the last positions: bytes past the
    // end of the data hash as 0.
    static constexpr std::size_t kPadding = 32;
    static constexpr std::uint32_t kNoBlock = 0xFFFFFFFF;

    std::uint32_t Hash(std::uint32_t p) const {
        const std::uint32_t mixed =
            ((((std::uint32_t{data_[p]} << 4) ^ data_[p + 1]) << 4) ^ data_[p + 2]) * 40543u;
        return (mixed >> 4) & (kHashChains - 1);
    }

    Match FindMatch(std::uint32_t p) {
        const std::uint32_t chain = Hash(p);
        std::uint32_t count = counts_[chain];
        if (count == 0) {
            return {};
        }
        std::uint32_t* const entries = &entries_[blockOf_[chain]];
        if (p > parameters_.largestDistance &&
            entries[ages_[blockOf_[chain] + oldest_[chain]]] < p - parameters_.largestDistance) {
            DropOlderThan(chain, p - parameters_.largestDistance);
            count = counts_[chain];
        }

        const std::uint32_t reach = std::min(parameters_.longestMatch, size_ - p);
        const std::uint8_t* const current = &data_[p];
        std::uint32_t best = parameters_.minimumMatch - 1;
        std::uint32_t bestPosition = 0;
        if (reach <= best) {
            return {};
        }
        for (std::uint32_t slot = 0; slot < count; ++slot) {
            const std::uint32_t q = entries[slot];
            const std::uint32_t limit = std::min(reach, p - q);
            // A candidate must agree on byte `best` to beat the best so far; most do not.
            if (limit <= best || data_[q + best] != current[best]) {
                continue;
            }
            const std::uint32_t length = CommonLength(&data_[q], current, limit);
            if (length > best) {
                best = length;
                bestPosition = q;
                // Nothing later in the chain can be longer; ties keep the earlier entry.
                if (best == reach) {
                    break;
                }
            }
        }
        if (best < static_cast<std::uint32_t>(parameters_.minimumMatch)) {
            return {};
        }
        return {p - bestPosition, best};
    }

    // Removes every entry below `threshold`, at least the oldest one. The oldest entries are the
    // first ones in age order; the survivors keep their walk order.
    void DropOlderThan(std::uint32_t chain, std::uint32_t threshold) {
        std::uint32_t* const entries = &entries_[blockOf_[chain]];
        std::uint8_t* const ages = &ages_[blockOf_[chain]];
        const std::uint32_t count = counts_[chain];
        std::uint32_t oldest = oldest_[chain];
        std::uint32_t dropped = 0;
        while (dropped < count && entries[ages[oldest]] < threshold) {
            oldest = oldest + 1 == capacity_ ? 0 : oldest + 1;
            ++dropped;
        }
        // Compact the entries, remembering where each survivor moved.
        std::array<std::uint8_t, 256> moved;  // filled for the survivors, read only for them
        std::uint32_t kept = 0;
        for (std::uint32_t slot = 0; slot < count; ++slot) {
            if (entries[slot] >= threshold) {
                moved[slot] = static_cast<std::uint8_t>(kept);
                entries[kept++] = entries[slot];
            }
        }
        // Rewrite the age order from the start of the ring with the new slot numbers.
        std::array<std::uint8_t, 256> renumbered;
        for (std::uint32_t k = 0; k < kept; ++k) {
            renumbered[k] = moved[ages[oldest]];
            oldest = oldest + 1 == capacity_ ? 0 : oldest + 1;
        }
        std::memcpy(ages, renumbered.data(), kept);
        counts_[chain] = static_cast<std::uint8_t>(kept);
        oldest_[chain] = 0;
    }

    void Insert(std::uint32_t p) {
        const std::uint32_t chain = Hash(p);
        if (blockOf_[chain] == kNoBlock) {
            blockOf_[chain] = static_cast<std::uint32_t>(entries_.size());
            entries_.resize(entries_.size() + capacity_);
            ages_.resize(ages_.size() + capacity_);
        }
        std::uint32_t* const entries = &entries_[blockOf_[chain]];
        std::uint8_t* const ages = &ages_[blockOf_[chain]];
        const std::uint32_t count = counts_[chain];
        if (count > chainLimit_) {
            // Full: the oldest entry's slot takes the new position, which becomes the newest.
            const std::uint32_t oldest = oldest_[chain];
            entries[ages[oldest]] = p;
            oldest_[chain] = static_cast<std::uint8_t>(oldest + 1 == capacity_ ? 0 : oldest + 1);
            return;
        }
        entries[count] = p;
        std::uint32_t newest = oldest_[chain] + count;
        if (newest >= capacity_) {
            newest -= capacity_;
        }
        ages[newest] = static_cast<std::uint8_t>(count);
        counts_[chain] = static_cast<std::uint8_t>(count + 1);
    }

    std::uint32_t size_;
    std::vector<std::uint8_t> data_;
    StreamParameters parameters_;
    std::uint32_t chainLimit_ = 0;
    std::uint32_t capacity_ = 0;
    std::vector<std::uint32_t> entries_;  // per chain in use, capacity_ slots: positions in walk order
    std::vector<std::uint8_t> ages_;      // per chain in use: ring of slot numbers, oldest first
    std::array<std::uint32_t, kHashChains> blockOf_;  // per chain: where its slots start
    std::array<std::uint8_t, kHashChains> counts_{};  // per chain: entries held
    std::array<std::uint8_t, kHashChains> oldest_{};  // per chain: ring index of the oldest entry
};

// Hands out bits most significant first from the stream read as 16-bit units, high byte first.
// A trailing odd byte is never part of a unit and is never read.
class BitReader {
  public:
    BitReader(const std::uint8_t* bytes, qsizetype size) : bytes_(bytes), end_(size & ~qsizetype{1}) {}

    // Makes at least `bits` (≤ 56) available; false when the stream ends first.
    bool Ensure(int bits) {
        if (held_ >= bits) {
            return true;
        }
        Refill();
        return held_ >= bits;
    }

    // bits: 1..56, after a successful Ensure
    std::uint32_t Take(int bits) {
        const auto value = static_cast<std::uint32_t>(buffer_ >> (64 - bits));
        buffer_ <<= bits;
        held_ -= bits;
        return value;
    }

    qsizetype BitsLeft() const { return (end_ - position_) * 8 + held_; }

  private:
    void Refill() {
        if (end_ - position_ >= 8) {
            std::uint64_t word = 0;
            for (int k = 0; k < 8; ++k) {
                word = (word << 8) | bytes_[position_ + k];
            }
            const int whole = (63 - held_) / 8;
            buffer_ |= word >> held_;
            // Keep only the whole bytes just taken: clear what lies below them.
            const int keep = held_ + whole * 8;
            buffer_ &= ~std::uint64_t{0} << (64 - keep);
            position_ += whole;
            held_ = keep;
            return;
        }
        while (held_ <= 56 && position_ < end_) {
            buffer_ |= std::uint64_t{bytes_[position_++]} << (56 - held_);
            held_ += 8;
        }
    }

    const std::uint8_t* bytes_;
    qsizetype end_;
    qsizetype position_ = 0;
    std::uint64_t buffer_ = 0;  // the next bits, most significant first
    int held_ = 0;
};

LzssDecompressResult Failure(const QString& text) {
    return {QByteArray(), text};
}

}  // namespace

LzssCompressResult LzssCompress(const QByteArray& data, int level) {
    if (data.size() < kShortestInput) {
        return {QByteArray(), LzssRefusal::TooShort};
    }
    if (data.size() > kLzssMaxDataSize) {
        return {QByteArray(), LzssRefusal::TooLarge};
    }
    return Compressor(data, level).Run();
}

QByteArray LzssStoreLiterals(const QByteArray& data, int level) {
    if (data.size() > kLzssMaxDataSize) {
        return QByteArray();
    }
    const auto n = static_cast<std::uint32_t>(data.size());
    BitWriter writer(kHeaderBits / 8 + data.size() + data.size() / 8 + 16);
    PutHeader(writer, n, ChoiceOfLevel(level).windowBits, kLengthBits);
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(data.constData());
    for (std::uint32_t i = 0; i < n; ++i) {
        writer.Put(bytes[i], 9);  // a 0 bit, then the byte
    }
    writer.Put(0, 16);
    writer.Flush();
    return writer.Take();
}

LzssDecompressResult LzssDecompress(const QByteArray& stream) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(stream.constData());
    BitReader reader(bytes, stream.size());
    if (stream.size() < kHeaderBits / 8) {
        return Failure(QStringLiteral("the stream is too short to hold a header"));
    }
    reader.Ensure(32);
    for (const std::uint8_t expected : kMark) {
        if (reader.Take(8) != expected) {
            return Failure(QStringLiteral("the stream does not start with the LZSS mark"));
        }
    }
    reader.Ensure(48);
    const std::uint32_t high = reader.Take(16);
    const std::uint32_t size = (high << 16) | reader.Take(16);
    const int windowBits = static_cast<int>(reader.Take(8));
    const int lengthBits = static_cast<int>(reader.Take(8));
    if (windowBits < 1 || windowBits > 24 || lengthBits < 1 || lengthBits > 16) {
        return Failure(QStringLiteral("unsupported stream parameters: %1 window bits, %2 length bits")
                           .arg(windowBits)
                           .arg(lengthBits));
    }
    if (size == 0) {
        return {QByteArray(), QString()};
    }
    if (size > static_cast<std::uint64_t>(kLzssMaxDataSize)) {
        return Failure(QStringLiteral("the declared size of %1 bytes is above the limit of %2 bytes")
                           .arg(size)
                           .arg(kLzssMaxDataSize));
    }
    const StreamParameters parameters = DeriveParameters(windowBits, lengthBits);
    const int matchBits = 1 + windowBits + lengthBits;
    // Even if every token were the shortest kind and every match the longest, the bits present
    // could not produce more than this: a larger size means a cut or damaged stream, found
    // before allocating for it.
    const auto mostTokens = static_cast<std::uint64_t>(reader.BitsLeft()) / std::min(9, matchBits);
    if (size > mostTokens * parameters.longestMatch) {
        return Failure(
            QStringLiteral("the stream ends before the declared %1 bytes can be restored").arg(size));
    }

    QByteArray data(static_cast<qsizetype>(size), Qt::Uninitialized);
    auto* const out = reinterpret_cast<std::uint8_t*>(data.data());
    const auto truncated = [&](std::uint32_t produced) {
        return Failure(
            QStringLiteral("the stream ends after %1 of the declared %2 bytes").arg(produced).arg(size));
    };
    std::uint32_t produced = 0;
    while (produced < size) {
        if (!reader.Ensure(1)) {
            return truncated(produced);
        }
        if (reader.Take(1) == 0) {
            if (!reader.Ensure(8)) {
                return truncated(produced);
            }
            out[produced++] = static_cast<std::uint8_t>(reader.Take(8));
            continue;
        }
        if (!reader.Ensure(matchBits - 1)) {
            return truncated(produced);
        }
        const std::uint32_t distance = reader.Take(windowBits) + parameters.minimumMatch;
        const std::uint32_t length = reader.Take(lengthBits) + parameters.minimumMatch;
        if (distance > produced) {
            return Failure(QStringLiteral("a match at byte %1 reaches %2 bytes back, before the start")
                               .arg(produced)
                               .arg(distance));
        }
        if (length > size - produced) {
            return Failure(
                QStringLiteral("a match at byte %1 runs past the declared %2 bytes").arg(produced).arg(size));
        }
        const std::uint8_t* from = out + produced - distance;
        std::uint8_t* to = out + produced;
        if (distance >= length) {
            std::memcpy(to, from, length);
        } else {
            // Overlapping copy: each byte may repeat one just written.
            for (std::uint32_t k = 0; k < length; ++k) {
                to[k] = from[k];
            }
        }
        produced += length;
    }
    return {data, QString()};
}

QString LzssRefusalText(LzssRefusal refusal) {
    switch (refusal) {
        case LzssRefusal::None:
            return QString();
        case LzssRefusal::TooShort:
            return QStringLiteral("the data is shorter than 32 bytes");
        case LzssRefusal::NotCompressible:
            return QStringLiteral("the data does not compress");
        case LzssRefusal::TooLarge:
            return QStringLiteral("the data is larger than %1 bytes").arg(kLzssMaxDataSize);
    }
    return QString();
}

}  // namespace qv
