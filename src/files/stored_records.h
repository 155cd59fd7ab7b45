#pragma once

// Steps shared by the images that store records through a field list (table_state_layout.h,
// order_history_layout.h): writing and reading a record's fields, the fewest bytes a record
// takes, a record count checked against the bytes left, and the cut of stored strings in memory.

#include <QString>
#include <algorithm>
#include <type_traits>

#include "files/binary_image.h"
#include "files/local_data_layout.h"
#include "model/settings.h"
#include "model/text_fit.h"
#include "model/types.h"

namespace qv {

inline constexpr qsizetype kRecordCountBytes = 4;

// The byte before an image's version text (the text's length plus one).
inline constexpr std::uint8_t kImageVersionLengthMark = 7;

// The opening of an image: the length mark and this program's version text.
inline void WriteImageVersion(BinaryImageWriter& writer) {
    writer.WriteB(kImageVersionLengthMark);
    writer.WriteShortText(kLocalDataVersionText);
}

// Reads the opening of an image into `versionText`; whether it is this program's version.
inline bool ReadImageVersion(BinaryImageReader& reader, QByteArray& versionText) {
    const std::uint8_t lengthMark = reader.ReadB();
    versionText = reader.ReadShortText();
    return lengthMark == kImageVersionLengthMark && versionText == QByteArrayView(kLocalDataVersionText);
}

// Writes the fields a visitor walks: visitFields(record, visit).
template <class Record, class Visit>
void WriteStoredFields(BinaryImageWriter& writer, const Record& record, Visit visitFields) {
    visitFields(record, [&writer](const StoredField& field, const auto& value) {
        WriteValue(writer, value, field.limit);
    });
}

// Reads the fields a visitor walks into `record`.
template <class Record, class Visit>
void ReadStoredFields(BinaryImageReader& reader, Record& record, Visit visitFields) {
    visitFields(record,
                [&reader](const StoredField& field, auto& value) { ReadValue(reader, value, field.limit); });
}

// The fewest bytes the fields a visitor walks take in an image.
template <class Record, class Visit>
qsizetype MinimumFieldBytes(Visit visitFields) {
    Record record;
    qsizetype bytes = 0;
    visitFields(record,
                [&bytes](const StoredField& field, const auto&) { bytes += MinimumImageBytes(field.width); });
    return bytes;
}

// A count of records that follow, each taking at least `minimumBytes`: a negative count, or one
// that the bytes left cannot hold, is damage found before anything is allocated.
inline qsizetype ReadRecordCount(BinaryImageReader& reader, qsizetype minimumBytes, const char* what) {
    const Integer stored = reader.ReadI();
    if (stored < 0 || (minimumBytes > 0 && stored > reader.remaining() / minimumBytes)) {
        reader.Fail(QStringLiteral("%1 %2 where %3 bytes are left")
                        .arg(QLatin1String(what))
                        .arg(stored)
                        .arg(reader.remaining()));
    }
    return stored;
}

// The records a list holds (an empty slot is none).
template <class List>
qsizetype CountRecords(const List& list) {
    return std::count_if(list.begin(), list.end(), [](const auto& record) { return record != nullptr; });
}

// Cuts `text` to `limit` characters; whether it was longer.
inline bool CutInPlace(QString& text, int limit) {
    if (text.size() <= limit) {
        return false;
    }
    text = CutToLimit(text, limit);
    return true;
}

// Cuts every stored string of `record` to its limit; whether any was longer.
template <class Record, class Visit>
bool CutStoredStrings(Record& record, Visit visitFields) {
    bool cut = false;
    visitFields(record, [&cut](const StoredField& field, auto& value) {
        if constexpr (std::is_same_v<std::remove_cvref_t<decltype(value)>, QString>) {
            cut = CutInPlace(value, field.limit) || cut;
        }
    });
    return cut;
}

}  // namespace qv
