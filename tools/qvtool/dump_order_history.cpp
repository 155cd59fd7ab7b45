/*
 * Turns a packed order history file into JSON on standard output, or into a problem line on
 * standard error with a nonzero status. DumpOrderHistoryFile unpacks the bytes with LzssDecompress
 * and parses the image with ParseOrderHistoryImage. On success it hands the contents to
 * OrderHistoryToJson, which writes the version, each history entry with its lines through
 * EntryToJson, and every list that VisitHistorySections reports under its section name.
 * IsOrderHistoryContent runs the same unpack and parse and only asks whether the parse reached
 * Read.
 */
#include "dump_order_history.h"

#include <QJsonArray>
#include <QJsonObject>

#include "files/lzss.h"
#include "files/order_history.h"
#include "files/order_history_layout.h"
#include "model/settings.h"

namespace qv {

namespace {

// The entry's stored fields make the object, and its lines follow as an array under "lines", each
// converted with its own field visitor.
QJsonObject EntryToJson(const AListKas& entry, const DumpOptions& options) {
    QJsonObject json = FieldsToJson(
        entry, [](auto& r, auto&& v) { VisitHistoryEntryFields(r, v); }, options);
    QJsonArray lines;
    for (const auto& line : *entry.PLStol) {
        lines.append(FieldsToJson(
            *line, [](auto& r, auto&& v) { VisitHistoryLineFields(r, v); }, options));
    }
    json.insert(QStringLiteral("lines"), lines);
    return json;
}

QJsonDocument OrderHistoryToJson(const OrderHistoryContents& contents, const QByteArray& versionText,
                                 const DumpOptions& options) {
    QJsonObject root;
    root.insert(QStringLiteral("version"), QString::fromLatin1(versionText));
    QJsonArray entries;
    for (const auto& entry : contents.CashHistoryList) {
        entries.append(EntryToJson(*entry, options));
    }
    root.insert(QStringLiteral("CashHistoryList"), entries);
    // Adds one more key per section the visitor names, each holding that section's records in
    // their stored order.
    VisitHistorySections(contents, [&](const char* section, const auto& list) {
        QJsonArray records;
        for (const auto& record : list) {
            records.append(FieldsToJson(
                *record, [](auto& r, auto&& v) { VisitHistoryRecordFields(r, v); }, options));
        }
        root.insert(QString::fromLatin1(section), records);
    });
    return QJsonDocument(root);
}

}  // namespace

bool IsOrderHistoryContent(const QByteArray& content) {
    const LzssDecompressResult unpacked = LzssDecompress(content);
    // Content that unpacks but is of another version, or does not parse, counts as not an order
    // history.
    return unpacked.ok() && ParseOrderHistoryImage(unpacked.data).status == OrderHistoryImageStatus::Read;
}

int DumpOrderHistoryFile(const QString& path, const QByteArray& content, const DumpOptions& options) {
    // An empty file prints as an empty history carrying this program's version text and exits with
    // 0, instead of going to LzssDecompress.
    if (content.isEmpty()) {
        // What an older writer leaves for a history too small to pack.
        PrintJson(OrderHistoryToJson(OrderHistoryContents{}, kLocalDataVersionText, options));
        return 0;
    }
    const LzssDecompressResult unpacked = LzssDecompress(content);
    if (!unpacked.ok()) {
        PrintDumpProblem(QStringLiteral("%1 is damaged: %2").arg(path, unpacked.error));
        return kDumpExitDamaged;
    }
    const OrderHistoryParse parse = ParseOrderHistoryImage(unpacked.data);
    switch (parse.status) {
        case OrderHistoryImageStatus::Read:
            PrintJson(OrderHistoryToJson(*parse.contents, parse.versionText, options));
            return 0;
        case OrderHistoryImageStatus::OtherVersion:
            PrintDumpProblem(
                QStringLiteral("%1 was written by another version (\"%2\"), not this one (\"%3\")")
                    .arg(path, QString::fromLatin1(parse.versionText), LocalDataVersionText()));
            return kDumpExitOtherVersion;
        // Damaged leaves the switch to share the damage message below, which quotes the parser's
        // error text.
        case OrderHistoryImageStatus::Damaged:
            break;
    }
    PrintDumpProblem(QStringLiteral("%1 is damaged: %2").arg(path, parse.error));
    return kDumpExitDamaged;
}

}  // namespace qv
