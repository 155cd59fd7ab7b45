#pragma once

// The encodings of the local files' binary images, written and read in one place. All integers
// are little-endian:
//   B  1 byte (booleans 0 or 1)            W  2-byte unsigned
//   I  4-byte signed (colours too)         R  8-byte IEEE double (day numbers, amounts)
//   S  a string of at most n UTF-16 code units: a W holding 4 × units, then that many bytes — the
//      UTF-16LE text, a zero code unit and zero filler; an empty string is the W 0 alone
//   F  a font choice: charset B, colour I, height I, name S49, pitch B, size I, style B
//   list  an I holding (number of records − 1), −1 for an empty list, then the records
//
// The reader trusts nothing: every read is checked against the bytes left, and a length that
// cannot be right throws BinaryImageError instead of reading past the end.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <cstdint>
#include <stdexcept>
#include <type_traits>

#include "model/font_choice.h"
#include "model/settings_table.h"

namespace qv {

// A damaged image: it ends early or declares a length that its bytes cannot hold.
class BinaryImageError : public std::runtime_error {
  public:
    BinaryImageError(const QString& what, qsizetype position);
    qsizetype position() const { return position_; }  // offset where the bad read started

  private:
    qsizetype position_;
};

class BinaryImageWriter {
  public:
    // `expectedSize` only reserves room; the image grows as needed.
    explicit BinaryImageWriter(qsizetype expectedSize = 0);

    void WriteB(std::uint8_t value);
    void WriteBool(bool value) { WriteB(value ? 1 : 0); }
    void WriteW(std::uint16_t value);
    void WriteI(std::int32_t value);
    void WriteR(double value);
    // The text cut to `limit` code units (never splitting a surrogate pair) and at its first
    // zero code unit, since a reader stops there.
    void WriteS(const QString& text, int limit);
    void WriteF(const TFon& font);
    // The count of a list that follows record by record.
    void WriteListCount(qsizetype count);
    // A one-byte length and that many 8-bit characters (the version text of a file).
    void WriteShortText(QByteArrayView text);
    // Bytes already in the image's encoding (records written by another writer), as they are.
    void WriteEncoded(QByteArrayView bytes);

    qsizetype size() const { return size_; }
    QByteArray bytes() const { return bytes_.first(size_); }
    QByteArray take();

  private:
    template <class T>
    void WriteLittleEndian(T value);
    // Room for `count` more bytes at the end of the image. The buffer grows by doubling and each
    // value is stored in place: appending value by value was most of the time of a large image.
    char* Extend(qsizetype count);

    QByteArray bytes_;  // the buffer: its first size_ bytes are the image
    qsizetype size_ = 0;
};

class BinaryImageReader {
  public:
    // The reader shares the image's bytes (no copy is made).
    explicit BinaryImageReader(QByteArray image);

    std::uint8_t ReadB();
    bool ReadBool() { return ReadB() != 0; }
    std::uint16_t ReadW();
    std::int32_t ReadI();
    double ReadR();
    // The text up to its first zero code unit, cut to `limit` code units; the declared byte
    // count is skipped whole.
    QString ReadS(int limit);
    TFon ReadF();
    // The number of records of a list. Each record takes at least `minimumRecordBytes`, so a
    // count that the bytes left cannot hold is damage, found before anything is allocated.
    qsizetype ReadListCount(qsizetype minimumRecordBytes);
    QByteArray ReadShortText();

    qsizetype position() const { return position_; }
    qsizetype remaining() const { return image_.size() - position_; }
    bool atEnd() const { return remaining() == 0; }

    // Throws BinaryImageError at the current position.
    [[noreturn]] void Fail(const QString& what) const;
    // Reads the closing mark of an image, which must be its very last byte.
    void ReadEndMark(std::uint8_t mark);

  private:
    const char* Take(qsizetype count, const char* what);
    template <class T>
    T ReadLittleEndian(const char* what);

    QByteArray image_;
    qsizetype position_ = 0;
};

// The fewest bytes a string takes in an image: an empty one is its W alone.
inline constexpr qsizetype kMinimumStringBytes = 2;
// The fewest bytes a font choice takes: its fixed fields and an empty name.
inline constexpr qsizetype kMinimumFontBytes = 1 + 4 + 4 + kMinimumStringBytes + 1 + 4 + 1;

// The fewest bytes a value of the width takes in an image.
constexpr qsizetype MinimumImageBytes(SettingWidth width) {
    switch (width) {
        case SettingWidth::B:
            return 1;
        case SettingWidth::W:
            return 2;
        case SettingWidth::I:
            return 4;
        case SettingWidth::R:
            return 8;
        case SettingWidth::S:
            return kMinimumStringBytes;
        case SettingWidth::F:
            return kMinimumFontBytes;
    }
    return 1;
}

// Writes one value in the encoding of its type: bool and uint8 as B, uint16 as W, int32 as I,
// double as R, a string as S cut to `limit`, a font choice as F.
template <class T>
void WriteValue(BinaryImageWriter& writer, const T& value, int limit) {
    if constexpr (std::is_same_v<T, bool>) {
        writer.WriteBool(value);
    } else if constexpr (std::is_same_v<T, std::uint8_t>) {
        writer.WriteB(value);
    } else if constexpr (std::is_same_v<T, std::uint16_t>) {
        writer.WriteW(value);
    } else if constexpr (std::is_same_v<T, std::int32_t>) {
        writer.WriteI(value);
    } else if constexpr (std::is_same_v<T, double>) {
        writer.WriteR(value);
    } else if constexpr (std::is_same_v<T, QString>) {
        writer.WriteS(value, limit);
    } else {
        static_assert(std::is_same_v<T, TFon>);
        writer.WriteF(value);
    }
}

// Reads one value written by WriteValue.
template <class T>
void ReadValue(BinaryImageReader& reader, T& value, int limit) {
    if constexpr (std::is_same_v<T, bool>) {
        value = reader.ReadBool();
    } else if constexpr (std::is_same_v<T, std::uint8_t>) {
        value = reader.ReadB();
    } else if constexpr (std::is_same_v<T, std::uint16_t>) {
        value = reader.ReadW();
    } else if constexpr (std::is_same_v<T, std::int32_t>) {
        value = reader.ReadI();
    } else if constexpr (std::is_same_v<T, double>) {
        value = reader.ReadR();
    } else if constexpr (std::is_same_v<T, QString>) {
        value = reader.ReadS(limit);
    } else {
        static_assert(std::is_same_v<T, TFon>);
        value = reader.ReadF();
    }
}

}  // namespace qv
