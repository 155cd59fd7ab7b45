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

// Whether the printer took the job. Printing never waits for the paper: a job handed to the printing
// system counts as accepted. `reason` says, in a sentence, why a job was not accepted.
struct PrintOutcome {
    bool accepted = false;
    QString reason;
};

// The printers of this computer as the program's rules use them.
class ReportPrinter {
  public:
    virtual ~ReportPrinter() = default;
    virtual PrintOutcome Print(const RenderedReport& report, const PrintJob& job) = 0;
};

}  // namespace qv
