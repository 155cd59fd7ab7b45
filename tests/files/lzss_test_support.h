#pragma once

// Helpers for the codec tests: a plain bit-by-bit reader that lists the tokens of a stream
// (written apart from the codec, so the tests do not trust the code they check), a builder for
// hand-made streams, and sample data resembling what the local files hold.

#include <QByteArray>
#include <QString>
#include <QtEndian>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace qv::lzss_test {

struct Token {
    qsizetype position = 0;  // where its bytes start in the restored data
    bool isMatch = false;
    int literal = 0;
    std::uint32_t distance = 0;
    std::uint32_t length = 0;
};

struct ParsedStream {
    std::uint32_t size = 0;
    int windowBits = 0;
    int lengthBits = 0;
    std::vector<Token> tokens;
    qsizetype endBit = 0;  // the bit just after the last token
};

inline int MinimumMatchOf(int windowBits, int lengthBits) {
    const int derived = (windowBits + lengthBits) / 9 + 1;
    return derived < 3 ? 3 : derived;
}

// Reads a well-formed stream one bit at a time, most significant bit of each byte first.
inline ParsedStream ParseStream(const QByteArray& stream) {
    qsizetype bit = 0;
    const auto read = [&](int count) {
        std::uint32_t value = 0;
        for (int k = 0; k < count; ++k, ++bit) {
            const auto byte = static_cast<std::uint8_t>(stream.at(bit / 8));
            value = (value << 1) | ((byte >> (7 - bit % 8)) & 1u);
        }
        return value;
    };
    ParsedStream parsed;
    read(32);  // the mark
    parsed.size = read(16) << 16;
    parsed.size |= read(16);
    parsed.windowBits = static_cast<int>(read(8));
    parsed.lengthBits = static_cast<int>(read(8));
    const int minimum = MinimumMatchOf(parsed.windowBits, parsed.lengthBits);
    qsizetype produced = 0;
    while (produced < parsed.size) {
        Token token;
        token.position = produced;
        token.isMatch = read(1) == 1;
        if (token.isMatch) {
            token.distance = read(parsed.windowBits) + minimum;
            token.length = read(parsed.lengthBits) + minimum;
            produced += token.length;
        } else {
            token.literal = static_cast<int>(read(8));
            ++produced;
        }
        parsed.tokens.push_back(token);
    }
    parsed.endBit = bit;
    return parsed;
}

// Token shorthands for expected sequences.
inline Token Lit(char byte) {
    Token token;
    token.literal = static_cast<std::uint8_t>(byte);
    return token;
}
inline Token Copy(std::uint32_t distance, std::uint32_t length) {
    Token token;
    token.isMatch = true;
    token.distance = distance;
    token.length = length;
    return token;
}

inline std::string Describe(const std::vector<Token>& tokens) {
    std::string text;
    for (const Token& token : tokens) {
        text += token.isMatch
                    ? "M(" + std::to_string(token.distance) + "," + std::to_string(token.length) + ") "
                    : "L(" + std::to_string(token.literal) + ") ";
    }
    return text;
}

// Hand-made streams, including ones no compressor would write.
class StreamBuilder {
  public:
    StreamBuilder& Bits(std::uint32_t value, int count) {
        for (int k = count - 1; k >= 0; --k) {
            bits_.push_back(((value >> k) & 1u) != 0);
        }
        return *this;
    }
    StreamBuilder& Header(std::uint32_t size, int windowBits = 14, int lengthBits = 4) {
        windowBits_ = windowBits;
        lengthBits_ = lengthBits;
        for (const char c : {'L', 'Z', 'S', 'S'}) {
            Bits(static_cast<std::uint8_t>(c), 8);
        }
        return Bits(size >> 16, 16).Bits(size & 0xFFFF, 16).Bits(windowBits, 8).Bits(lengthBits, 8);
    }
    StreamBuilder& Literal(char byte) { return Bits(0, 1).Bits(static_cast<std::uint8_t>(byte), 8); }
    StreamBuilder& Match(std::uint32_t distance, std::uint32_t length) {
        const auto minimum = static_cast<std::uint32_t>(MinimumMatchOf(windowBits_, lengthBits_));
        return Bits(1, 1).Bits(distance - minimum, windowBits_).Bits(length - minimum, lengthBits_);
    }
    // The bits so far, then 16 zero bits, padded with zeros to whole 16-bit units.
    QByteArray Build() const {
        std::vector<bool> bits = bits_;
        bits.insert(bits.end(), 16, false);
        while (bits.size() % 16 != 0) {
            bits.push_back(false);
        }
        QByteArray bytes(static_cast<qsizetype>(bits.size() / 8), '\0');
        for (std::size_t k = 0; k < bits.size(); ++k) {
            if (bits[k]) {
                bytes[static_cast<qsizetype>(k / 8)] |= static_cast<char>(0x80 >> (k % 8));
            }
        }
        return bytes;
    }

