/*
 * Keeps a report's rows as tables of texts and turns them into the report engine's data sets, into
 * a JSON object, or into the list of expressions a template may use. Tables are looked up by their
 * exact name and fields by a case-insensitive name. The data sets from ToReportData read the
 * tables where they are instead of copying them.
 */
#include "cashdesk/cash_report.h"

#include <QJsonArray>

namespace qv {

void ReportTable::Add(QStringList row) {
    // Short rows are padded with empty texts up to the number of fields, so every stored row has
    // at least one text per field. Longer rows are kept whole.
    while (row.size() < fields.size()) {
        row.append(QString());
    }
    rows.push_back(std::move(row));
}

int ReportTable::FieldIndex(const QString& field) const {
    for (int i = 0; i < fields.size(); ++i) {
        // Case is ignored, so "naim" finds "Naim", and the first matching field wins.
        if (fields[i].compare(field, Qt::CaseInsensitive) == 0) {
            return i;
        }
    }
    return -1;
}

QString ReportTable::Cell(int row, const QString& field) const {
    const int column = FieldIndex(field);
    // A row out of range or an unknown field gives an empty text rather than an error.
    if (row < 0 || row >= Count() || column < 0) {
        return {};
    }
    return rows[static_cast<std::size_t>(row)].value(column);
}

ReportTable& CashReport::AddTable(const QString& name, const QStringList& fields) {
    tables.push_back(ReportTable{name, fields, {}});
    return tables.back();
}

const ReportTable* CashReport::Table(const QString& name) const {
    for (const ReportTable& table : tables) {
        if (table.name == name) {
            return &table;
        }
    }
    return nullptr;
}

ReportTable* CashReport::Table(const QString& name) {
    // Reuses the const lookup and drops the const from its result, which is sound because this
    // object itself is not const.
    return const_cast<ReportTable*>(static_cast<const CashReport&>(*this).Table(name));
}

ReportData ToReportData(const CashReport& report) {
    ReportData data;
    data.variables = report.variables;
    data.shown = report.shown;
    for (const ReportTable& table : report.tables) {
        // Each lambda keeps a pointer to the report's own table, so the report must outlive the
        // data and must keep its tables in place while they are read.
        const ReportTable* rows = &table;
        data.dataSets.push_back(
            ReportDataSet{table.name, table.Count(),
                          [rows](int record, const QString& field) { return rows->Cell(record, field); }});
    }
    return data;
}

QJsonObject ReportJson(const CashReport& report) {
    QJsonObject variables;
    for (auto it = report.variables.cbegin(); it != report.variables.cend(); ++it) {
        variables.insert(it.key(), it.value());
    }
    QJsonObject dataSets;
    for (const ReportTable& table : report.tables) {
        QJsonArray rows;
        for (const QStringList& row : table.rows) {
            QJsonObject record;
            for (int field = 0; field < table.fields.size(); ++field) {
                // Every field becomes a key, with an empty text for a row shorter than the fields.
                // If two fields share a name, the later field's value stays.
                record.insert(table.fields[field], row.value(field));
            }
            rows.append(record);
        }
        dataSets.insert(table.name, rows);
    }
    return QJsonObject{{QStringLiteral("report"), report.title},
                       {QStringLiteral("variables"), variables},
                       {QStringLiteral("datasets"), dataSets}};
}

QStringList ReportExpressions(const CashReport& report) {
    QStringList variables = report.variables.keys();
    // QHash keys come in no fixed order, so the variables are sorted by name. Table fields follow
    // in their declared order, so a table "Set" with the field "Kol" gives [Set."Kol"].
    variables.sort();
    QStringList expressions;
    for (const QString& variable : variables) {
        expressions << u'[' + variable + u']';
    }
    for (const ReportTable& table : report.tables) {
        for (const QString& field : table.fields) {
            expressions << QStringLiteral("[%1.\"%2\"]").arg(table.name, field);
        }
    }
    return expressions;
}

}  // namespace qv
