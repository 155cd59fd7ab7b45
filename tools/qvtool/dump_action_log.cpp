/*
 * Turns an action log into JSON and tells an action log apart from other files by its content.
 * DumpActionLogFile converts every record that ParseActionLog could read, adds an "unreadable"
 * entry describing the tail that could not be read, prints the result, and picks the exit status
 * from the kind of tail. IsActionLogContent uses the same parser to recognise the content.
 */
#include "dump_action_log.h"

#include <QJsonArray>
#include <QJsonObject>

#include "files/action_log.h"
#include "files/action_log_codes.h"
#include "files/action_log_text.h"
#include "model/date_time.h"

namespace qv {

namespace {

QJsonValue TimeText(TDateTime time) {
    const QDateTime stamp = ToQDateTime(time);
    // An invalid conversion gives JSON null; RecordToJson keeps the raw stored time beside it
    // either way.
    return stamp.isValid() ? QJsonValue(stamp.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))) : QJsonValue();
}

QJsonObject RecordToJson(const ActionLogRecord& record, const DumpOptions& options) {
    QString text = DecodeLogText(record.text);
    // Only records with the discount-card code are masked, and only after the text has been
    // decoded.
    if (record.code == kLogDiscountCardUsed && !options.showSecrets) {
        text = MaskCardCode(text);
    }
    // A line of 0 or less means the code has no catalogue line and is shown as null.
    const int line = ActionLogMessageLine(record.code);
    return QJsonObject{{QStringLiteral("time"), record.time},
                       {QStringLiteral("timeText"), TimeText(record.time)},
                       {QStringLiteral("code"), record.code},
                       {QStringLiteral("message"), line > 0 ? QJsonValue(line) : QJsonValue()},
                       {QStringLiteral("text"), text}};
}

QString TailName(ActionLogTail tail) {
    switch (tail) {
        case ActionLogTail::None:
            break;
        case ActionLogTail::Torn:
            return QStringLiteral("torn");
        case ActionLogTail::Damaged:
            return QStringLiteral("damaged");
    }
    return {};
}

}  // namespace

bool IsActionLogContent(const QByteArray& content) {
    // Every other local file is packed and opens with the codec's mark.
    if (content.startsWith("LZSS")) {
        return false;
    }
    const ActionLogParse parse = ParseActionLog(content);
    // An empty file, or one whose only tail is damage, is not taken for an action log; a torn last
    // record still is.
    return !parse.records.empty() && parse.tail != ActionLogTail::Damaged;
}

int DumpActionLogFile(const QString& path, const QByteArray& content, const DumpOptions& options) {
    const ActionLogParse parse = ParseActionLog(content);
    QJsonArray records;
    for (const ActionLogRecord& record : parse.records) {
        records.append(RecordToJson(record, options));
    }
    QJsonObject root;
    root.insert(QStringLiteral("records"), records);
    if (parse.tail == ActionLogTail::None) {
        root.insert(QStringLiteral("unreadable"), QJsonValue());
    } else {
        // Offset is where reading stopped and bytes is what is left: 1000 bytes of content read up
        // to 960 give offset 960 and bytes 40.
        root.insert(
            QStringLiteral("unreadable"),
            QJsonObject{{QStringLiteral("kind"), TailName(parse.tail)},
                        {QStringLiteral("offset"), static_cast<qint64>(parse.readBytes)},
                        {QStringLiteral("bytes"), static_cast<qint64>(content.size() - parse.readBytes)},
                        {QStringLiteral("problem"), parse.problem}});
    }
    // The JSON is printed before the status is chosen, so the records that could be read reach the
    // output even for a damaged file.
    PrintJson(QJsonDocument(root));
    switch (parse.tail) {
        case ActionLogTail::None:
            return 0;
        case ActionLogTail::Torn:
            PrintDumpProblem(QStringLiteral("%1 ends in a record cut short: %2").arg(path, parse.problem));
            return 0;
        case ActionLogTail::Damaged:
            break;
    }
    PrintDumpProblem(QStringLiteral("%1 is damaged: %2").arg(path, parse.problem));
    return kDumpExitDamaged;
}

}  // namespace qv
