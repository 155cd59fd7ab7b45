#pragma once

// A cash-desk report as its builder fills it: the template it prints with, its name, its variables
// and its rows. The rows are plain texts, so the same report goes to the screen, to paper, to a PDF
// file or, for a back office, out as JSON.

#include <QHash>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

#include "report/report_data.h"

namespace qv {

// One named data set of a report: the names of its fields and one row of texts per record.
struct ReportTable {
    QString name;
    QStringList fields;
    std::vector<QStringList> rows;

    // Appends a record; missing trailing fields are empty.
    void Add(QStringList row);
    int FieldIndex(const QString& field) const;
    QString Cell(int row, const QString& field) const;
    int Count() const { return static_cast<int>(rows.size()); }
};

struct CashReport {
    QString templateName;  // "frxReport_VseZakz", ...
    QString title;         // the report's name, as "Zakr" shows it
    QString templateFile;  // a template file chosen in the settings; a file that fails to load is passed over
    QHash<QString, QString> variables;
    std::vector<ReportTable> tables;
    QHash<QString, bool> shown;  // named elements a rule shows or hides
    // A report its builder has laid out itself (every check of a period in the check's own layout);
    // the template then only gives the page.
    std::optional<QString> expandedHtml;

    void Set(const QString& name, const QString& value) { variables.insert(name, value); }
    QString Variable(const QString& name) const { return variables.value(name); }
    void Show(const QString& elementId, bool visible) { shown.insert(elementId, visible); }
    // Adds an empty data set and returns it; the reference lasts until the next data set is added.
    ReportTable& AddTable(const QString& name, const QStringList& fields);
    const ReportTable* Table(const QString& name) const;
    ReportTable* Table(const QString& name);
};

// The report as the report engine reads it. The data sets read the report's rows, so the report
// must outlive what is returned.
ReportData ToReportData(const CashReport& report);

// What a template of the report can write, variables first: "[Name_Zavd]", "[Set."field"]".
QStringList ReportExpressions(const CashReport& report);

// {"report": title, "variables": {name: text}, "datasets": {name: [{field: text}, ...]}}.
QJsonObject ReportJson(const CashReport& report);

}  // namespace qv
