#pragma once

#include "report/report_data.h"

#include <QString>
#include <QStringList>

namespace qv {

// What a report offers its template: the variables the program sets and the fields of its data set.
struct TemplateFields {
    QStringList variables;
    QString dataSet;
    QStringList fields;

    // The expressions a template writes for them, variables first: "[Nstol]",
    // "[frxUserDataSet_Chek."nam_bludo"]".
    QStringList Expressions() const;
};

// The fields of a report by its name ("frxReport_ChekKuh"); empty for a report without a list.
TemplateFields FieldsOfReport(const QString& reportName);

// Data of the report's shape for trying a template out: every variable filled and a short sample
// order in the data set.
ReportData SampleReportData(const QString& reportName);

// The bare file name in the program folder a template edited for `reportName` is saved under: the
// name of the file the setting names (a ".qvr" file), or the report's name when it names none.
QString TemplateSaveName(const QString& setting, const QString& reportName);

}  // namespace qv
