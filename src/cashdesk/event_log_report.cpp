#include "cashdesk/event_log_report.h"

#include "model/terminal.h"

namespace qv {

// Filled in by the report's own change; until then the report has no rows.
std::optional<CashReport> BuildEventLogReport(Terminal&) {
    return std::nullopt;
}

}  // namespace qv
