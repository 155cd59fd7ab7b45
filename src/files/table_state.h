#pragma once

// The table-state file "Stol.qv9" in the program folder: the open checks of all 301 tables and,
// when the cash drawer is kept across restarts, its entries. In file mode it is the only store of
// open orders. The file is one binary image (version text, check counter, tables with their checks
// and lines, cash entries, end mark) compressed with the LZSS codec.
//
// Reading is all or nothing: the image is parsed into fresh records, and the terminal takes them
// over only when the whole image parsed. A damaged file is set aside under a new name and
// reported once; the terminal then starts with empty tables. Every save replaces the file
// atomically, so a crash leaves the old file or the new one.

#include <QByteArray>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

#include "files/atomic_file.h"
#include "files/packed_file.h"
#include "model/records.h"

namespace qv {

class Terminal;

inline constexpr char kTableStateFileName[] = "Stol.qv9";

// A file of this size or less holds no image.
inline constexpr qsizetype kTableStateShortestFile = 49;

QString TableStateFilePath(const Terminal& terminal);

// One table as the image stores it.
struct StoredTable {
    QString Prim;
    OwnedList<AListStol> checks;  // the stored values, as many as the image holds up to ten
};

// Everything one image holds, read into fresh records with the values as stored.
struct TableStateContents {
    QByteArray versionText;
    Integer CurrentCheckNumber = 0;
    Integer highestTableIndex = -1;   // as stored; tables above 300 are read and not kept
    std::vector<StoredTable> tables;  // tables 0 .. min(highestTableIndex, 300)
    OwnedList<AListKas> CashList;
};

enum class TableStateImageStatus {
    Read,          // the whole image parsed
    OtherVersion,  // written by another version of the program: its content is skipped
    Damaged,       // ends early, holds an impossible count or length, or misses its end mark
};

struct TableStateParse {
    TableStateImageStatus status = TableStateImageStatus::Damaged;
    QString error;  // what is wrong with a damaged image
    QByteArray versionText;
    std::unique_ptr<TableStateContents> contents;  // set when the image was read
};

// Reads an uncompressed image exactly as it is stored: no rules of loading are applied. Strings
// longer than their limits are cut to them. Checks beyond the tenth of a table and tables beyond
// index 300 are read past and dropped.
TableStateParse ParseTableStateImage(const QByteArray& image);

// Brings the terminal's values to what a save stores: the stored strings of tables, checks, lines
// and (when kept) cash entries cut to their limits, and the number of every check without lines
// set to 0. Returns the indexes of the tables that changed, for the board to repaint.
std::vector<int> PrepareTableStateForSave(Terminal& terminal);

// The uncompressed image of the terminal's tables and, with `CheckBox_HranKas`, its cash drawer.
// It writes the values as they are; SaveTableState prepares them first.
QByteArray BuildTableStateImage(const Terminal& terminal);

enum class TableStateSaveOutcome {
    Saved,      // the file now holds the new image
    Unchanged,  // the file already held exactly this content and was left alone
    NotDue,     // no save was asked for, or in database mode the refresh cycle is not running
    Failed,     // nothing was written; the old file stays and the save is asked for again
};

// Writes "Stol.qv9" when `TableStateDirty` is set and the terminal is in file mode or
// `refreshCycleRunning` (database mode) is true. The flag is cleared first and set again when the
// save fails, so that the next tick tries again. Check numbers of checks without lines become 0
// and stored strings are cut to their limits in memory. The tables that changed in memory are
// announced. `writeOptions` go to the atomic rewrite of the file.
//
// The save in two halves, for a writer that packs and writes on another thread:
// TakeTableStateSnapshot on the terminal's thread, WritePackedFile with TableStateFileOptions
// anywhere, and NoteTableStateWriteFailed back on the terminal's thread when the write failed.
TableStateSaveOutcome SaveTableState(Terminal& terminal, bool refreshCycleRunning = false,
                                     const AtomicWriteOptions& writeOptions = {});

// When a save is due (as for SaveTableState): clears `TableStateDirty`, prepares the values,
// announces the tables that changed and returns the uncompressed image. Otherwise nothing.
std::optional<QByteArray> TakeTableStateSnapshot(Terminal& terminal, bool refreshCycleRunning);

// How the image is written: packed, atomically, and not at all when the file holds it already.
PackedFileOptions TableStateFileOptions(const AtomicWriteOptions& writeOptions = {});

// A write of the image failed: logged, and the save is asked for again.
void NoteTableStateWriteFailed(Terminal& terminal, const PackedFileResult& written);

enum class TableStateLoadOutcome {
    NoFile,        // no file, or an empty one: nothing changes
    Loaded,        // the file was read and applied
    OtherVersion,  // written by another version: its content is skipped
    Damaged,       // set aside under a new name, reported; the tables stay as they were
};

struct TableStateLoadResult {
    TableStateLoadOutcome outcome = TableStateLoadOutcome::NoFile;
    QString error;               // why the file was found damaged
    QString setAsidePath;        // where a damaged file was moved to, if anywhere
    int cashEntriesDropped = 0;  // entries older than the order history keeps
};

// Applies a parsed image to the terminal: each stored check replaces the check of its table and
// position (lines included, so that a second load does not double them), with `BPChekR` following
// `BPChek`, one guest on a check without lines, no waiter or card-client id, `ZapBD` set and no
// database row; lines are fresh lines filled from the file, named by the stored name. Cash entries,
// when the file holds any, replace the cash drawer (a file without them leaves it). The check
// counter rises to the stored one unless it is set automatically. Tables whose checks received
// lines are announced.
void ApplyTableStateContents(Terminal& terminal, TableStateContents& contents);

// Reads "Stol.qv9" into the tables and the cash drawer. Every failure is handled here: a file
// that cannot be read, decompressed or parsed is renamed "Stol.qv9.damaged-<yyyyMMdd-HHmmss>",
// message 72 is shown once, and the tables stay empty. Then, unless there was no file: the check
// counter outside 0..999999 becomes 0, and with the order history kept, cash entries older than
// the history keeps are dropped (asking for a save), after which SaveTableState runs; without the
// order history the cash drawer is emptied unless it is kept across restarts.
TableStateLoadResult LoadTableState(Terminal& terminal, bool refreshCycleRunning = false);

}  // namespace qv
