#pragma once

// The report side of a service check: which template prints it and the variables its head shows.

#include <QDateTime>
#include <QString>
#include <optional>

#include "kitchen/service_check_lines.h"
#include "report/report_data.h"
#include "report/report_template.h"

namespace qv {

class Terminal;

// The template of a service check and, when a chosen file could not be used, why.
struct ServiceCheckTemplate {
    ReportTemplate report;
    std::optional<TemplateProblem> problem;
};

// A station's check uses the station's own file in the photo folder when it exists; otherwise the
// common file of the setting `EditF_Ost` (a bare name lies in the program folder; an empty name or a
// missing file clears the setting); otherwise, or when the chosen file cannot be read, the built-in
// `frxReport_ChekKuh`.
ServiceCheckTemplate ChooseServiceCheckTemplate(Terminal& terminal, const ServiceCheckTarget& target);

// The existing file a template setting names (a bare name lies in the program folder). An empty name
// or a missing file clears the setting and gives an empty path: the built-in template prints.
QString TemplateFileOfSetting(Terminal& terminal, QString Settings::*setting);

// The table as a check names it: its number (index + 1), or its own name with `Panel_IspDopStol`.
QString CheckTableText(const Terminal& terminal, int tableIndex);

// The date as checks print it: "13 декабря 2026 года".
QString PrintDateText(const Terminal& terminal, const QDate& date);

// What a check's head tells beside the order: the table's text and note, and the time it is dated.
struct CheckHead {
    QString tableText;
    QString tableNote;
    QDateTime at;
};

// The head variables every check of an order shares: the establishment, when the order was opened,
// the table and its note, the check number, the guests, the waiter and the waiter's role, and the
// time and date of `head.at`.
void SetCheckHeadVariables(const Terminal& terminal, const CheckHead& head, const AListStol& order,
                           ReportData& data);

// The variables of the check's head for the order of table `tableIndex` (establishment, title, table,
// check number, guests, the time and date of printing, the waiter and the waiter's role).
void SetServiceCheckVariables(const Terminal& terminal, int tableIndex, const AListStol& order,
                              const QString& title, ReportData& data);

// The pause before each service check, in milliseconds: `SpinEdit_PausMChek` when above 50, else none.
int ServiceCheckPauseMs(const Settings& settings);

}  // namespace qv
