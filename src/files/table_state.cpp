/*
 * Reads and writes the table-state file. A save runs TakeTableStateSnapshot, which clears
 * `TableStateDirty`, cuts stored strings in memory (PrepareTableStateForSave), builds the image
 * and announces repainted tables; WritePackedFile then packs it and replaces the file, and a
 * failure sets the flag again. A load reads the file, checks its size, decompresses it, parses it
 * into a fresh TableStateContents, and lets the terminal take it over only after the whole image
 * parsed. The per-record minimum sizes bound every count read from the file. After a load, the
 * check counter is clamped and the cash history kept or cleared, which may trigger a save.
 */
#include "files/table_state.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <type_traits>

#include "files/atomic_file.h"
#include "files/binary_image.h"
#include "files/damaged_copy.h"
#include "files/lzss.h"
#include "files/packed_file.h"
#include "files/stored_records.h"
#include "files/table_state_layout.h"
#include "i18n/message_lines.h"
#include "model/clock.h"
#include "model/record_operations.h"
#include "model/settings.h"
#include "model/terminal.h"
#include "model/text_fit.h"
#include "model/user_prompts.h"

namespace qv {

namespace {

// The byte that ends the image.
constexpr std::uint8_t kEndMark = 7;

// The highest table index a save writes: all 301 tables.
constexpr Integer kHighestTableIndex = kTableCount - 1;

// ClampCheckCounter resets a counter outside 0..999999 to 0 after every load that found a file.
constexpr Integer kMaxCheckNumber = 999999;

// A table-state file larger than this is none: a full hall with its cash drawer is a few megabytes.
constexpr qint64 kTableStateLargestFile = qint64{256} * 1024 * 1024;

// Days of order history: the range the setting allows.
constexpr int kFewestHistoryDays = 1;
// DropOldCashEntries clamps the history setting into this range: a setting of 0 keeps 1 day, 365
// keeps 180.
constexpr int kMostHistoryDays = 180;

// ---- record sizes ----

struct MinimumSizes {
    // A table is at least its note string at its shortest plus the 4-byte count of its checks.
    qsizetype table = kMinimumStringBytes + kRecordCountBytes;
    qsizetype check = 0;
    qsizetype orderLine = 0;
    qsizetype cashEntry = 0;
    qsizetype cashLine = 0;

