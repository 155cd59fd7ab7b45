#pragma once

// A printer service that keeps what each job printed, and refuses the printers it is told are
// missing, as the printing system refuses a name it does not know.

#include <QString>
#include <QStringList>
#include <vector>

#include "ports/report_printer.h"
#include "report/rendered_report.h"

namespace qv::test {

class RecordingPrinter final : public ReportPrinter {
  public:
    struct Job {
        PrintJob job;
        QString text;
    };
    std::vector<Job> jobs;
    QStringList missing;

    PrintOutcome Print(const RenderedReport& report, const PrintJob& job) override {
        if (missing.contains(job.printerName)) {
            return {false, QStringLiteral("no such printer"), PrintProblem::UnknownPrinter};
        }
        jobs.push_back({job, report.PlainText()});
        return {true, {}, PrintProblem::None};
    }
    QStringList Printers() const {
        QStringList names;
        for (const Job& job : jobs) {
            names << job.job.printerName;
        }
        return names;
    }
};

}  // namespace qv::test
