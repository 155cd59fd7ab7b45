#pragma once

// What one sending of checks (service, refusal or guest's checks) gathers while it prints: the order
// lines that reached a printer, the printers that refused and the templates that could not be read.
// At its end the lines that reached a printer are marked sent and every failure is told once, in one
// message.

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

#include "files/action_log_codes.h"
#include "model/records.h"
#include "ports/report_printer.h"
#include "report/rendered_report.h"
#include "report/report_template.h"

namespace qv {

class Terminal;

class DispatchRun {
  public:
    // Failures go to the action log under `logCode`.
    explicit DispatchRun(Terminal& terminal, int logCode = kLogServiceCheckPrinted)
        : terminal_(terminal), logCode_(logCode) {}

    // A printer took a check carrying these lines.
    void Reached(const std::vector<AListStolB*>& lines);
    // A printer refused a check of the order `order`; told once per printer.
    void Failed(const QString& printer, const PrintOutcome& outcome, const AListStol& order);
    // A chosen template could not be read; told once while the program runs.
    void TemplateUnreadable(const TemplateProblem& problem);

    // The check laid out on its paper. A check that reads exactly like one laid out before in this
    // run (a role's check and its copy for the duplicate printer) is laid out once.
    const RenderedReport& LaidOut(const ReportTemplate& report, const ReportData& data,
                                  const ReportResources& resources);

    // Marks every line that reached a printer as sent (`BilPet` := `Kol`) and shows the failures.
    // Returns whether anything failed.
    bool Finish();

  private:
    Terminal& terminal_;
    int logCode_;
    std::vector<AListStolB*> reached_;
    QStringList failedPrinters_;
    QStringList messages_;
    struct LaidOutCheck {
        ReportPage page;
        QString html;  // the expanded template
        std::unique_ptr<RenderedReport> report;
    };
    std::vector<LaidOutCheck> laidOut_;
};

// The message telling that a chosen template could not be read, the first time it happens while the
// program runs (logged under `logCode`); nothing when it was told before.
std::optional<QString> FirstTemplateProblemMessage(Terminal& terminal, const TemplateProblem& problem,
                                                   int logCode);

// The message the person reads when a printer refused a job: the catalogue's text for the kind of
// failure and the printer's name.
QString PrinterFailureText(const Terminal& terminal, const QString& printer, const PrintOutcome& outcome);

}  // namespace qv
