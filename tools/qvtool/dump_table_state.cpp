/*
 * Turns a packed table-state file into JSON on standard output, or into a problem line on standard
 * error with a nonzero status. DumpTableStateFile unpacks with LzssDecompress and parses with
 * ParseTableStateImage. On Read it passes the contents to TableStateToJson, which walks every
 * table and its checks with CheckToJson and the cash entries with CashEntryToJson. An empty file
 * gets no special case here and goes straight to LzssDecompress. IsTableStateContent runs the same
 * unpack and parse and only reports whether it reached Read.
 */
#include "dump_table_state.h"

#include <QJsonArray>
#include <QJsonObject>

#include "files/lzss.h"
#include "files/table_state.h"
#include "files/table_state_layout.h"
#include "model/settings.h"

namespace qv {

namespace {

// A check's fields make the object, and its lines, iterated directly from PLStol, follow under
// "lines"; a cash entry's PLStol is dereferenced instead.
QJsonObject CheckToJson(const AListStol& check, const DumpOptions& options) {
    QJsonObject json = FieldsToJson(
        check, [](auto& r, auto&& v) { VisitStoredCheckFields(r, v); }, options);
    QJsonArray lines;
    for (const auto& line : check.PLStol) {
        lines.append(FieldsToJson(
            *line, [](auto& r, auto&& v) { VisitStoredOrderLineFields(r, v); }, options));
    }
    json.insert(QStringLiteral("lines"), lines);
    return json;
}

QJsonObject CashEntryToJson(const AListKas& entry, const DumpOptions& options) {
    QJsonObject json = FieldsToJson(
        entry, [](auto& r, auto&& v) { VisitStoredCashEntryFields(r, v); }, options);
    QJsonArray lines;
    for (const auto& line : *entry.PLStol) {
        lines.append(FieldsToJson(
            *line, [](auto& r, auto&& v) { VisitStoredCashLineFields(r, v); }, options));
    }
    json.insert(QStringLiteral("lines"), lines);
    return json;
}

QJsonDocument TableStateToJson(const TableStateContents& contents, const DumpOptions& options) {
    // A check is shown when it differs from one that was never used.
    const QJsonObject unused = CheckToJson(AListStol{}, options);
    QJsonArray tables;
    for (std::size_t t = 0; t < contents.tables.size(); ++t) {
        const StoredTable& table = contents.tables[t];
        QJsonArray checks;
        for (std::size_t c = 0; c < table.checks.size(); ++c) {
            QJsonObject check = CheckToJson(*table.checks[c], options);
            // Skipped checks leave gaps, so each kept check carries its position in table.checks
            // as "index"; with checks 0 and 2 used, the output holds indexes 0 and 2.
            if (check == unused) {
                continue;
            }
            check.insert(QStringLiteral("index"), static_cast<qint64>(c));
            checks.append(check);
        }
        // A table is written only when it has a kept check or a nonempty Prim, and its "index" is
        // its position in contents.tables.
        if (checks.isEmpty() && table.Prim.isEmpty()) {
            continue;
        }
        tables.append(QJsonObject{{QStringLiteral("index"), static_cast<qint64>(t)},
                                  {QStringLiteral("Prim"), table.Prim},
                                  {QStringLiteral("checks"), checks}});
    }
    QJsonArray cash;
    for (const auto& entry : contents.CashList) {
        cash.append(CashEntryToJson(*entry, options));
    }
    QJsonObject root;
    // Here the version comes from the parsed contents; the version-mismatch message uses
    // parse.versionText instead.
    root.insert(QStringLiteral("version"), QString::fromLatin1(contents.versionText));
    root.insert(QStringLiteral("CurrentCheckNumber"), contents.CurrentCheckNumber);
    root.insert(QStringLiteral("highestTableIndex"), contents.highestTableIndex);
    root.insert(QStringLiteral("tables"), tables);
    root.insert(QStringLiteral("cashEntries"), cash);
    return QJsonDocument(root);
}

}  // namespace

bool IsTableStateContent(const QByteArray& content) {
    const LzssDecompressResult unpacked = LzssDecompress(content);
    return unpacked.ok() && ParseTableStateImage(unpacked.data).status == TableStateImageStatus::Read;
}

int DumpTableStateFile(const QString& path, const QByteArray& content, const DumpOptions& options) {
    const LzssDecompressResult unpacked = LzssDecompress(content);
    if (!unpacked.ok()) {
        PrintDumpProblem(QStringLiteral("%1 is damaged: %2").arg(path, unpacked.error));
        return kDumpExitDamaged;
    }
    const TableStateParse parse = ParseTableStateImage(unpacked.data);
    switch (parse.status) {
        case TableStateImageStatus::Read:
            PrintJson(TableStateToJson(*parse.contents, options));
            return 0;
        case TableStateImageStatus::OtherVersion:
            PrintDumpProblem(
                QStringLiteral("%1 was written by another version (\"%2\"), not this one (\"%3\")")
                    .arg(path, QString::fromLatin1(parse.versionText), LocalDataVersionText()));
            return kDumpExitOtherVersion;
        // Damaged leaves the switch to reach the shared damage message, which quotes parse.error.
        case TableStateImageStatus::Damaged:
            break;
    }
    PrintDumpProblem(QStringLiteral("%1 is damaged: %2").arg(path, parse.error));
    return kDumpExitDamaged;
}

}  // namespace qv
