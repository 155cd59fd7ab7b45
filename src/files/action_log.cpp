/*
 * Writes and trims the binary action log in the program folder. A record is a 16-byte
 * little-endian header (time as a double, action code, length of the rest), then a one-byte text
 * length and the text. BuildActionLogRecord writes this form, and ParseActionLog reads it back up
 * to the first record that is torn or implausible. ActionLogFile::Write appends each record with
 * an append that is cut back when it fails part way. TrimLog reads the whole file, sets any
 * unreadable end aside, drops records older than the kept days and rewrites the file.
 */
#include "files/action_log.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <bit>
#include <cerrno>
#include <cmath>
#include <cstring>

#include "files/action_log_codes.h"
#include "files/action_log_text.h"
#include "files/atomic_file.h"
#include "files/damaged_copy.h"
#include "i18n/message_lines.h"
#include "model/clock.h"
#include "model/date_time.h"
#include "model/terminal.h"
#include "model/user_prompts.h"

namespace qv {

namespace {

// The largest code a record can plausibly carry; codes in use stay far below it.
constexpr int kLargestPlausibleCode = 0xFFFF;

// Days the log keeps: the range the setting allows.
constexpr int kFewestLogDays = 1;
// The days setting is clamped to this range by TrimLog.
constexpr int kMostLogDays = 60;

// A log file larger than this is not read into memory by the trim; it stays as it is.
constexpr qint64 kLargestTrimmedLog = qint64{512} * 1024 * 1024;

// A card code of 8 or more characters keeps its last 4; a shorter code is masked entirely.
constexpr int kMaskedCardCodeShownTail = 4;
constexpr int kShortestCardCodeWithTail = 8;

// Reads errno, so it must be called right after the failing call, before anything else can change
// it.
QString SystemError(const QString& action, const QString& path) {
    return QStringLiteral("%1 %2: %3").arg(action, path, QString::fromLocal8Bit(std::strerror(errno)));
}

// Appends `record` to the file in one write; when the write fails part way the file is cut back
// to its old end, so that no part of a record stays behind. Returns an error text, empty on success.
QString AppendWholeRecord(const QString& path, const QByteArray& record) {
    const QByteArray name = QFile::encodeName(path);
    // With O_APPEND each write lands at the file's current end.
    const int fd = ::open(name.constData(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0) {
        return SystemError(QStringLiteral("cannot open"), path);
    }
    // The size before writing is what the file is cut back to.
    struct stat before {};
    if (::fstat(fd, &before) != 0) {
        const QString error = SystemError(QStringLiteral("cannot examine"), path);
        ::close(fd);
        return error;
    }
    QString error;
    const char* next = record.constData();
    qsizetype left = record.size();
    // write may take fewer bytes than asked, so the loop continues from where it stopped; an
    // interrupted call is retried.
    while (left > 0) {
        const ssize_t written = ::write(fd, next, static_cast<size_t>(left));
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            error = SystemError(QStringLiteral("cannot append to"), path);
            break;
        }
        next += written;
        left -= written;
    }
    // The file is cut back only when some bytes went out, which is when fewer than the whole
    // record are left.
    if (!error.isEmpty() && left < record.size() && ::ftruncate(fd, before.st_size) != 0) {
        error += QStringLiteral("; a part of the entry stays at its end");
    }
    // A close error is reported only when there is no earlier error.
    if (::close(fd) != 0 && error.isEmpty()) {
        error = SystemError(QStringLiteral("cannot close"), path);
    }
    return error;
}

// The time must be finite and within the range of day numbers.
bool PlausibleTime(double time) {
    return std::isfinite(time) && time >= kMinDayNumber && time < kMaxDayNumber;
}

}  // namespace

QString ActionLogFilePath(const Terminal& terminal) {
    return terminal.Paths.ProgramFolderSlash + QString::fromLatin1(kActionLogFileName);
}

// The text is cut to the limit, and the length field counts the text plus its one length byte: 5
// text bytes give a length of 6 and a record of 22 bytes.
QByteArray BuildActionLogRecord(const ActionLogRecord& record) {
    const QByteArray text = record.text.left(kActionLogTextLimit);
    QByteArray bytes(kActionLogHeaderBytes + 1 + text.size(), Qt::Uninitialized);
    char* out = bytes.data();
    // The double is stored as its bit pattern, so it reads back exactly.
    qToLittleEndian(std::bit_cast<std::uint64_t>(record.time), out);
    qToLittleEndian(static_cast<std::int32_t>(record.code), out + 8);
    qToLittleEndian(static_cast<std::int32_t>(text.size() + 1), out + 12);
    out[kActionLogHeaderBytes] = static_cast<char>(text.size());
    std::memcpy(out + kActionLogHeaderBytes + 1, text.constData(), static_cast<std::size_t>(text.size()));
    return bytes;
}

ActionLogParse ParseActionLog(const QByteArray& content) {
    ActionLogParse parse;
    const char* data = content.constData();
    const qsizetype size = content.size();
    qsizetype position = 0;
    // Records the kind of tail and where reading stopped; `position` still points at the start of
    // the bad record.
    const auto stop = [&](ActionLogTail tail, const QString& problem) {
        parse.tail = tail;
        parse.problem = QStringLiteral("%1 at byte %2").arg(problem).arg(position);
    };
    while (position < size) {
        const qsizetype left = size - position;
        // Fewer bytes than a header means the file ends inside a record, which is a torn tail.
        if (left < kActionLogHeaderBytes) {
            stop(ActionLogTail::Torn, QStringLiteral("a record header of %1 of its 16 bytes").arg(left));
            break;
        }
        const double time = std::bit_cast<double>(qFromLittleEndian<std::uint64_t>(data + position));
        const std::int32_t code = qFromLittleEndian<std::int32_t>(data + position + 8);
        const std::int32_t length = qFromLittleEndian<std::int32_t>(data + position + 12);
        // An implausible time, code or length marks damage rather than a write that was cut short.
        if (!PlausibleTime(time)) {
            stop(ActionLogTail::Damaged, QStringLiteral("a record time of %1").arg(time));
            break;
        }
        if (code < 0 || code > kLargestPlausibleCode) {
            stop(ActionLogTail::Damaged, QStringLiteral("an action code of %1").arg(code));
            break;
        }
        if (length < 1 || length > kActionLogTextLimit + 1) {
            stop(ActionLogTail::Damaged, QStringLiteral("a record length of %1").arg(length));
            break;
        }
        // A plausible length that runs past the end of the file is torn.
        if (length > left - kActionLogHeaderBytes) {
            stop(ActionLogTail::Torn, QStringLiteral("a record of %1 text bytes with %2 left")
                                          .arg(length)
                                          .arg(left - kActionLogHeaderBytes));
            break;
        }
        const auto textLength = static_cast<std::uint8_t>(data[position + kActionLogHeaderBytes]);
        // The text may be shorter than the record; the rest of the record is skipped.
        if (textLength > length - 1) {
            stop(ActionLogTail::Damaged, QStringLiteral("a text of %1 characters in a record of %2 bytes")
                                             .arg(textLength)
                                             .arg(length));
            break;
        }
        parse.records.push_back(
            {time, code, QByteArray(data + position + kActionLogHeaderBytes + 1, textLength)});
        // The position moves by the header plus the length field, not by the text length.
        position += kActionLogHeaderBytes + length;
    }
    // This is the end of the last whole record; every byte after it is unreadable.
    parse.readBytes = position;
    return parse;
}

// ("a", "") gives "a"; ("", "b") with an object kind gives "b"; ("a", "b") gives "a - b"; with
// kLogObjectNone and empty text, ("", "b") gives " - b".
QString ActionLogEntryText(int objectKind, const QString& text, const QString& text2) {
    if (text2.isEmpty()) {
        return text;
    }
    if (objectKind != kLogObjectNone && text.isEmpty()) {
        return text2;
    }
    return text + QStringLiteral(" - ") + text2;
}

// A 16-character code becomes 12 stars and its last 4 characters; a 6-character code becomes 6
// stars.
QString MaskCardCode(const QString& code) {
    const qsizetype shown = code.size() >= kShortestCardCodeWithTail ? kMaskedCardCodeShownTail : 0;
    return QString(code.size() - shown, QLatin1Char('*')) + code.right(shown);
}

void ActionLogFile::Write(int code, int objectKind, Integer /*objectId*/, const QString& text,
                          const QString& text2) {
    Terminal& terminal = terminal_;
    // The switching-off entry is written although logging is now off, so the log records its own
    // stop.
    if (!terminal.settings.CheckBox_VestiLog && code != kLogLoggingSwitchedOff) {
        return;
    }
    // Outside file mode nothing is written.
    if (!IsFileMode(terminal.settings)) {
        return;
    }
    QString entry = ActionLogEntryText(objectKind, text, text2);
    // The card's use is logged with its code; the log keeps only enough of it to tell cards apart.
    if (code == kLogDiscountCardUsed) {
        entry = MaskCardCode(entry);
    }
    // Each entry is stamped with the terminal's clock at the moment of writing.
    const QByteArray record = BuildActionLogRecord({CurrentTime(terminal), code, EncodeLogText(entry)});
    const QString path = ActionLogFilePath(terminal);
    // A log entry that cannot be written must not stop the action it records.
    if (const QString error = AppendWholeRecord(path, record); !error.isEmpty()) {
        qWarning().noquote() << "action log entry" << code << "not written:" << error;
    }
}

void LogSettingsApplied(Terminal& terminal, bool loggingWasOn, const QString& text) {
    const bool loggingOn = terminal.settings.CheckBox_VestiLog;
    if (loggingWasOn && !loggingOn) {
        // The switch entry is logged before the settings entry.
        LogAction(terminal, kLogLoggingSwitchedOff);
    } else if (!loggingWasOn && loggingOn) {
        LogAction(terminal, kLogLoggingSwitchedOn);
    }
    LogAction(terminal, kLogSettingsApplied, kLogObjectNone, 0, text);
}

TrimLogResult TrimLog(Terminal& terminal, const AtomicWriteOptions& writeOptions) {
    TrimLogResult result;
    const QString path = ActionLogFilePath(terminal);
    const QFileInfo info(path);
    // A missing log needs no trimming and is not an error.
    if (!info.exists()) {
        return result;
    }
    // Anything other than a regular file, or a file over 512 MiB, is left untouched and reported.
    if (!info.isFile() || info.size() > kLargestTrimmedLog) {
        result.error = QStringLiteral("%1 is not a log file that can be trimmed").arg(path);
        qWarning().noquote() << result.error;
        return result;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result.error = QStringLiteral("cannot read %1: %2").arg(path, file.errorString());
        qWarning().noquote() << result.error;
        return result;
    }
    const QByteArray content = file.readAll();
    // A read error after opening is caught here, so a partial read never leads to a rewrite.
    if (file.error() != QFileDevice::NoError) {
        result.error = QStringLiteral("cannot read %1: %2").arg(path, file.errorString());
        qWarning().noquote() << result.error;
        return result;
    }
    file.close();

    // One clock reading serves both the aside copy and the cut-off time.
    const TDateTime now = CurrentTime(terminal);
    const ActionLogParse parse = ParseActionLog(content);
    result.tail = parse.tail;
    result.unreadableBytes = content.size() - parse.readBytes;
    if (result.unreadableBytes > 0) {
        qWarning().noquote() << "the action log" << path << "ends in" << result.unreadableBytes
                             << "unreadable bytes:" << parse.problem;
        // Only once the unreadable part is kept elsewhere may the log be written without it.
        result.setAsidePath = WriteDamagedCopy(path, now, QByteArrayView(content).sliced(parse.readBytes));
        // Without the aside copy, the file is left as it is.
        if (result.setAsidePath.isEmpty()) {
            result.error = QStringLiteral("the unreadable end of %1 could not be kept aside").arg(path);
            return result;
        }
        // Only damage is shown to the user; a torn end is reported through the result alone.
        if (parse.tail == ActionLogTail::Damaged) {
            ShowWarning(terminal, terminal.Message(kMsgActionLogDamaged));
        }
    }

    const int days =
        std::clamp(static_cast<int>(terminal.settings.SpinEdit_VestiLogD), kFewestLogDays, kMostLogDays);
    // With 30 days, and now at noon of day D, records from noon of D − 30 onward are kept.
    const TDateTime oldestKept = now - days;
    QByteArray kept;
    kept.reserve(parse.readBytes);
    for (const ActionLogRecord& record : parse.records) {
        if (record.time >= oldestKept) {
            // Kept records are rebuilt from their parsed fields, which drops any unused bytes
            // after their text.
            kept += BuildActionLogRecord(record);
            ++result.kept;
        } else {
            ++result.dropped;
        }
    }
    // When nothing was dropped and nothing was unreadable, the file stays as it was.
    if (result.dropped == 0 && result.unreadableBytes == 0) {
        return result;
    }
    const AtomicWriteResult written = WriteFileAtomically(path, kept, writeOptions);
    if (!written.ok()) {
        result.error = written.error;
        qWarning().noquote() << "the action log was not trimmed:" << written.error;
        return result;
    }
    result.rewritten = true;
    return result;
}

}  // namespace qv
