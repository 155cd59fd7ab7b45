#pragma once

// The order history file "Istr.qv9" in the program folder. In file mode with the history on
// (`CheckBox_IstorZakz`) it carries five lists of the cash desk across restarts: the paid orders
// and cash movements (`CashHistoryList`, with their lines), the removed dishes, the closed cash
// days, the staff time sheet and the returns. The file is one binary image (version text, the
// five lists with their real counts, end mark) compressed with the LZSS codec; it is written whole
// after every change, and each read drops the entries older than the days the history keeps.
//
// Reading is all or nothing: the image is parsed into fresh records, and the lists take them over
// only when the whole image parsed. A damaged file is set aside under a new name and reported;
// the terminal then goes on with empty lists. Every save replaces the file atomically.

#include <QByteArray>
#include <QString>
#include <memory>
#include <vector>

#include "files/packed_file.h"
#include "model/records.h"

namespace qv {

struct CashState;
struct Settings;
class Terminal;

inline constexpr char kOrderHistoryFileName[] = "Istr.qv9";

QString OrderHistoryFilePath(const Terminal& terminal);

// Whether the terminal keeps the history in its file: file mode with `CheckBox_IstorZakz` on.
bool OrderHistoryKept(const Settings& settings);

// The five lists as one image holds them, read into fresh records with the values as stored.
struct OrderHistoryContents {
    OwnedList<AListKas> CashHistoryList;
    OwnedList<AListUdalBl> RemovedDishList;
    OwnedList<AListZDen> CashDayList;
    OwnedList<AListTabelVrem> TimeSheetList;
    OwnedList<AListVozvBl> ReturnList;
};

enum class OrderHistoryImageStatus {
    Read,          // the whole image parsed
    OtherVersion,  // written by another version of the program: its content is skipped
    Damaged,       // ends early, holds an impossible count or length, or misses its end mark
};

struct OrderHistoryParse {
    OrderHistoryImageStatus status = OrderHistoryImageStatus::Damaged;
    QString error;  // what is wrong with a damaged image
    QByteArray versionText;
    std::unique_ptr<OrderHistoryContents> contents;  // set when the image was read
};

// Reads an uncompressed image exactly as it is stored: no ageing is applied. Entries get `ID` 0,
// no `IDpr`, `Udal` 0 and their own lines; each line starts fresh (InitOrderLine) and shows its
// stored base-language name in both name fields; closed days get `ID` 0.
OrderHistoryParse ParseOrderHistoryImage(const QByteArray& image);

// Moves the lists read into the terminal's lists, replacing what they held.
void TakeOverHistoryContents(CashState& cash, OrderHistoryContents& contents);

// Cuts the stored strings of the five lists to their limits, in memory, as a save stores them.
void PrepareOrderHistoryForSave(CashState& cash);

// The uncompressed image of the five lists, written as they are (PrepareOrderHistoryForSave first).
QByteArray BuildOrderHistoryImage(const CashState& cash);

// Prepares the lists and returns their image: what a save hands to the writer.
QByteArray TakeOrderHistorySnapshot(Terminal& terminal);

// What a save of the history hands to the writer: the five lists as bytes, in two halves. The
// history entries are written once: a snapshot carries only the entries added since the last one
// (and how many of the earlier ones still begin the list); the four smaller lists are written
// whole each time. Twenty busy days are some 20,000 entries, and copying their bytes takes longer
// than a payment may spend on its thread, so the image is put together on the writer's thread
// (OrderHistoryImageAssembly).
struct OrderHistoryDelta {
    qsizetype keptEntries = 0;            // entries of the last snapshot that still begin the list
    QByteArray addedEntries;              // the entries after them, written
    std::vector<qsizetype> addedOffsets;  // where each added entry starts in addedEntries
    Integer entryCount = 0;               // entries in the list now
    QByteArray tail;                      // the four smaller lists and the end mark
};

// The snapshots of a terminal whose history is saved after every payment, taken on the terminal's
// thread. It relies on what holds for the history: an entry is a copy of its own
// (AddToOrderHistory) and is not changed in place once saved; entries leave only by clearing or by
// a new read.
class OrderHistorySnapshots {
  public:
    OrderHistoryDelta Take(CashState& cash);
    // Forgets the entries written, as after the lists were read anew.
    void Forget();

  private:
    // What tells an entry from another: the record, its lines and what a payment stamps on it.
    struct EntryMark {
        const AListKas* entry = nullptr;
        const void* lines = nullptr;
        qsizetype lineCount = 0;
        TDateTime Dat = 0;
        Integer NChek = 0;
        bool operator==(const EntryMark&) const = default;
    };
    static EntryMark MarkOf(const AListKas& entry);

    std::vector<EntryMark> marks_;  // the entries written, in order
};

// The whole image put together from the snapshots, applied in the order they were taken; it keeps
// the bytes of the entries so far. Used on the writer's thread.
class OrderHistoryImageAssembly {
  public:
    void Apply(OrderHistoryDelta delta);
    // The image of the lists as the last snapshot applied saw them.
    QByteArray Image() const;
    void Forget();

  private:
    QByteArray entryBytes_;
    std::vector<qsizetype> offsets_;  // where each entry's bytes start in entryBytes_
    Integer entryCount_ = 0;
    QByteArray tail_;
};

// How the image is written: packed and atomically; a small history that does not pack is kept as
// a stream of literals, so that it still comes back after a restart.
PackedFileOptions OrderHistoryFileOptions();

// Entries dropped by ageing, per list.
struct HistoryAgeing {
    int entries = 0;
    int removedDishes = 0;
    int cashDays = 0;
    int timeSheet = 0;
    int returns = 0;
};

// Drops what is older than the history keeps at `now` (D = `SpinEdit_IstorZakz` days): entries
// paid more than D days ago, dishes removed more than D days ago, cash days whose date began more
// than D days ago, time-sheet records registered more than `Spin_TabelVremI` days ago, returns
// dated more than D days ago. An entry exactly at its limit stays; the rest keep their order.
HistoryAgeing DropAgedHistory(CashState& cash, const Settings& settings, TDateTime now);

enum class OrderHistoryLoadOutcome {
    NotKept,       // database mode or the history switched off: nothing read
    NoFile,        // no file, or an empty one: the lists stay as they are
    Loaded,        // the lists now hold the file's content, aged
    OtherVersion,  // written by another version: the lists are empty
    Damaged,       // set aside under a new name, reported; the lists are empty
};

struct OrderHistoryLoadResult {
    OrderHistoryLoadOutcome outcome = OrderHistoryLoadOutcome::NotKept;
    QString error;         // why the file was found damaged
    QString setAsidePath;  // where a damaged file was moved to, if anywhere
    HistoryAgeing dropped;
};

// Reads "Istr.qv9" into the five lists when the history is kept, replacing what they held (the
// deliveries the old entries named stay), then drops aged entries. A file that cannot be read,
// unpacked or parsed is renamed "Istr.qv9.damaged-<yyyyMMdd-HHmmss>", logged and announced with
// message 71; another version is logged. Both leave the lists empty.
OrderHistoryLoadResult LoadOrderHistory(Terminal& terminal);

}  // namespace qv
