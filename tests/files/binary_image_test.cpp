// The encodings of the binary images: exact bytes of each code, and a reader that refuses every
// read past the end of a damaged image.
#include <gtest/gtest.h>

#include <QByteArray>
#include <cmath>
#include <functional>
#include <limits>

#include "files/binary_image.h"

namespace qv {
namespace {

// Turns a hex literal into bytes, so that images can be compared exactly.
QByteArray Hex(const char* hex) {
    return QByteArray::fromHex(hex);
}

TEST(BinaryImage, NumbersAreLittleEndianOfTheirWidth) {
    BinaryImageWriter writer;
    writer.WriteB(0xAB);
    writer.WriteBool(true);
    writer.WriteBool(false);
    writer.WriteW(0x1234);
    writer.WriteI(-2);
    writer.WriteI(0x01020304);
    writer.WriteR(1.5);
    // Each value takes exactly its width, lowest byte first. A bool is the single byte 01 or 00,
    // -2 as a 4-byte integer is feffffff, and 1.5 is its 8-byte IEEE double with the bytes
    // reversed.
    EXPECT_EQ(writer.bytes().toHex(), QByteArray("ab0100"
                                                 "3412"
                                                 "feffffff"
                                                 "04030201"
                                                 "000000000000f83f"));

    BinaryImageReader reader(writer.bytes());
    EXPECT_EQ(reader.ReadB(), 0xAB);
    EXPECT_TRUE(reader.ReadBool());
    EXPECT_FALSE(reader.ReadBool());
    EXPECT_EQ(reader.ReadW(), 0x1234);
    EXPECT_EQ(reader.ReadI(), -2);
    EXPECT_EQ(reader.ReadI(), 0x01020304);
    EXPECT_EQ(reader.ReadR(), 1.5);
    // The reader has consumed all 21 bytes: 3 single bytes, one 2-byte value, two 4-byte values
    // and one 8-byte value.
    EXPECT_TRUE(reader.atEnd());
}

TEST(BinaryImage, RealsKeepEveryBit) {
    // The cases include -0.0, the smallest subnormal and infinity, so every bit of the double has
    // to survive the round trip.
    const double cases[] = {0.0,
                            -0.0,
                            45678.999988425926,
                            -1e300,
                            std::numeric_limits<double>::denorm_min(),
                            std::numeric_limits<double>::infinity()};
    for (const double value : cases) {
        BinaryImageWriter writer;
        writer.WriteR(value);
        BinaryImageReader reader(writer.bytes());
        const double read = reader.ReadR();
        // -0.0 compares equal to 0.0, so the sign bit is checked on its own.
        EXPECT_EQ(std::signbit(read), std::signbit(value));
        EXPECT_EQ(read, value);
    }
    BinaryImageWriter writer;
    // A NaN is never equal to itself, so it is checked with isnan instead.
    writer.WriteR(std::nan(""));
    BinaryImageReader reader(writer.bytes());
    EXPECT_TRUE(std::isnan(reader.ReadR()));
}

TEST(BinaryImage, StringIsFourBytesPerUnitWithZeroUnitAndFiller) {
    struct Case {
        QString text;
        int limit;
        const char* hex;
    };
    // The 2-byte count is in bytes, four per unit: the text units, then one zero unit, then zero
    // filler. "Ab" has 2 units, which gives 0800: 4 bytes of text, 2 zero bytes and 2 bytes of
    // filler. "A" gives 0400 with the zero unit and no filler, and an empty text is just 0000.
    const Case cases[] = {
        {QString(), 29, "0000"},
        {QStringLiteral("A"), 29,
         "0400"
         "4100"
         "0000"},
        {QStringLiteral("Ab"), 29,
         "0800"
         "41006200"
         "0000"
         "0000"},
        {QStringLiteral("Щи"), 29,
         "0800"
         "29043804"
         "0000"
         "0000"},
        // Cut to its limit before it is written.
        {QStringLiteral("abc"), 2,
         "0800"
         "61006200"
         "0000"
         "0000"},
        // A reader stops at a zero code unit, so nothing after one is written.
        {QStringLiteral("a") + QChar(0) + QStringLiteral("b"), 29,
         "0400"
         "6100"
         "0000"},
    };
    for (const Case& c : cases) {
        BinaryImageWriter writer;
        // The limit cuts the text, counted in units, before the count is worked out.
        writer.WriteS(c.text, c.limit);
        EXPECT_EQ(writer.bytes().toHex(), QByteArray(c.hex)) << c.text.toStdString();
    }
}

TEST(BinaryImage, StringsReadBackUpToTheirLimit) {
    const QString surrogatePair = QString::fromUtf8("\xF0\x9F\x8D\xB2");  // one character, two units
    struct Case {
        QString written;
        int writeLimit;
        int readLimit;
        QString expected;
    };
    // In the surrogate cases, a read limit of 2 drops the lone high surrogate, a write limit of 2
    // drops it before writing, and a write limit of 3 keeps the whole pair.
    const Case cases[] = {
        {QString(), 10, 10, QString()},
        {QStringLiteral("Борщ украинский"), 149, 149, QStringLiteral("Борщ украинский")},
        {QString(299, QLatin1Char('x')), 299, 299, QString(299, QLatin1Char('x'))},
        // A longer stored text is cut to the reader's limit.
        {QStringLiteral("abcdef"), 29, 3, QStringLiteral("abc")},
        // A cut never leaves half a surrogate pair.
        {QStringLiteral("a") + surrogatePair, 29, 2, QStringLiteral("a")},
        {QStringLiteral("a") + surrogatePair, 2, 29, QStringLiteral("a")},
        {QStringLiteral("a") + surrogatePair, 3, 29, QStringLiteral("a") + surrogatePair},
    };
    for (const Case& c : cases) {
        BinaryImageWriter writer;
        writer.WriteS(c.written, c.writeLimit);
        // A sentinel byte after the string shows that ReadS consumed exactly the declared bytes,
        // even when it returned fewer units.
        writer.WriteB(0x5A);
        BinaryImageReader reader(writer.bytes());
        EXPECT_EQ(reader.ReadS(c.readLimit), c.expected);
        EXPECT_EQ(reader.ReadB(), 0x5A) << "the declared bytes are skipped whole";
    }
}

TEST(BinaryImage, ReaderTakesTextUpToTheFirstZeroUnitAndSkipsTheDeclaredBytes) {
    // Declared 8 bytes: "ab", then a zero unit and two bytes of filler that are not zero.
    BinaryImageReader withFiller(
        Hex("0800"
            "61006200"
            "0000"
            "7777"
            "2a"));
    // The text stops at the zero unit, and the 7777 filler is skipped without being read as text.
    EXPECT_EQ(withFiller.ReadS(29), QStringLiteral("ab"));
    EXPECT_EQ(withFiller.ReadB(), 0x2A);

    // No zero unit at all: the declared bytes are the text.
    BinaryImageReader withoutZero(
        Hex("0400"
            "61006200"));
    EXPECT_EQ(withoutZero.ReadS(29), QStringLiteral("ab"));
    EXPECT_TRUE(withoutZero.atEnd());

    // An odd declared count: the last byte is no unit.
    BinaryImageReader odd(
        Hex("0300"
            "610062"));
    // A count of 3 holds one unit, "a", and one stray byte that is consumed but dropped.
    EXPECT_EQ(odd.ReadS(29), QStringLiteral("a"));
    EXPECT_TRUE(odd.atEnd());
}

TEST(BinaryImage, FontRecordInFieldOrder) {
    TFon font;
    font.Ch = 204;
    font.Co = 0x00FF8040;
    font.He = -16;
    font.Na = QStringLiteral("DejaVu Sans");
    font.Pi = kPitchVariable;
    font.Si = 12;
    font.St = kFontBold | kFontUnderline;
    BinaryImageWriter writer;
    writer.WriteF(font);
    // Fields are written in this order: Ch as one byte, Co and He as four bytes each, Na as a
    // string limited to 49 units, Pi as one byte, Si as four bytes and St as one byte. Co
    // 0x00FF8040 appears as 4080ff00, and He -16 as f0ffffff.
    const QByteArray expected = Hex("cc"
                                    "4080ff00"
                                    "f0ffffff") +
                                [] {
                                    BinaryImageWriter name;
                                    name.WriteS(QStringLiteral("DejaVu Sans"), 49);
                                    return name.bytes();
                                }() +
                                Hex("02"
                                    "0c000000"
                                    "05");
    EXPECT_EQ(writer.bytes().toHex(), expected.toHex());
    BinaryImageReader reader(writer.bytes());
    // Reading back yields an equal record, with no byte left over.
    EXPECT_EQ(reader.ReadF(), font);
    EXPECT_TRUE(reader.atEnd());

    // The name keeps at most 49 units.
    font.Na = QString(60, QLatin1Char('n'));
    BinaryImageWriter longName;
    longName.WriteF(font);
    BinaryImageReader longReader(longName.bytes());
    // WriteF writes the name with the 49-unit limit used in the expected image, so 60 units come
    // back as 49.
    EXPECT_EQ(longReader.ReadF().Na, QString(49, QLatin1Char('n')));
}

TEST(BinaryImage, ListCountIsCountMinusOne) {
    BinaryImageWriter writer;
    writer.WriteListCount(0);
    writer.WriteListCount(3);
    // The count is stored minus one, so 0 becomes -1 (ffffffff) and 3 becomes 2.
    EXPECT_EQ(writer.bytes().toHex(), QByteArray("ffffffff"
                                                 "02000000"));
    // ReadListCount's argument is the least number of bytes per record. The three spare bytes let
    // a count of 3, at one byte each, pass the size check.
    BinaryImageReader reader(writer.bytes() + QByteArray(3, 'r'));
    EXPECT_EQ(reader.ReadListCount(1), 0);
    EXPECT_EQ(reader.ReadListCount(1), 3);
}

TEST(BinaryImage, ShortTextIsLengthByteAndCharacters) {
    BinaryImageWriter writer;
    writer.WriteB(7);
    writer.WriteShortText("2.09zs");
    // One length byte, 6, then the six characters with no terminator.
    EXPECT_EQ(writer.bytes(), QByteArray("\x07\x06"
                                         "2.09zs"));
    BinaryImageReader reader(writer.bytes());
    EXPECT_EQ(reader.ReadB(), 7);
    EXPECT_EQ(reader.ReadShortText(), QByteArray("2.09zs"));
}

// Every read of a damaged image: the bytes it is given and the read that must be refused.
TEST(BinaryImage, ReaderRefusesEveryReadPastTheEnd) {
    struct Case {
        const char* what;
        QByteArray image;
        std::function<void(BinaryImageReader&)> read;
    };
    // The 65535 case declares far more bytes than the two that follow. In "list larger", a stored
    // 2 means 3 records of at least 4 bytes, 12 bytes in all, but only 8 are left. A stored
    // 0x7fffffff means 2147483648 records with no bytes after them. A stored -2 is below the -1
    // that an empty list uses.
    const Case cases[] = {
        {"B of nothing", {}, [](BinaryImageReader& r) { r.ReadB(); }},
        {"W of one byte", Hex("01"), [](BinaryImageReader& r) { r.ReadW(); }},
        {"I of three bytes", Hex("010203"), [](BinaryImageReader& r) { r.ReadI(); }},
        {"R of seven bytes", Hex("01020304050607"), [](BinaryImageReader& r) { r.ReadR(); }},
        {"S without its length", Hex("04"), [](BinaryImageReader& r) { r.ReadS(29); }},
        {"S longer than the image",
         Hex("0800"
             "410000"),
         [](BinaryImageReader& r) { r.ReadS(29); }},
        {"S declaring 65535 bytes",
         Hex("ffff"
             "4100"),
         [](BinaryImageReader& r) { r.ReadS(29); }},
        {"F cut in its name",
         Hex("01"
             "00000000"
             "00000000"
             "0800"
             "4100"),
         [](BinaryImageReader& r) { r.ReadF(); }},
        {"F cut after its name",
         Hex("01"
             "00000000"
             "00000000"
             "0000"
             "01"
             "0a00"),
         [](BinaryImageReader& r) { r.ReadF(); }},
        {"list count below -1", Hex("feffffff"), [](BinaryImageReader& r) { r.ReadListCount(1); }},
        {"list larger than the bytes left",
         Hex("02000000"
             "0000000000000000"),
         [](BinaryImageReader& r) { r.ReadListCount(4); }},
        {"list of two billion records", Hex("ffffff7f"), [](BinaryImageReader& r) { r.ReadListCount(1); }},
        {"short text past the end",
         Hex("06"
             "322e30"),
         [](BinaryImageReader& r) { r.ReadShortText(); }},
    };
    for (const Case& c : cases) {
        BinaryImageReader reader(c.image);
        EXPECT_THROW(c.read(reader), BinaryImageError) << c.what;
        // A refused read never moves the position past the end of the image.
        EXPECT_LE(reader.position(), c.image.size()) << c.what;
    }
}

TEST(BinaryImage, ErrorTellsWhereTheDamageIs) {
    BinaryImageReader reader(Hex("0102030405"));
    // The first read takes bytes 0 to 3, leaving a single byte.
    reader.ReadI();
    try {
        reader.ReadI();
        FAIL() << "read past the end";
    } catch (const BinaryImageError& error) {
        // The position reported is 4, where the failed read began, not the end of the image.
        EXPECT_EQ(error.position(), 4);
        EXPECT_NE(QString::fromStdString(error.what()).indexOf(QStringLiteral("at byte 4")), -1)
            << error.what();
    }
}

TEST(BinaryImage, ListThatFitsIsAccepted) {
    // Two records of at least 4 bytes in exactly 8 bytes.
    BinaryImageReader reader(
        Hex("01000000"
            "0000000000000000"));
    EXPECT_EQ(reader.ReadListCount(4), 2);
    // A stored 1 means 2 records, and 2 times 4 bytes equals the 8 bytes left, so the list fits;
    // only the 4-byte count was consumed.
    EXPECT_EQ(reader.remaining(), 8);
}

}  // namespace
}  // namespace qv
