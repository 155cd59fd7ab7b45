#pragma once

#include <QHash>
#include <QString>

#include <functional>
#include <vector>

namespace qv {

// A named list of records a template repeats its bands over. The data stay where the program keeps
// them: the set only knows how many records there are and how to read one field of one record.
struct ReportDataSet {
    QString name;
    int recordCount = 0;
    std::function<QString(int record, const QString& field)> field;

    QString Field(int record, const QString& fieldName) const {
        if (!field || record < 0 || record >= recordCount) {
            return {};
        }
        return field(record, fieldName);
    }
};

// Everything one printing of a report fills in: variables (always text), data sets, and the named
// elements a rule shows or hides. An element the template does not have is simply not there to hide.
struct ReportData {
    QHash<QString, QString> variables;
    std::vector<ReportDataSet> dataSets;
    QHash<QString, bool> shown;  // element id -> visible

    void Set(const QString& name, const QString& value) { variables.insert(name, value); }
    void Show(const QString& elementId, bool visible) { shown.insert(elementId, visible); }
    const ReportDataSet* DataSet(const QString& name) const {
        for (const ReportDataSet& set : dataSets) {
            if (set.name == name) {
                return &set;
            }
        }
        return nullptr;
    }
};

}  // namespace qv
