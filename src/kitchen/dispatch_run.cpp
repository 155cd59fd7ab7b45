/*
 * Gathers what happens during one round of sending checks to printers and acts on it at the end.
 * During the run, Reached records the order lines that got to a printer, Failed logs each printer
 * failure, TemplateUnreadable collects template problems and LaidOut caches rendered checks.
 * Finish comes last: it copies Kol into BilPet for the reached lines, shows every collected
 * message in one warning box and returns whether any printer failed.
 */
#include "kitchen/dispatch_run.h"

#include "report/template_expansion.h"

#include <QDebug>

#include "files/action_log_codes.h"
#include "i18n/message_lines.h"
#include "model/services.h"
#include "model/terminal.h"
#include "model/user_prompts.h"

namespace qv {

void DispatchRun::Reached(const std::vector<AListStolB*>& lines) {
    reached_.insert(reached_.end(), lines.begin(), lines.end());
}

// Each failure is logged with the order's IDZAK and check number, but a printer's text is queued
// only once, so two checks failing on one printer give one line in the warning.
void DispatchRun::Failed(const QString& printer, const PrintOutcome& outcome, const AListStol& order) {
    qWarning("A check was not printed on \"%s\": %s", qPrintable(printer), qPrintable(outcome.reason));
    const QString text = PrinterFailureText(terminal_, printer, outcome);
    LogAction(terminal_, logCode_, kLogObjectOrder, order.IDZAK,
              QStringLiteral("№") + QString::number(order.NChek),
              text + QStringLiteral(" (") + outcome.reason + u')');
    if (!failedPrinters_.contains(printer)) {
        failedPrinters_ << printer;
        messages_ << text;
    }
}

void DispatchRun::TemplateUnreadable(const TemplateProblem& problem) {
    // The problem's text is remembered on the terminal, so the same problem warns once across
    // runs, not once per run.
    if (std::optional<QString> message = FirstTemplateProblemMessage(terminal_, problem, logCode_)) {
        messages_ << *message;
    }
}

const RenderedReport& DispatchRun::LaidOut(const ReportTemplate& report, const ReportData& data,
                                           const ReportResources& resources) {
    const QString html = ExpandTemplate(report, data);
    // Checks with the same page and the same expanded HTML are rendered once. The reference
    // returned stays valid as the vector grows, because each report is held by a unique_ptr.
    for (const LaidOutCheck& check : laidOut_) {
        if (check.page == report.page && check.html == html) {
            return *check.report;
        }
    }
    laidOut_.push_back(
        {report.page, html, std::make_unique<RenderedReport>(report.page, html, data, resources)});
    return *laidOut_.back().report;
}

bool DispatchRun::Finish() {
    for (AListStolB* line : reached_) {
        line->BilPet = line->Kol;
    }
    reached_.clear();
    const bool failed = !failedPrinters_.isEmpty();
    if (!messages_.isEmpty()) {
        // The messages are joined one per line and cleared, so a second Finish shows nothing new.
        const QString text = messages_.join(u'\n');
        messages_.clear();
        ShowWarning(terminal_, text);
    }
    return failed;
}

std::optional<QString> FirstTemplateProblemMessage(Terminal& terminal, const TemplateProblem& problem,
                                                   int logCode) {
    const QString text = problem.Text();
    QStringList& reported = terminal.kitchen.ReportedTemplateProblems;
    if (reported.contains(text)) {
        return std::nullopt;
    }
    reported << text;
    qWarning("A check template cannot be used, the built-in one prints: %s", qPrintable(text));
    LogAction(terminal, logCode, kLogObjectNone, 0, text);
    // The trimmed catalogue line comes first, then the problem text on its own line.
    return terminal.Message(kMsgTemplateUnreadable).trimmed() + u'\n' + text;
}

QString PrinterFailureText(const Terminal& terminal, const QString& printer, const PrintOutcome& outcome) {
    // UnknownPrinter names the printer after a colon, and NoDefaultPrinter names none. None and
    // Failed fall through to the general printer error, followed by the printer's name.
    switch (outcome.problem) {
        case PrintProblem::UnknownPrinter:
            return terminal.Message(kMsgPrinterNotFound).trimmed() + QStringLiteral(": ") + printer;
        case PrintProblem::NoDefaultPrinter:
            return terminal.Message(kMsgNoDefaultPrinter).trimmed();
        case PrintProblem::None:
        case PrintProblem::Failed:
            break;
    }
    return terminal.Message(kMsgPrinterError).trimmed() + u' ' + printer;
}

}  // namespace qv
