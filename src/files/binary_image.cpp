/*
 * Writes and reads the little-endian values, strings, fonts and list counts of a binary image. The
 * writer keeps one growing buffer whose first size_ bytes are the image: each Write method
 * reserves its bytes with Extend and stores the value in place, and take hands the buffer over and
 * resets the size. The reader holds the image and a position, and each Read method goes through
 * Take, which checks the count against the bytes left and throws BinaryImageError carrying the
 * position. Each Read method undoes its matching Write method, so the two must change together.
 */
#include "files/binary_image.h"

#include <QtEndian>
#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>

#include "model/settings.h"

namespace qv {

namespace {

// A string's W holds 4 bytes per code unit, so no string may have more units than this.
constexpr qsizetype kMostStringUnits = std::numeric_limits<std::uint16_t>::max() / 4;

}  // namespace

// The message carries the offset, e.g. "no end mark at byte 812", and position() keeps it as a
// number.
BinaryImageError::BinaryImageError(const QString& what, qsizetype position)
    : std::runtime_error(QStringLiteral("%1 at byte %2").arg(what).arg(position).toStdString()),
      position_(position) {}

BinaryImageWriter::BinaryImageWriter(qsizetype expectedSize) {
    // At least 64 bytes, so that the doubling in Extend never starts from an empty buffer.
    bytes_.resize(std::max<qsizetype>(expectedSize, 64));
}

char* BinaryImageWriter::Extend(qsizetype count) {
    const qsizetype at = size_;
    // Written as a subtraction so that at + count is never formed where it could overflow.
    if (count > bytes_.size() - at) {
        // Doubling keeps appends cheap: with 64 bytes and size_ 60, Extend(8) grows the buffer to
        // max(68, 128) = 128.
        bytes_.resize(std::max(at + count, 2 * bytes_.size()));
    }
    size_ = at + count;
    return bytes_.data() + at;
}

QByteArray BinaryImageWriter::take() {
    // Drops the unused tail beyond size_ before the buffer is moved out; the writer starts again
    // from an empty image.
    bytes_.truncate(size_);
    size_ = 0;
    return std::move(bytes_);
}

template <class T>
void BinaryImageWriter::WriteLittleEndian(T value) {
    qToLittleEndian(value, Extend(sizeof value));
}

void BinaryImageWriter::WriteB(std::uint8_t value) {
    *Extend(1) = static_cast<char>(value);
}

void BinaryImageWriter::WriteW(std::uint16_t value) {
    WriteLittleEndian(value);
}

void BinaryImageWriter::WriteI(std::int32_t value) {
    WriteLittleEndian(value);
}

void BinaryImageWriter::WriteR(double value) {
    // The double's bit pattern is written as a 64-bit integer so that its byte order follows the
    // same little-endian rule.
    WriteLittleEndian(std::bit_cast<std::uint64_t>(value));
}

void BinaryImageWriter::WriteS(const QString& text, int limit) {
    // The declared byte count is a W holding 4 × units, so the limit is held to 16383 units.
    const int cappedLimit = static_cast<int>(std::min<qsizetype>(limit, kMostStringUnits));
    // The text ends at its first zero unit; only as far as one unit past the limit matters.
    const QChar* in = text.constData();
    // Scanning one unit past the limit is enough to tell whether a cut is needed.
    const qsizetype scanned = std::min<qsizetype>(text.size(), qsizetype{cappedLimit} + 1);
    qsizetype units = 0;
    while (units < scanned && in[units].unicode() != 0) {
        ++units;
    }
    if (units > cappedLimit) {
        // CutToLimit decides where the cut falls, so the result may be shorter than cappedLimit.
        units = CutToLimit(text.left(units), cappedLimit).size();
    }
    if (units == 0) {
        WriteW(0);
        return;
    }
    // Example: "Ab" gives the W 8, the four text bytes and four zero bytes, 10 bytes in all.
    char* out = Extend(2 + 4 * units);
    qToLittleEndian<std::uint16_t>(static_cast<std::uint16_t>(4 * units), out);
    out += 2;
    // The text, its zero code unit and zero filler up to the declared 4 × units bytes.
    if constexpr (std::endian::native == std::endian::little) {
        // On a little-endian host QChar storage already matches UTF-16LE and is copied whole.
        std::memcpy(out, in, static_cast<std::size_t>(2 * units));
    } else {
        for (qsizetype i = 0; i < units; ++i) {
            qToLittleEndian<std::uint16_t>(in[i].unicode(), out + 2 * i);
        }
    }
    // These 2 × units zero bytes hold the zero code unit and the filler that complete the declared
    // 4 × units.
    std::memset(out + 2 * units, 0, static_cast<std::size_t>(2 * units));
}

void BinaryImageWriter::WriteF(const TFon& font) {
    // The field order must match ReadF and kMinimumFontBytes.
    WriteB(font.Ch);
    WriteI(font.Co);
    WriteI(font.He);
    WriteS(font.Na, kFontNameLimit);
    WriteB(font.Pi);
    WriteI(font.Si);
    WriteB(font.St);
}

void BinaryImageWriter::WriteListCount(qsizetype count) {
    // An empty list is stored as -1 and one record as 0.
    WriteI(static_cast<std::int32_t>(count - 1));
}

void BinaryImageWriter::WriteShortText(QByteArrayView text) {
    // Longer text is cut to 255 bytes so that its length fits the single byte.
    const qsizetype length = std::min<qsizetype>(text.size(), 255);
    WriteB(static_cast<std::uint8_t>(length));
    std::memcpy(Extend(length), text.data(), static_cast<std::size_t>(length));
}

void BinaryImageWriter::WriteEncoded(QByteArrayView bytes) {
    std::memcpy(Extend(bytes.size()), bytes.data(), static_cast<std::size_t>(bytes.size()));
}

BinaryImageReader::BinaryImageReader(QByteArray image) : image_(std::move(image)) {}

void BinaryImageReader::Fail(const QString& what) const {
    throw BinaryImageError(what, position_);
}

const char* BinaryImageReader::Take(qsizetype count, const char* what) {
    // A negative count is refused too, so no caller's length can move the position backwards.
    if (count < 0 || count > remaining()) {
        Fail(QStringLiteral("%1 of %2 bytes where %3 are left")
                 .arg(QLatin1String(what))
                 .arg(count)
                 .arg(remaining()));
    }
    const char* data = image_.constData() + position_;
    position_ += count;
    return data;
}

template <class T>
T BinaryImageReader::ReadLittleEndian(const char* what) {
    return qFromLittleEndian<T>(Take(sizeof(T), what));
}

std::uint8_t BinaryImageReader::ReadB() {
    return static_cast<std::uint8_t>(*Take(1, "a byte"));
}

std::uint16_t BinaryImageReader::ReadW() {
    return ReadLittleEndian<std::uint16_t>("a 2-byte number");
}

std::int32_t BinaryImageReader::ReadI() {
    return ReadLittleEndian<std::int32_t>("a 4-byte number");
}

double BinaryImageReader::ReadR() {
    return std::bit_cast<double>(ReadLittleEndian<std::uint64_t>("an 8-byte number"));
}

QString BinaryImageReader::ReadS(int limit) {
    // The W comes first; Take then skips all declared bytes, even those after the zero unit or an
    // odd last byte.
    const qsizetype declared = ReadW();
    const char* data = Take(declared, "a string");
    // The text ends at its first zero code unit; a text without one fills the declared bytes.
    const qsizetype availableUnits = declared / 2;
    qsizetype units = 0;
    while (units < availableUnits && qFromLittleEndian<std::uint16_t>(data + 2 * units) != 0) {
        ++units;
    }
    QString text(units, Qt::Uninitialized);
    QChar* out = text.data();
    for (qsizetype i = 0; i < units; ++i) {
        out[i] = QChar(qFromLittleEndian<std::uint16_t>(data + 2 * i));
    }
    // Damage never yields more than `limit` units.
    return text.size() > limit ? CutToLimit(text, limit) : text;
}

TFon BinaryImageReader::ReadF() {
    TFon font;
    font.Ch = ReadB();
    font.Co = ReadI();
    font.He = ReadI();
    font.Na = ReadS(kFontNameLimit);
    font.Pi = ReadB();
    font.Si = ReadI();
    font.St = ReadB();
    return font;
}

qsizetype BinaryImageReader::ReadListCount(qsizetype minimumRecordBytes) {
    const qsizetype start = position_;
    const qsizetype stored = ReadI();
    // Only -1 (an empty list) and above are valid.
    if (stored < -1) {
        // The position is put back so that the error names the offset of the count itself.
        position_ = start;
        Fail(QStringLiteral("a list count of %1").arg(stored + 1));
    }
    const qsizetype count = stored + 1;
    // Dividing the bytes left, rather than multiplying the count, cannot overflow: 1000 records of
    // 10 bytes with 5000 left fails, since 1000 > 500.
    if (minimumRecordBytes > 0 && count > remaining() / minimumRecordBytes) {
        position_ = start;
        Fail(QStringLiteral("a list of %1 records where %2 bytes are left").arg(count).arg(remaining()));
    }
    return count;
}

QByteArray BinaryImageReader::ReadShortText() {
    const qsizetype length = ReadB();
    return QByteArray(Take(length, "a short text"), length);
}

void BinaryImageReader::ReadEndMark(std::uint8_t mark) {
    // Three failures are told apart: a missing mark, a wrong mark, and bytes after it.
    if (atEnd()) {
        Fail(QStringLiteral("no end mark"));
    }
    if (const std::uint8_t read = ReadB(); read != mark) {
        Fail(QStringLiteral("an end mark of %1").arg(read));
    }
    if (!atEnd()) {
        Fail(QStringLiteral("%1 bytes after the end mark").arg(remaining()));
    }
}

}  // namespace qv
