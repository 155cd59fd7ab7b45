#pragma once

// What the readers of qvtool dump share: the options, the exit statuses and the output.

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <type_traits>

#include "files/local_data_layout.h"

namespace qv {

struct DumpOptions {
    bool showSecrets = false;  // passwords and card codes in clear
};

inline constexpr int kDumpExitUsage = 1;
inline constexpr int kDumpExitDamaged = 2;
inline constexpr int kDumpExitOtherVersion = 3;

// What stands in a dump for a password or card code that is set.
inline constexpr char kMaskedSecret[] = "***";

// A reader of one kind of file: prints it and returns the exit status.
using DumpReader = int (*)(const QString& path, const QByteArray& content, const DumpOptions& options);

// Writes the document to standard output, indented.
void PrintJson(const QJsonDocument& document);

// Writes "qvtool dump: <text>" and a line break to standard error.
void PrintDumpProblem(const QString& text);

// One stored field of a record as JSON. A card code opens a client's discount and advance: it is
// shown only when secrets are asked for.
template <class T>
QJsonValue FieldToJson(const StoredField& field, const T& value, const DumpOptions& options) {
    if constexpr (std::is_same_v<T, bool>) {
        return value;
    } else if constexpr (std::is_same_v<T, QString>) {
        if (!options.showSecrets && !value.isEmpty() && QLatin1String(field.name) == QLatin1String("Kod")) {
            return QString::fromLatin1(kMaskedSecret);
        }
        return value;
    } else if constexpr (std::is_same_v<T, double>) {
        return value;
    } else {
        return static_cast<qint64>(value);
    }
}

// The fields a visitor walks, by name: visitFields(record, visit).
template <class Record, class Visit>
QJsonObject FieldsToJson(const Record& record, Visit visitFields, const DumpOptions& options) {
    QJsonObject json;
    visitFields(record, [&](const StoredField& field, const auto& value) {
        json.insert(QString::fromLatin1(field.name), FieldToJson(field, value, options));
    });
    return json;
}

}  // namespace qv