  private:
    std::vector<bool> bits_;
    int windowBits_ = 14;
    int lengthBits_ = 4;
};

inline QByteArray RandomBytes(qsizetype size, std::uint32_t seed, const QByteArray& alphabet = QByteArray()) {
    std::mt19937 random(seed);
    QByteArray bytes(size, '\0');
    for (char& byte : bytes) {
        const std::uint32_t value = random();
        byte = alphabet.isEmpty() ? static_cast<char>(value & 0xFF) : alphabet.at(value % alphabet.size());
    }
    return bytes;
}

inline QByteArray EnglishText(qsizetype size, std::uint32_t seed) {
    static constexpr const char* kWords[] = {"the",    "table", "orders", "a",       "soup",  "of",
                                             "day",    "with",  "bread",  "waiter",  "and",   "two",
                                             "coffee", "tea",   "cash",   "kitchen", "ready", "bill"};
    std::mt19937 random(seed);
    QByteArray text;
    while (text.size() < size) {
        text += kWords[random() % std::size(kWords)];
        text += random() % 9 == 0 ? ".\n" : " ";
    }
    text.truncate(size);
    return text;
}

// A string as the local files store it: a 16-bit count of 4 × code units, the UTF-16LE text,
// a zero code unit and zero filler up to the counted bytes.
inline QByteArray StoredString(const QString& text) {
    QByteArray bytes(2, '\0');
    qToLittleEndian<quint16>(static_cast<quint16>(4 * text.size()), bytes.data());
    if (text.isEmpty()) {
        return bytes;
    }
    for (const QChar c : text) {
        const char unit[2] = {static_cast<char>(c.unicode() & 0xFF), static_cast<char>(c.unicode() >> 8)};
        bytes.append(unit, 2);
    }
    bytes.append(QByteArray(2 * text.size(), '\0'));
    return bytes;
}

// Records like the catalogue's dishes: id, change time, flag, name, price, quantity.
inline QByteArray CatalogueLikeImage(qsizetype size, std::uint32_t seed) {
    static const char* const kDishes[] = {"Салат", "Борщ",    "Пельмени", "Кофе",  "Чай зелёный",
                                          "Пицца", "Суп дня", "Компот",   "Стейк", "Блины"};
    std::mt19937 random(seed);
    QByteArray image;
    std::int32_t id = 1;
    while (image.size() < size) {
        char number[8];
        qToLittleEndian<qint32>(id++, number);
        image.append(number, 4);
        double when = 45000.0 + (random() % 100000) / 1000.0;
        image.append(reinterpret_cast<const char*>(&when), 8);
        image.append(static_cast<char>(random() % 2));
        image += StoredString(QString::fromUtf8(kDishes[random() % std::size(kDishes)]) + QLatin1Char(' ') +
                              QString::number(random() % 400));
        double price = static_cast<double>(random() % 2000) / 2.0;
        image.append(reinterpret_cast<const char*>(&price), 8);
        double quantity = static_cast<double>(random() % 50);
        image.append(reinterpret_cast<const char*>(&quantity), 8);
    }
    image.truncate(size);
    return image;
}

}  // namespace qv::lzss_test
