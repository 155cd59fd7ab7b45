/*
 * Implements qvtool dump: picks a reader for one local terminal file and prints the file's
 * contents as JSON. RunDumpCommand parses the options, looks up a reader in kReaders by the --as
 * name or else the file's name, reads the whole file, and falls back to recognising the content
 * when no name matched. The data file reader unpacks and parses the image, then walks the
 * settings, tables and catalogue sections through the model's visitors, converting each field with
 * ValueToJson, which is also where secrets are masked. DumpOptions is passed unchanged from the
 * arguments down to each field conversion.
 */
#include "dump_command.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <cstdio>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <type_traits>

#include "dump_action_log.h"
#include "dump_order_history.h"
#include "dump_support.h"
#include "dump_table_state.h"
#include "files/action_log.h"
#include "files/local_data_file.h"
#include "files/local_data_layout.h"
#include "files/order_history.h"
#include "files/table_state.h"
#include "model/settings_table.h"

namespace qv {

namespace {

// Wrong arguments share this status with a file that cannot be read or has no reader.
int UsageError(const QString& problem) {
    std::fprintf(stderr, "qvtool dump: %s\nusage: qvtool dump %s\n", qPrintable(problem), kDumpCommandUsage);
    return kDumpExitUsage;
}

// A setting or record field that holds a password (or a code that opens a work mode).
bool HoldsSecret(const char* name) {
    // The first three names match as substrings, so any field name containing them counts;
    // ServiceCode and Kod must match exactly.
    const QLatin1String text(name);
    return text.contains(QLatin1String("Parol")) || text.contains(QLatin1String("Password")) ||
           text.contains(QLatin1String("PasEdit")) || text == QLatin1String("ServiceCode") ||
           text == QLatin1String("Kod");  // discount card codes open a client's advance
}

QJsonValue FontToJson(const TFon& font) {
    return QJsonObject{{QStringLiteral("Ch"), font.Ch}, {QStringLiteral("Co"), font.Co},
                       {QStringLiteral("He"), font.He}, {QStringLiteral("Na"), font.Na},
                       {QStringLiteral("Pi"), font.Pi}, {QStringLiteral("Si"), font.Si},
                       {QStringLiteral("St"), font.St}};
}

// An empty password or card code shows that none is set; any other is masked unless secrets are
// asked for.
template <class T>
QJsonValue ValueToJson(const char* name, const T& value, const DumpOptions& options) {
    // The branch is chosen by the field's type at compile time; testing bool first keeps it a JSON
    // boolean, because the final branch would otherwise turn it into 0 or 1 through qint64.
    if constexpr (std::is_same_v<T, bool>) {
        return value;
    } else if constexpr (std::is_same_v<T, QString>) {
        if (!options.showSecrets && !value.isEmpty() && HoldsSecret(name)) {
            return QString::fromLatin1(kMaskedSecret);
        }
        return value;
    } else if constexpr (std::is_same_v<T, TFon>) {
        return FontToJson(value);
    } else if constexpr (std::is_same_v<T, double>) {
        return value;
    } else {
        return static_cast<qint64>(value);
    }
}

QJsonObject SettingsToJson(const Settings& settings, const DumpOptions& options) {
    // An array setting is visited once per element under one name.
    std::map<std::string, int> elements;
    // The first pass only counts the visits per name: an array setting of 3 elements counts 3, a
    // plain setting counts 1.
    VisitSettings(settings, [&elements](const SettingInfo& info, const auto&) { ++elements[info.name]; });

    QJsonObject json;
    QJsonArray array;
    VisitSettings(settings, [&](const SettingInfo& info, const auto& value) {
        // Reserved entries and the table count marker are left out of the JSON.
        if (info.reserved || info.number == kTableCountMarkerEntry) {
            return;
        }
        const QString key = QString::fromLatin1(info.name);
        // With a count of 3, values are appended until the array holds 3, then it is stored under
        // the name and emptied; this relies on the elements of one array being visited one after
        // another.
        const int count = elements[info.name];
        if (count == 1) {
            json.insert(key, ValueToJson(info.name, value, options));
            return;
        }
        array.append(ValueToJson(info.name, value, options));
        if (array.size() == count) {
            json.insert(key, array);
            array = QJsonArray();
        }
    });
    return json;
}

template <class Record>
QJsonObject RecordToJson(const Record& record, const DumpOptions& options) {
    QJsonObject json;
    // Each stored field becomes a key; for dish types (AListTip) each dish is converted the same
    // way and nested under "dishes".
    VisitStoredFields(record, [&](const StoredField& field, const auto& value) {
        json.insert(QString::fromLatin1(field.name), ValueToJson(field.name, value, options));
    });
    if constexpr (std::is_same_v<Record, AListTip>) {
        QJsonArray dishes;
        for (const auto& dish : record.Bludi) {
            dishes.append(RecordToJson(*dish, options));
        }
        json.insert(QStringLiteral("dishes"), dishes);
    }
    return json;
}

QJsonDocument LocalDataToJson(const LocalDataContents& contents, const DumpOptions& options) {
    QJsonObject root;
    root.insert(QStringLiteral("version"), QString::fromLatin1(contents.versionText));
    root.insert(QStringLiteral("settings"), SettingsToJson(contents.settings, options));
    QJsonArray tables;
    for (const AListStolK& table : contents.tables) {
        tables.append(RecordToJson(table, options));
    }
    root.insert(QStringLiteral("tables"), tables);
    // Without a catalogue the key is still present with a null value.
    if (contents.hasCatalogue) {
        QJsonObject catalogue;
        VisitCatalogueSections(contents, [&](const char* section, const auto& list) {
            QJsonArray records;
            for (const auto& record : list) {
                records.append(RecordToJson(*record, options));
            }
            catalogue.insert(QString::fromLatin1(section), records);
        });
        root.insert(QStringLiteral("catalogue"), catalogue);
    } else {
        root.insert(QStringLiteral("catalogue"), QJsonValue::Null);
    }
    return QJsonDocument(root);
}

int DumpLocalDataFile(const QString& path, const QByteArray& content, const DumpOptions& options) {
    const LocalDataUnpack unpacked = UnpackLocalDataFile(content);
    // An unpack failure and a damaged image both give kDumpExitDamaged; another version gives
    // kDumpExitOtherVersion and names both version texts.
    if (!unpacked.ok()) {
        std::fprintf(stderr, "qvtool dump: %s is damaged: %s\n", qPrintable(path),
                     qPrintable(unpacked.error));
        return kDumpExitDamaged;
    }
    const LocalDataParse parse = ParseLocalDataImage(unpacked.image);
    switch (parse.status) {
        case LocalDataImageStatus::Read:
            break;
        case LocalDataImageStatus::OtherVersion:
            std::fprintf(
                stderr, "qvtool dump: %s was written by another version (\"%s\"), not this one (\"%s\")\n",
                qPrintable(path), qPrintable(QString::fromLatin1(parse.versionText)), kLocalDataVersionText);
            return kDumpExitOtherVersion;
        case LocalDataImageStatus::Damaged:
            std::fprintf(stderr, "qvtool dump: %s is damaged: %s\n", qPrintable(path),
                         qPrintable(parse.error));
            return kDumpExitDamaged;
    }
    // The contents are dereferenced only after the Read status has been confirmed above.
    const QByteArray json = LocalDataToJson(*parse.contents, options).toJson(QJsonDocument::Indented);
    std::fwrite(json.constData(), 1, static_cast<std::size_t>(json.size()), stdout);
    return 0;
}

// The readers of the local files, by the name the program gives each file. A reader that can
// tell its file by the content alone also reads a file named otherwise.
struct FileReader {
    // The name the program gives the file, matched case-insensitively.
    const char* fileName;
    DumpReader dump;
    // Null when the file can only be picked by its name, as for the data file.
    bool (*recognises)(const QByteArray& content);
};

// The order matters for content recognition: the first recogniser that accepts the content wins.
constexpr FileReader kReaders[] = {
    {kLocalDataFileName, DumpLocalDataFile, nullptr},
    {kTableStateFileName, DumpTableStateFile, IsTableStateContent},
    {kActionLogFileName, DumpActionLogFile, IsActionLogContent},
    {kOrderHistoryFileName, DumpOrderHistoryFile, IsOrderHistoryContent},
};

// The reader for a file named `name`, or for a copy named after it ("Posl.qv9.damaged-...").
const FileReader* FindReader(const QString& name) {
    for (const FileReader& reader : std::span(kReaders)) {
        const QString fileName = QString::fromLatin1(reader.fileName);
        // "stol.qv9.damaged-1" matches "Stol.qv9" through the dot prefix, while "Stol.qv9x" does
        // not, because the dot is required.
        if (name.compare(fileName, Qt::CaseInsensitive) == 0 ||
            name.startsWith(fileName + QLatin1Char('.'), Qt::CaseInsensitive)) {
            return &reader;
        }
    }
    return nullptr;
}

const FileReader* FindReaderByContent(const QByteArray& content) {
    for (const FileReader& reader : std::span(kReaders)) {
        if (reader.recognises != nullptr && reader.recognises(content)) {
            return &reader;
        }
    }
    return nullptr;
}

QString KnownFileNames() {
    QStringList names;
    for (const FileReader& reader : std::span(kReaders)) {
        names << QString::fromLatin1(reader.fileName);
    }
    return names.join(QStringLiteral(", "));
}

}  // namespace

int RunDumpCommand(const QStringList& arguments) {
    DumpOptions options;
    // Kept optional so that an explicit --as can be told apart from a name taken from the path.
    std::optional<QString> readerName;
    QStringList files;
    for (qsizetype k = 0; k < arguments.size(); ++k) {
        const QString& argument = arguments[k];
        if (argument == QLatin1String("--secrets")) {
            options.showSecrets = true;
        } else if (argument == QLatin1String("--as")) {
            if (k + 1 >= arguments.size()) {
                return UsageError(QStringLiteral("--as needs a file name such as %1").arg(KnownFileNames()));
            }
            readerName = arguments[++k];
        } else if (argument.startsWith(QLatin1String("--"))) {
            return UsageError(QStringLiteral("unknown option %1").arg(argument));
        } else {
            files << argument;
        }
    }
    if (files.size() != 1) {
        return UsageError(QStringLiteral("expected one file"));
    }
    const QString path = files.first();
    // --as overrides the file's own name.
    const QString name = readerName.value_or(QFileInfo(path).fileName());
    const FileReader* reader = FindReader(name);
    // An unknown --as name fails before the file is opened; an unknown file name instead falls
    // through to recognition by content.
    if (reader == nullptr && readerName) {
        return UsageError(QStringLiteral("no reader for a file named %1; the files read are %2")
                              .arg(name, KnownFileNames()));
    }

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "qvtool dump: cannot read %s: %s\n", qPrintable(path),
                     qPrintable(file.errorString()));
        return kDumpExitUsage;
    }
    const QByteArray content = file.readAll();
    // readAll gives no error of its own, so the device's error state is checked after it.
    if (file.error() != QFileDevice::NoError) {
        std::fprintf(stderr, "qvtool dump: cannot read %s: %s\n", qPrintable(path),
                     qPrintable(file.errorString()));
        return kDumpExitUsage;
    }
    // Content is consulted only when no name matched, so a file named after a reader always goes
    // to that reader.
    if (reader == nullptr) {
        reader = FindReaderByContent(content);
    }
    if (reader == nullptr) {
        return UsageError(
            QStringLiteral(
                "no reader for a file named %1 with this content; the files read are %2 (use --as NAME)")
                .arg(name, KnownFileNames()));
    }
    // The reader's status becomes the command's exit status.
    return reader->dump(path, content, options);
}

}  // namespace qv
