#include "cashdesk/event_log_report.h"

#include <QDebug>
#include <QFile>

#include "cashdesk/report_output.h"
#include "cashdesk/report_period.h"
#include "files/action_log.h"
#include "files/action_log_codes.h"
#include "files/action_log_text.h"
#include "i18n/message_lines.h"
#include "model/data_mode_policy.h"
#include "model/date_time.h"
#include "model/terminal.h"
#include "model/user_prompts.h"

namespace qv {

namespace {

// The records of the terminal's log file that can be read: a log cut short or damaged at its end
// still shows every entry before that point.
std::vector<ActionLogRecord> ReadableLogRecords(const Terminal& terminal) {
    const QString path = ActionLogFilePath(terminal);
    QFile file(path);
    if (!file.exists()) {
        return {};
    }
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning().noquote() << "the action log" << path << "cannot be read:" << file.errorString();
        return {};
    }
    ActionLogParse parse = ParseActionLog(file.readAll());
    if (parse.tail != ActionLogTail::None) {
        qWarning().noquote() << "the action log" << path << "is shown up to" << parse.problem;
    }
    return std::move(parse.records);
}

}  // namespace

std::optional<CashReport> BuildEventLogReport(Terminal& terminal) {
    // The database keeps its log in its own table, which this terminal cannot reach.
    if (!LogReportAvailable(terminal.settings)) {
        ShowWarning(terminal, terminal.Message(kMsgNoDatabaseConnection));
        return std::nullopt;
    }
    CashReport report;
    report.templateName = QStringLiteral("frxReport_Log");
    report.title = terminal.Message(kMsgEventLogReport);
    ReportTable& rows = report.AddTable(QStringLiteral("frxUserDataSet"), {"Np", "Vrem", "Deystv", "Prim"});
    const ReportPeriod period = terminal.cash.ChosenPeriod();
    for (const ActionLogRecord& record : ReadableLogRecords(terminal)) {
        if (!period.Contains(record.time)) {
            continue;
        }
        const int line = ActionLogMessageLine(record.code);
        rows.Add({QString::number(rows.Count() + 1), ReportDateTime(record.time),
                  line > 0 ? terminal.Message(line) : QString(), DecodeLogText(record.text)});
    }
    if (rows.Count() == 0) {
        return TellNothingInPeriod(terminal);
    }
    return report;
}

}  // namespace qv