    // Each minimum comes from walking the same field list the writer and reader use over a default
    // record. Checks and cash entries add the 4-byte line count each one carries. ReadRecordCount
    // divides the bytes left by these to reject counts the image cannot hold.
    MinimumSizes() {
        check = MinimumFieldBytes<AListStol>([](auto& r, auto&& v) { VisitStoredCheckFields(r, v); }) +
                kRecordCountBytes;
        orderLine =
            MinimumFieldBytes<AListStolB>([](auto& r, auto&& v) { VisitStoredOrderLineFields(r, v); });
        cashEntry = MinimumFieldBytes<AListKas>([](auto& r, auto&& v) { VisitStoredCashEntryFields(r, v); }) +
                    kRecordCountBytes;
        cashLine = MinimumFieldBytes<AListStolB>([](auto& r, auto&& v) { VisitStoredCashLineFields(r, v); });
    }
};

// ---- writing ----

// A line is stored under its base-language name; a line that never had one set is stored under the
// name it shows rather than without a name.
AListStolB WithStoredName(const AListStolB& line) {
    // A copy, because the write takes the terminal's line as const and must not alter the name it
    // shows.
    AListStolB stored = line;
    if (stored.Naim_nBl.isEmpty()) {
        stored.Naim_nBl = stored.Naim;
    }
    return stored;
}

void WriteCheck(BinaryImageWriter& writer, const AListStol& check) {
    VisitStoredCheckFields(check, [&writer](const StoredField& field, const auto& value) {
        WriteValue(writer, value, field.limit);
    });
    // Only non-null lines are counted, matching the loop below that skips null slots; the reader
    // reads exactly this many lines.
    writer.WriteI(static_cast<Integer>(CountRecords(check.PLStol)));
    for (const auto& line : check.PLStol) {
        if (line) {
            const AListStolB stored = WithStoredName(*line);
            VisitStoredOrderLineFields(stored, [&writer](const StoredField& field, const auto& value) {
                WriteValue(writer, value, field.limit);
            });
        }
    }
}

void WriteCashEntry(BinaryImageWriter& writer, const AListKas& entry) {
    VisitStoredCashEntryFields(entry, [&writer](const StoredField& field, const auto& value) {
        WriteValue(writer, value, field.limit);
    });
    const OwnedList<AListStolB>* lines = entry.PLStol.get();
    // An entry without a line list is written with a count of 0, which the reader reads back as no
    // lines.
    writer.WriteI(lines != nullptr ? static_cast<Integer>(CountRecords(*lines)) : 0);
    if (lines == nullptr) {
        return;
    }
    for (const auto& line : *lines) {
        if (line) {
            const AListStolB stored = WithStoredName(*line);
            VisitStoredCashLineFields(stored, [&writer](const StoredField& field, const auto& value) {
                WriteValue(writer, value, field.limit);
            });
        }
    }
}

// Room for the image: what the records usually take, so that it grows at most once or twice.
qsizetype ExpectedImageSize(const Terminal& terminal) {
    // With 301 tables of ten check slots the base alone is 1000 + 301 * (16 + 800) = 246616 bytes.
    // Each order line adds 160, and, only when the drawer is kept, each cash entry adds 200 plus
    // 130 per line.
    qsizetype size = 1000 + kTableCount * (16 + kChecksPerTable * 80);
    for (const auto& table : terminal.hall.TableList) {
        if (!table) {
            continue;
        }
        for (const auto& check : table->PLStol) {
            size += check ? static_cast<qsizetype>(check->PLStol.size()) * 160 : 0;
        }
    }
    if (terminal.settings.CheckBox_HranKas) {
        for (const auto& entry : terminal.cash.CashList) {
            size += 200 + (entry && entry->PLStol ? static_cast<qsizetype>(entry->PLStol->size()) * 130 : 0);
        }
    }
    return size;
}

// ---- reading ----

// A fresh line filled from the file; the name it shows is the stored base-language name.
template <class Visit>
std::unique_ptr<AListStolB> ReadLine(BinaryImageReader& reader, Visit visitFields) {
    auto line = std::make_unique<AListStolB>();
    // Fields the file does not carry keep the defaults InitOrderLine gives them.
    InitOrderLine(*line);
    visitFields(*line,
                [&reader](const StoredField& field, auto& value) { ReadValue(reader, value, field.limit); });
    // Mirrors WithStoredName on the write side: the stored base-language name becomes the shown
    // name too.
    line->Naim = line->Naim_nBl;
    return line;
}

std::unique_ptr<AListStol> ReadCheck(BinaryImageReader& reader, const MinimumSizes& sizes) {
    auto check = std::make_unique<AListStol>();
    VisitStoredCheckFields(
        *check, [&reader](const StoredField& field, auto& value) { ReadValue(reader, value, field.limit); });
    // The count is checked against the bytes left, with the per-line minimum, before it sizes the
    // reservation.
    const qsizetype lines = ReadRecordCount(reader, sizes.orderLine, "a line count of");
    check->PLStol.reserve(lines);
    for (qsizetype k = 0; k < lines; ++k) {
        check->PLStol.push_back(
            ReadLine(reader, [](auto& line, auto&& visit) { VisitStoredOrderLineFields(line, visit); }));
    }
    return check;
}

std::unique_ptr<AListKas> ReadCashEntry(BinaryImageReader& reader, const MinimumSizes& sizes) {
    auto entry = std::make_unique<AListKas>();
    VisitStoredCashEntryFields(
        *entry, [&reader](const StoredField& field, auto& value) { ReadValue(reader, value, field.limit); });
    const qsizetype lines = ReadRecordCount(reader, sizes.cashLine, "a cash line count of");
    entry->PLStol->reserve(lines);
    for (qsizetype k = 0; k < lines; ++k) {
        entry->PLStol->push_back(
            ReadLine(reader, [](auto& line, auto&& visit) { VisitStoredCashLineFields(line, visit); }));
    }
    return entry;
}

void ReadTables(BinaryImageReader& reader, TableStateContents& contents, const MinimumSizes& sizes) {
    contents.highestTableIndex = reader.ReadI();
    // Widened to qsizetype before the one is added. A stored -1 gives zero tables; -2 or lower
    // gives a negative count that fails.
    const qsizetype count = qsizetype{contents.highestTableIndex} + 1;
    if (count < 0 || count > reader.remaining() / sizes.table) {
        reader.Fail(QStringLiteral("a highest table index of %1 where %2 bytes are left")
                        .arg(contents.highestTableIndex)
                        .arg(reader.remaining()));
    }
    // Tables past the board's count are read and dropped, so the reservation never exceeds
    // kTableCount.
    contents.tables.reserve(std::min<qsizetype>(count, kTableCount));
    for (qsizetype t = 0; t < count; ++t) {
        StoredTable table;
        table.Prim = reader.ReadS(kTableNoteLimit);
        const qsizetype checks = ReadRecordCount(reader, sizes.check, "a check count of");
        table.checks.reserve(std::min<qsizetype>(checks, kChecksPerTable));
        for (qsizetype c = 0; c < checks; ++c) {
            auto check = ReadCheck(reader, sizes);
            // A table has ten checks; more are read past so that the rest of the image stays in step.
            if (c < kChecksPerTable) {
                table.checks.push_back(std::move(check));
            }
        }
        // Tables beyond the last one the board has are read past in the same way.
        if (t < kTableCount) {
            contents.tables.push_back(std::move(table));
        }
    }
}

// ---- before a save ----

bool PrepareCheck(AListStol& check) {
    // `changed` tells the caller whether the table must be repainted.
    bool changed = CutStoredStrings(check, [](auto& r, auto&& v) { VisitStoredCheckFields(r, v); });
    // A check without lines gives up its number: it is written as 0, and is 0 from now on.
    if (CountRecords(check.PLStol) == 0 && check.NChek != 0) {
        check.NChek = 0;
        changed = true;
    }
    for (const auto& line : check.PLStol) {
        if (line) {
            // The cut is written first so that it runs on every line; with `changed ||` first, a
            // true value would skip the remaining cuts.
            changed = CutStoredStrings(*line, [](auto& r, auto&& v) { VisitStoredOrderLineFields(r, v); }) ||
                      changed;
        }
    }
    return changed;
}

void PrepareCashEntries(Terminal& terminal) {
    for (const auto& entry : terminal.cash.CashList) {
        if (!entry) {
            continue;
        }
        // The results are ignored: cash entries are not on the board, so nothing is announced for
        // them.
        CutStoredStrings(*entry, [](auto& r, auto&& v) { VisitStoredCashEntryFields(r, v); });
        if (entry->PLStol) {
            for (const auto& line : *entry->PLStol) {
                if (line) {
                    CutStoredStrings(*line, [](auto& r, auto&& v) { VisitStoredCashLineFields(r, v); });
                }
            }
        }
    }
}

void AnnounceTables(Terminal& terminal, const std::vector<int>& tables) {
    for (const int index : tables) {
        emit terminal.notifications.tableChanged(index);
    }
}

// ---- after reading ----

void ClampCheckCounter(Settings& settings) {
    if (settings.CurrentCheckNumber < 0 || settings.CurrentCheckNumber > kMaxCheckNumber) {
        settings.CurrentCheckNumber = 0;
    }
}

// Drops the cash entries older than the order history keeps. Returns how many were dropped.
int DropOldCashEntries(Terminal& terminal, TDateTime now) {
    // Each entry is tested against this clamped number of days.
    const int days = std::clamp(static_cast<int>(terminal.settings.SpinEdit_IstorZakz), kFewestHistoryDays,
                                kMostHistoryDays);
    const auto before = terminal.cash.CashList.size();
    // Null slots go too. With days = 3, an entry dated 100.5 is dropped at now = 104, since 103.5
    // < 104, and kept at now = 103.
    std::erase_if(terminal.cash.CashList,
                  [&](const auto& entry) { return entry == nullptr || entry->Dat + days < now; });
    return static_cast<int>(before - terminal.cash.CashList.size());
}

void KeepCashHistory(Terminal& terminal, TDateTime now, bool refreshCycleRunning,
                     TableStateLoadResult& result) {
    const Settings& s = terminal.settings;
    // With the history kept, old entries are dropped and a save asked for when any went.
    // SaveTableState then writes only if the flag is set and the mode allows it.
    if (s.CheckBox_IstorZakz) {
        result.cashEntriesDropped = DropOldCashEntries(terminal, now);
        if (result.cashEntriesDropped > 0) {
            terminal.run.TableStateDirty = true;
        }
        SaveTableState(terminal, refreshCycleRunning);
    } else if (!s.CheckBox_HranKas) {
        // Without the order history the drawer starts empty, unless it is to be kept across
        // restarts: then what the file brought back is the drawer of the running cash day.
        ClearCashList(terminal);
    }
}

}  // namespace

QString TableStateFilePath(const Terminal& terminal) {
    // The folder value already ends in a slash, so the file name is appended directly.
    return terminal.Paths.ProgramFolderSlash + QString::fromLatin1(kTableStateFileName);
}

TableStateParse ParseTableStateImage(const QByteArray& image) {
    const MinimumSizes sizes;
    TableStateParse parse;
    BinaryImageReader reader(image);
    try {
        // An image of another version returns before any contents exist, so it is never counted as
        // damaged.
        if (!ReadImageVersion(reader, parse.versionText)) {
            parse.status = TableStateImageStatus::OtherVersion;
            return parse;
        }
        auto contents = std::make_unique<TableStateContents>();
        contents->versionText = parse.versionText;
        // Kept as stored; ApplyTableStateContents decides whether it is used.
        contents->CurrentCheckNumber = reader.ReadI();
        ReadTables(reader, *contents, sizes);
        // The writer always puts 0 here; its value is not used.
        reader.ReadI();  // reserved
        const qsizetype entries = ReadRecordCount(reader, sizes.cashEntry, "a cash entry count of");
        contents->CashList.reserve(entries);
        for (qsizetype k = 0; k < entries; ++k) {
            contents->CashList.push_back(ReadCashEntry(reader, sizes));
        }
        // An image that does not close with this mark is treated as damaged.
        reader.ReadEndMark(kEndMark);
        parse.status = TableStateImageStatus::Read;
        parse.contents = std::move(contents);
    } catch (const BinaryImageError& error) {
        parse.status = TableStateImageStatus::Damaged;
        parse.error = QString::fromStdString(error.what());
    }
    return parse;
}

std::vector<int> PrepareTableStateForSave(Terminal& terminal) {
    std::vector<int> changed;
    for (int t = 0; t < static_cast<int>(terminal.hall.TableList.size()); ++t) {
        AListStolK* table = terminal.hall.TableList[t].get();
        if (table == nullptr) {
            continue;
        }
        // The check preparation is written before `|| tableChanged` so that every check is
        // prepared, not just those before the first change.
        bool tableChanged = CutInPlace(table->Prim, kTableNoteLimit);
        for (const auto& check : table->PLStol) {
            if (check) {
                tableChanged = PrepareCheck(*check) || tableChanged;
            }
        }
        if (tableChanged) {
            changed.push_back(t);
        }
    }
    // Cash entries are prepared only when they are written, as in BuildTableStateImage.
    if (terminal.settings.CheckBox_HranKas) {
        PrepareCashEntries(terminal);
    }
    return changed;
}

QByteArray BuildTableStateImage(const Terminal& terminal) {
    BinaryImageWriter writer(ExpectedImageSize(terminal));
    WriteImageVersion(writer);
    writer.WriteI(terminal.settings.CurrentCheckNumber);
    // Every save writes all 301 table slots, using an empty table for missing or null slots, so
    // the highest index is always 300.
    writer.WriteI(kHighestTableIndex);
    const AListStolK emptyTable;
    for (int t = 0; t <= kHighestTableIndex; ++t) {
        const bool present =
            t < static_cast<int>(terminal.hall.TableList.size()) && terminal.hall.TableList[t];
        const AListStolK& table = present ? *terminal.hall.TableList[t] : emptyTable;
        writer.WriteS(table.Prim, kTableNoteLimit);
        writer.WriteI(static_cast<Integer>(CountRecords(table.PLStol)));
        for (const auto& check : table.PLStol) {
            if (check) {
                WriteCheck(writer, *check);
            }
        }
    }
    writer.WriteI(0);  // reserved
    // Without the kept drawer a count of 0 is written. On load, ApplyTableStateContents then
    // leaves the drawer as it is.
    if (terminal.settings.CheckBox_HranKas) {
        writer.WriteI(static_cast<Integer>(CountRecords(terminal.cash.CashList)));
        for (const auto& entry : terminal.cash.CashList) {
            if (entry) {
                WriteCashEntry(writer, *entry);
            }
        }
    } else {
        writer.WriteI(0);
    }
    writer.WriteB(kEndMark);
    return writer.take();
}

std::optional<QByteArray> TakeTableStateSnapshot(Terminal& terminal, bool refreshCycleRunning) {
    // Not due when nothing changed, or in database mode while the refresh cycle is stopped.
    if (!terminal.run.TableStateDirty || (!IsFileMode(terminal.settings) && !refreshCycleRunning)) {
        return std::nullopt;
    }
    // Cleared before the image is built; NoteTableStateWriteFailed sets it again if the write
    // fails.
    terminal.run.TableStateDirty = false;
    const std::vector<int> changed = PrepareTableStateForSave(terminal);
    QByteArray image = BuildTableStateImage(terminal);
    // Announced after the image is built, so repaints show the cut values the file now holds.
    AnnounceTables(terminal, changed);
    return image;
}

PackedFileOptions TableStateFileOptions(const AtomicWriteOptions& writeOptions) {
    PackedFileOptions options;
    // The half-minute save mostly finds the hall as the file already holds it.
    options.skipWhenUnchanged = true;
    options.write = writeOptions;
    return options;
}

void NoteTableStateWriteFailed(Terminal& terminal, const PackedFileResult& written) {
    qWarning().noquote() << "the table state was not saved:" << written.error;
    terminal.run.TableStateDirty = true;
}

TableStateSaveOutcome SaveTableState(Terminal& terminal, bool refreshCycleRunning,
                                     const AtomicWriteOptions& writeOptions) {
    const std::optional<QByteArray> image = TakeTableStateSnapshot(terminal, refreshCycleRunning);
    if (!image) {
        return TableStateSaveOutcome::NotDue;
    }
    const PackedFileResult written =
        WritePackedFile(TableStateFilePath(terminal), *image, TableStateFileOptions(writeOptions));
    // `storeUnpackable` stays off in TableStateFileOptions, so a codec refusal is handled like a
    // failed write and retried on the next save.
    switch (written.outcome) {
        case PackedFileOutcome::Written:
            return TableStateSaveOutcome::Saved;
        case PackedFileOutcome::Unchanged:
            return TableStateSaveOutcome::Unchanged;
        case PackedFileOutcome::Refused:
        case PackedFileOutcome::WriteFailed:
            break;
    }
    NoteTableStateWriteFailed(terminal, written);
    return TableStateSaveOutcome::Failed;
}

void ApplyTableStateContents(Terminal& terminal, TableStateContents& contents) {
    Settings& s = terminal.settings;
    // The counter only rises, and only with manual numbering. With 120 set, a stored 150 gives
    // 150; a stored 90 leaves 120.
    if (!s.AutoCheckNumber && contents.CurrentCheckNumber > s.CurrentCheckNumber) {
        s.CurrentCheckNumber = contents.CurrentCheckNumber;
    }
    // Stored tables beyond the terminal's list, and those whose terminal slot is null, are
    // dropped.
    const auto tables = std::min(contents.tables.size(), terminal.hall.TableList.size());
    for (std::size_t t = 0; t < tables; ++t) {
        AListStolK* table = terminal.hall.TableList[t].get();
        if (table == nullptr) {
            continue;
        }
        StoredTable& stored = contents.tables[t];
        table->Prim = stored.Prim;
        bool receivedLines = false;
        // Stored checks beyond the slots the table has are dropped.
        const auto checks = std::min(stored.checks.size(), table->PLStol.size());
        for (std::size_t c = 0; c < checks; ++c) {
            AListStol& check = *stored.checks[c];
            if (check.BPChek) {
                check.BPChekR = true;
            }
            if (check.PLStol.empty()) {
                check.Klient = 1;
            }
            // What the file does not carry: the check is stored as far as anyone knows, has no
            // database row yet, and its waiter and card client are known by name and code only.
            check.ZapBD = true;
            check.IDZAK = 0;
            check.ID_OB = 0;
            check.IDKL = 0;
            receivedLines = receivedLines || !check.PLStol.empty();
            // An existing check object takes the stored values, lines included. An empty slot
            // takes over the stored check itself.
            if (table->PLStol[c]) {
                *table->PLStol[c] = std::move(check);
            } else {
                table->PLStol[c] = std::move(stored.checks[c]);
            }
        }
        if (receivedLines) {
            emit terminal.notifications.tableChanged(static_cast<int>(t));
        }
    }
    // An image without entries leaves the drawer as it was.
    if (!contents.CashList.empty()) {
        terminal.cash.CashList = std::move(contents.CashList);
    }
}

TableStateLoadResult LoadTableState(Terminal& terminal, bool refreshCycleRunning) {
    TableStateLoadResult result;
    // Read once, for both the set-aside file name and the age of cash entries.
    const TDateTime now = CurrentTime(terminal);
    const QString path = TableStateFilePath(terminal);
    const QFileInfo info(path);
    // With no file, nothing below runs: no clamp and no history handling.
    if (!info.exists()) {
        return result;
    }

    QFile file(path);
    QByteArray content;
    // The size is checked before opening, so an oversized file is never read into memory.
    bool readable = info.isFile() && info.size() <= kTableStateLargestFile && file.open(QIODevice::ReadOnly);
    if (readable) {
        content = file.readAll();
        readable = file.error() == QFileDevice::NoError;
        file.close();
    }
    if (readable && content.isEmpty()) {
        // Nothing in it to keep; the next save writes the file anew.
        return result;
    }

    // The default status is Damaged, so each branch below that only sets `error` leads to the
    // damaged handling.
    TableStateParse parse;
    if (!readable) {
        // The first reason found wins: not a regular file, too large, then the open or read error.
        parse.error = !info.isFile() ? QStringLiteral("not a file")
                      : info.size() > kTableStateLargestFile
                          ? QStringLiteral("%1 bytes, more than a table-state file holds").arg(info.size())
                          : QStringLiteral("cannot be read: %1").arg(file.errorString());
    } else if (content.size() <= kTableStateShortestFile) {
        parse.error = QStringLiteral("%1 bytes, too short to hold the tables").arg(content.size());
    } else if (const LzssDecompressResult unpacked = LzssDecompress(content); !unpacked.ok()) {
        parse.error = unpacked.error;
    } else {
        parse = ParseTableStateImage(unpacked.data);
    }

    switch (parse.status) {
        case TableStateImageStatus::Read:
            result.outcome = TableStateLoadOutcome::Loaded;
            ApplyTableStateContents(terminal, *parse.contents);
            break;
        case TableStateImageStatus::OtherVersion:
            result.outcome = TableStateLoadOutcome::OtherVersion;
            qWarning().noquote() << "the table state" << path << "was written by another version ("
                                 << QString::fromLatin1(parse.versionText) << "); its content is skipped";
            break;
        case TableStateImageStatus::Damaged:
            result.outcome = TableStateLoadOutcome::Damaged;
            result.error = parse.error;
            qWarning().noquote() << "the table state" << path << "is damaged:" << parse.error;
            // The file is moved aside so that the next save writes a new one; its new path is
            // returned.
            result.setAsidePath = SetFileAside(path, now);
            ShowWarning(terminal, terminal.Message(kMsgTableStateDamaged));
            break;
    }

    // Runs for every outcome once a non-empty file was found, including a damaged or other-version
    // one.
    ClampCheckCounter(terminal.settings);
    KeepCashHistory(terminal, now, refreshCycleRunning, result);
    return result;
}

}  // namespace qv
