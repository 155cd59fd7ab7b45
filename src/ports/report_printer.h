#pragma once

#include <QString>

namespace qv {

class RenderedReport;

// One printing of a report: on which printer, under which title (the job's name in the printer's
// queue), for which check, how many copies.
struct PrintJob {
    QString printerName;  // a printer of the system, "pdf:FOLDER", or empty for the default printer
    QString title;
    QString checkNumber;
    int copies = 1;
};

// Why a job was not accepted, as far as the person at the terminal is told.
enum class PrintProblem {
    None,
    UnknownPrinter,    // the printing system has no printer of that name
    NoDefaultPrinter,  // no printer was named and the system has no default one
    Failed,            // the printer or the folder did not take the job
};

// Whether the printer took the job. Printing never waits for the paper: a job handed to the printing
// system counts as accepted. `reason` says, in a sentence, why a job was not accepted.
struct PrintOutcome {
    bool accepted = false;
    QString reason;
    PrintProblem problem = PrintProblem::None;
};

// The printers of this computer as the program's rules use them.
class ReportPrinter {
  public:
    virtual ~ReportPrinter() = default;
    virtual PrintOutcome Print(const RenderedReport& report, const PrintJob& job) = 0;
};

}  // namespace qv
