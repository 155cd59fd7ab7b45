#pragma once

// The action log "log.qv9" in the program folder: one record per notable action, appended at the
// end of the file. A record (little-endian) is
//   time    8-byte real, the entry's time as a day number
//   code    4-byte integer, the action (files/action_log_codes.h)
//   length  4-byte integer, the bytes that follow: the text's length + 1
//   text    one length byte, then at most 255 characters in the Windows-1251 code page
//
// A record is written whole in one append, and a failed append is taken back, so an interrupted
// entry never spoils the ones before it. A reader stops at the first record that cannot be read:
// a last record cut short by a crash is ignored, anything else unreadable is damage. Trimming keeps
// the entries of the last days, sets whatever cannot be read aside, and replaces the file
// atomically, so a crash at any moment leaves a whole log.
//
// Card codes and passwords never go into the log: a card code logged with its use is masked.

#include <QByteArray>
#include <QString>
#include <vector>

#include "files/atomic_file.h"
#include "model/services.h"
#include "model/types.h"

namespace qv {

class Terminal;

inline constexpr char kActionLogFileName[] = "log.qv9";

// The longest text a record holds, in code-page characters.
inline constexpr int kActionLogTextLimit = 255;

// Time, code and length.
inline constexpr qsizetype kActionLogHeaderBytes = 16;

QString ActionLogFilePath(const Terminal& terminal);

// One record as stored.
struct ActionLogRecord {
    TDateTime time = 0;
    int code = 0;
    QByteArray text;  // Windows-1251, at most 255 bytes
};

// The bytes of one record; a text longer than 255 bytes is cut.
QByteArray BuildActionLogRecord(const ActionLogRecord& record);

// What stops a reader before the end of the file.
enum class ActionLogTail {
    None,     // every byte was read
    Torn,     // the last record ends early, as an append cut short leaves it
    Damaged,  // a record that cannot be one: an impossible length, time or code
};

struct ActionLogParse {
    std::vector<ActionLogRecord> records;  // the records before the first unreadable byte
    qsizetype readBytes = 0;               // where the unreadable part starts
    ActionLogTail tail = ActionLogTail::None;
    QString problem;  // what is wrong with the unreadable part
};

// Reads the records of a log file's content, never past its end.
ActionLogParse ParseActionLog(const QByteArray& content);

// The text of an entry from its two parts. With a second part: with an object kind, the first
// part, " - " and the second, or the second alone when the first is empty; without an object
// kind, the first part, " - " and the second in every case.
QString ActionLogEntryText(int objectKind, const QString& text, const QString& text2);

// A card code as the log may show it: the last four characters of a code of eight or more, every
// other character as '*'.
QString MaskCardCode(const QString& code);

// The action log "log.qv9" of a terminal: appends one entry for action `code`, at the terminal's
// current time. Written only in file mode (the database keeps its own log), and only while logging
// is on, except the entry that logging was switched off. `objectKind` and `objectId` name the
// object of the entry for the database log; the file keeps only the text. Never fails visibly: an
// error is written to the warning log and the action goes on.
class ActionLogFile final : public ActionLog {
  public:
    explicit ActionLogFile(Terminal& terminal) : terminal_(terminal) {}
    void Write(int code, int objectKind, Integer objectId, const QString& text,
               const QString& text2) override;

  private:
    Terminal& terminal_;
};

// The entries of applying the settings: logging switched off (written although it is now off) or
// on, when `CheckBox_VestiLog` changed from `loggingWasOn`, then the settings applied, with `text`
// (what was left unapplied, when anything was).
void LogSettingsApplied(Terminal& terminal, bool loggingWasOn, const QString& text = {});

struct TrimLogResult {
    int kept = 0;
    int dropped = 0;                // entries older than the log keeps
    qsizetype unreadableBytes = 0;  // set aside rather than kept in the log
    ActionLogTail tail = ActionLogTail::None;
    QString setAsidePath;  // where the unreadable part was kept
    bool rewritten = false;
    QString error;  // why the log was left as it was
};

// Drops the entries older than `SpinEdit_VestiLogD` days before the current time (an entry exactly
// that old is kept). The kept records are written to a temporary file that replaces "log.qv9";
// an unreadable end is first written to "log.qv9.damaged-<yyyyMMdd-HHmmss>" — reported with
// message 73 when it is damage rather than a torn last record — and when that copy cannot be
// made the log is left untouched. A log with nothing to drop is not rewritten. `writeOptions` go to
// the atomic rewrite of the log.
TrimLogResult TrimLog(Terminal& terminal, const AtomicWriteOptions& writeOptions = {});

}  // namespace qv
