/*
 * Saves and loads the order history. Writing turns the five lists into one binary image: version,
 * entry count, each entry with its line count and lines, a reserved 0, the four sections in
 * VisitHistorySections order, then the end mark. Reading parses such an image into fresh records
 * and hands them over only when every step succeeded; any BinaryImageError marks the image
 * damaged. For saves after each payment, OrderHistorySnapshots::Take on the terminal's thread
 * writes only entries not yet written. OrderHistoryImageAssembly::Apply on the writer's thread
 * splices them into the bytes it keeps, and Image builds the same layout from them. Deltas must
 * reach Apply in the order Take produced them.
 */
#include "files/order_history.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <type_traits>

#include "files/binary_image.h"
#include "files/damaged_copy.h"
#include "files/lzss.h"
#include "files/order_history_layout.h"
#include "files/stored_records.h"
#include "i18n/message_lines.h"
#include "model/cash_state.h"
#include "model/clock.h"
#include "model/record_operations.h"
#include "model/settings.h"
#include "model/terminal.h"
#include "model/user_prompts.h"

namespace qv {

namespace {

// The byte that ends the image.
constexpr std::uint8_t kEndMark = 7;

// A history file larger than this is none: 180 days of a busy restaurant are tens of megabytes.
constexpr qint64 kOrderHistoryLargestFile = qint64{512} * 1024 * 1024;

// The visitors are wrapped in generic lambdas so that they can be passed as ordinary values to the
// generic helpers below, which a function template name alone cannot be.
const auto kEntryFields = [](auto& r, auto&& v) { VisitHistoryEntryFields(r, v); };
const auto kLineFields = [](auto& r, auto&& v) { VisitHistoryLineFields(r, v); };
const auto kRecordFields = [](auto& r, auto&& v) { VisitHistoryRecordFields(r, v); };

// ---- record sizes ----

template <class List>
using RecordOf = typename List::value_type::element_type;

// The fewest bytes one stored record of this type takes. It is given to ReadRecordCount as the
// per-record lower bound for judging a count.
template <class Record>
qsizetype MinimumRecordBytes() {
    return MinimumFieldBytes<Record>(kRecordFields);
}

// ---- writing ----

// Writes the stored fields of a record; with kCut its stored strings are first cut to their
// limits in memory, so that a save walks the records once.
template <bool kCut, class Record, class Visit>
void WriteRecord(BinaryImageWriter& writer, Record& record, Visit fields) {
    // Cutting changes the record, so only the kCut instantiations need a non-const record.
    // WriteHistoryImage asserts this for the whole state.
    if constexpr (kCut) {
        CutStoredStrings(record, fields);
    }
    WriteStoredFields(writer, record, fields);
}

template <bool kCut, class Entry>
void WriteEntry(BinaryImageWriter& writer, Entry& entry) {
    // Each entry's fields are followed by its own line count, which is why a parsed entry's
    // minimum size adds kRecordCountBytes.
    WriteRecord<kCut>(writer, entry, kEntryFields);
    const OwnedList<AListStolB>* lines = entry.PLStol.get();
    // A missing line list is stored as a count of 0 with no lines after it.
    writer.WriteI(lines != nullptr ? static_cast<Integer>(CountRecords(*lines)) : 0);
    if (lines == nullptr) {
        return;
    }
    for (const auto& line : *lines) {
        if (line) {
            WriteRecord<kCut>(writer, *line, kLineFields);
        }
    }
}

template <bool kCut, class List>
void WriteRecords(BinaryImageWriter& writer, const List& list) {
    // The count is written before the records; null records are skipped in the loop.
    writer.WriteI(static_cast<Integer>(CountRecords(list)));
    for (const auto& record : list) {
        if (record) {
            WriteRecord<kCut>(writer, *record, kRecordFields);
        }
    }
}

// Room for the image: what the records usually take, so that it grows at most once or twice.
qsizetype ExpectedImageSize(const CashState& cash) {
    // Only a capacity hint, never a limit. For example, 10 entries of 3 lines each plus 5 removed
    // dishes give 64 + 10 × (200 + 3 × 140) + 5 × 160 = 7064 bytes.
    qsizetype size = 64;
    for (const auto& entry : cash.CashHistoryList) {
        size += 200 + (entry && entry->PLStol ? static_cast<qsizetype>(entry->PLStol->size()) * 140 : 0);
    }
    size += static_cast<qsizetype>(cash.RemovedDishList.size()) * 160;
    size += static_cast<qsizetype>(cash.CashDayList.size()) * 200;
    size += static_cast<qsizetype>(cash.TimeSheetList.size()) * 80;
    size += static_cast<qsizetype>(cash.ReturnList.size()) * 80;
    return size;
}

// The image of the five lists; with kCut (a save) the stored strings are cut in memory on the way.
template <bool kCut, class Cash>
QByteArray WriteHistoryImage(Cash& cash) {
    // A save cuts strings in place, so it cannot run on a const state. BuildOrderHistoryImage
    // passes a const CashState and therefore uses kCut false.
    static_assert(!kCut || !std::is_const_v<Cash>);
    BinaryImageWriter writer(ExpectedImageSize(cash));
    WriteImageVersion(writer);
    writer.WriteI(static_cast<Integer>(CountRecords(cash.CashHistoryList)));
    for (const auto& entry : cash.CashHistoryList) {
        if (entry) {
            WriteEntry<kCut>(writer, *entry);
        }
    }
    // ParseOrderHistoryImage reads and discards this value, and OrderHistoryImageAssembly::Image
    // writes the same 0 between entries and sections.
    writer.WriteI(0);  // reserved
    // The reader walks the same visitor, so the four sections are read back in the order they were
    // written.
    VisitHistorySections(cash, [&writer](const char*, auto& list) { WriteRecords<kCut>(writer, list); });
    writer.WriteB(kEndMark);
    return writer.take();
}

// ---- reading ----

std::unique_ptr<AListKas> ReadEntry(BinaryImageReader& reader, qsizetype minimumLineBytes) {
    auto entry = std::make_unique<AListKas>();
    ReadStoredFields(reader, *entry, kEntryFields);
    // The lower bound here is one line's minimum size. The entry count uses the entry minimum plus
    // the line count's bytes.
    const qsizetype lines = ReadRecordCount(reader, minimumLineBytes, "a line count of");
    entry->PLStol->reserve(lines);
    for (qsizetype k = 0; k < lines; ++k) {
        auto line = std::make_unique<AListStolB>();
        // The line is initialised first so that the stored fields read next overwrite the fresh
        // defaults and not the reverse.
        InitOrderLine(*line);
        ReadStoredFields(reader, *line, kLineFields);
        line->Naim = line->Naim_nBl;
        entry->PLStol->push_back(std::move(line));
    }
    return entry;
}

template <class List>
void ReadRecords(BinaryImageReader& reader, const char* section, List& list) {
    using Record = RecordOf<List>;
    // The section name goes into the text a bad count is reported with, giving, for example, "a
    // count of <section> of".
    const QByteArray what = QByteArray("a count of ") + section + " of";
    const qsizetype count = ReadRecordCount(reader, MinimumRecordBytes<Record>(), what.constData());
    list.reserve(count);
    for (qsizetype k = 0; k < count; ++k) {
        auto record = std::make_unique<Record>();
        ReadStoredFields(reader, *record, kRecordFields);
        list.push_back(std::move(record));
    }
}

// ---- loading ----

struct FileRead {
    bool exists = false;
    QByteArray content;
    QString error;  // set when the file exists and cannot be used
};

// A missing path gives exists false with no error, which the loader treats as no file. A
// directory, an oversized file or an open failure gives an error text without reading. The size is
// checked before readAll, so an oversized file is never loaded into memory. A read error keeps
// whatever was read but still sets the error.
FileRead ReadHistoryFile(const QString& path) {
    FileRead read;
    const QFileInfo info(path);
    read.exists = info.exists();
    if (!read.exists) {
        return read;
    }
    if (!info.isFile()) {
        read.error = QStringLiteral("not a file");
        return read;
    }
    if (info.size() > kOrderHistoryLargestFile) {
        read.error = QStringLiteral("%1 bytes, more than a history file holds").arg(info.size());
        return read;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        read.error = QStringLiteral("cannot be read: %1").arg(file.errorString());
        return read;
    }
    read.content = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        read.error = QStringLiteral("cannot be read: %1").arg(file.errorString());
    }
    return read;
}

// Empties the five lists. The deliveries that history entries name stay in `DeliveryList`.
void EmptyHistoryLists(CashState& cash) {
    ClearRecordList(cash.CashHistoryList);
    VisitHistorySections(cash, [](const char*, auto& list) { ClearRecordList(list); });
}

// ---- ageing ----

constexpr int kFewestHistoryDays = 1;
constexpr int kMostHistoryDays = 180;

// Clamps the setting to 1–180. For example, 0 keeps 1 day and 365 keeps 180.
int DaysKept(std::int32_t setting) {
    return std::clamp(static_cast<int>(setting), kFewestHistoryDays, kMostHistoryDays);
}

// Drops null records as well as those past their limit, and returns how many went. erase_if keeps
// the order of the rest. For example, with days 30, a record at 45000.5 has limit 45030.5: it
// stays at now = 45030.5 and goes at 45030.6.
template <class List, class Limit>
int DropWhenPast(List& list, TDateTime now, Limit limitOf) {
    const auto before = list.size();
    std::erase_if(list, [&](const auto& record) { return record == nullptr || now > limitOf(*record); });
    return static_cast<int>(before - list.size());
}

}  // namespace

QString OrderHistoryFilePath(const Terminal& terminal) {
    // ProgramFolderSlash is joined with no separator added, so it must already end in one.
    return terminal.Paths.ProgramFolderSlash + QString::fromLatin1(kOrderHistoryFileName);
}

bool OrderHistoryKept(const Settings& settings) {
    return IsFileMode(settings) && settings.CheckBox_IstorZakz;
}

// The status starts as Damaged, so any BinaryImageError thrown from the reader ends here with
// contents left null. A version mismatch returns before any content is read.
OrderHistoryParse ParseOrderHistoryImage(const QByteArray& image) {
    OrderHistoryParse parse;
    BinaryImageReader reader(image);
    try {
        if (!ReadImageVersion(reader, parse.versionText)) {
            parse.status = OrderHistoryImageStatus::OtherVersion;
            return parse;
        }
        auto contents = std::make_unique<OrderHistoryContents>();
        const qsizetype lineBytes = MinimumFieldBytes<AListStolB>(kLineFields);
        // kRecordCountBytes covers the line count that follows each entry's fields.
        const qsizetype entryBytes = MinimumFieldBytes<AListKas>(kEntryFields) + kRecordCountBytes;
        const qsizetype entries = ReadRecordCount(reader, entryBytes, "a history entry count of");
        contents->CashHistoryList.reserve(entries);
        for (qsizetype k = 0; k < entries; ++k) {
            contents->CashHistoryList.push_back(ReadEntry(reader, lineBytes));
        }
        reader.ReadI();  // reserved
        VisitHistorySections(
            *contents, [&reader](const char* section, auto& list) { ReadRecords(reader, section, list); });
        // Only after the end mark is found are the status set to Read and the contents handed out,
        // which makes parsing all or nothing.
        reader.ReadEndMark(kEndMark);
        parse.status = OrderHistoryImageStatus::Read;
        parse.contents = std::move(contents);
    } catch (const BinaryImageError& error) {
        parse.status = OrderHistoryImageStatus::Damaged;
        parse.error = QString::fromStdString(error.what());
    }
    return parse;
}

// Move assignment replaces each list, so the records the terminal held before are released here.
void TakeOverHistoryContents(CashState& cash, OrderHistoryContents& contents) {
    cash.CashHistoryList = std::move(contents.CashHistoryList);
    cash.RemovedDishList = std::move(contents.RemovedDishList);
    cash.CashDayList = std::move(contents.CashDayList);
    cash.TimeSheetList = std::move(contents.TimeSheetList);
    cash.ReturnList = std::move(contents.ReturnList);
}

// Walks the same records WriteHistoryImage<true> cuts, without writing, so that
// BuildOrderHistoryImage afterwards stores the same strings a snapshot would.
void PrepareOrderHistoryForSave(CashState& cash) {
    for (const auto& entry : cash.CashHistoryList) {
        if (!entry) {
            continue;
        }
        CutStoredStrings(*entry, kEntryFields);
        if (entry->PLStol) {
            for (const auto& line : *entry->PLStol) {
                if (line) {
                    CutStoredStrings(*line, kLineFields);
                }
            }
        }
    }
    VisitHistorySections(cash, [](const char*, auto& list) {
        for (const auto& record : list) {
            if (record) {
                CutStoredStrings(*record, kRecordFields);
            }
        }
    });
}

QByteArray BuildOrderHistoryImage(const CashState& cash) {
    return WriteHistoryImage<false>(cash);
}

QByteArray TakeOrderHistorySnapshot(Terminal& terminal) {
    // Cuts and writes in a single walk over the records.
    return WriteHistoryImage<true>(terminal.cash);
}

// The line list's address and size, and the date and check number a payment stamps, are compared
// together with the entry's address. An entry whose lines were replaced or extended, or which was
// stamped again, then no longer matches its mark.
OrderHistorySnapshots::EntryMark OrderHistorySnapshots::MarkOf(const AListKas& entry) {
    const OwnedList<AListStolB>* lines = entry.PLStol.get();
    return {&entry, lines, lines != nullptr ? static_cast<qsizetype>(lines->size()) : 0, entry.Dat,
            entry.NChek};
}

void OrderHistorySnapshots::Forget() {
    marks_.clear();
}

// Null entries are skipped, so entryCount and the written entries agree. For example, if marks_
// holds 5 marks and the first 5 of 7 entries still match, kept is 5 and entries 5 and 6 are
// written with offsets relative to addedEntries. If only 3 match, marks 3 and 4 are dropped and
// entries 3–6 are written.
OrderHistoryDelta OrderHistorySnapshots::Take(CashState& cash) {
    // The entries at the start of the list that the last snapshot wrote are not written again.
    std::vector<AListKas*> entries;
    entries.reserve(cash.CashHistoryList.size());
    for (const auto& entry : cash.CashHistoryList) {
        if (entry) {
            entries.push_back(entry.get());
        }
    }
    std::size_t kept = 0;
    while (kept < marks_.size() && kept < entries.size() && marks_[kept] == MarkOf(*entries[kept])) {
        ++kept;
    }
    // After this and the appends below, marks_ lists exactly the entries the assembly will hold
    // once it applies this delta.
    marks_.resize(kept);

    OrderHistoryDelta delta;
    delta.keptEntries = static_cast<qsizetype>(kept);
    delta.entryCount = static_cast<Integer>(entries.size());
    if (kept < entries.size()) {
        // About 1600 bytes per added entry, as a capacity hint only.
        BinaryImageWriter added(static_cast<qsizetype>(entries.size() - kept) * 1600);
        for (std::size_t k = kept; k < entries.size(); ++k) {
            delta.addedOffsets.push_back(added.size());
            WriteEntry<true>(added, *entries[k]);
            marks_.push_back(MarkOf(*entries[k]));
        }
        delta.addedEntries = added.take();
    }
    // The four smaller lists are written whole each time: time-sheet records change in place.
    BinaryImageWriter tail(4096);
    VisitHistorySections(cash, [&tail](const char*, auto& list) { WriteRecords<true>(tail, list); });
    tail.WriteB(kEndMark);
    delta.tail = tail.take();
    return delta;
}

// The bytes from the first entry no longer kept onward are cut off, and the added offsets are
// shifted by the bytes already kept. For example, with offsets {0, 120, 300} over 450 bytes and a
// delta keeping 2 and adding offsets {0, 90} over 200 bytes: the bytes are cut to 300, offsets
// become {0, 120, 300, 390}, and 500 bytes remain. When kept is not below the number of stored
// offsets, nothing is cut.
void OrderHistoryImageAssembly::Apply(OrderHistoryDelta delta) {
    const auto kept = static_cast<std::size_t>(delta.keptEntries);
    if (kept < offsets_.size()) {
        entryBytes_.truncate(offsets_[kept]);
        offsets_.resize(kept);
    }
    for (const qsizetype offset : delta.addedOffsets) {
        offsets_.push_back(entryBytes_.size() + offset);
    }
    entryBytes_.append(delta.addedEntries);
    entryCount_ = delta.entryCount;
    tail_ = std::move(delta.tail);
}

// Writes the version, the entry count, the kept entry bytes, the reserved 0 and the tail, which
// already ends with the end mark. This is the sequence WriteHistoryImage writes, so
// ParseOrderHistoryImage reads either.
QByteArray OrderHistoryImageAssembly::Image() const {
    BinaryImageWriter writer(entryBytes_.size() + tail_.size() + 64);
    WriteImageVersion(writer);
    writer.WriteI(entryCount_);
    writer.WriteEncoded(entryBytes_);
    writer.WriteI(0);  // reserved
    writer.WriteEncoded(tail_);
    return writer.take();
}

// To be called together with OrderHistorySnapshots::Forget, because a delta's keptEntries counts
// positions in the snapshots' marks and is used here as an index into offsets_.
void OrderHistoryImageAssembly::Forget() {
    entryBytes_.clear();
    offsets_.clear();
    entryCount_ = 0;
    tail_.clear();
}

PackedFileOptions OrderHistoryFileOptions() {
    PackedFileOptions options;
    options.storeUnpackable = true;
    return options;
}

HistoryAgeing DropAgedHistory(CashState& cash, const Settings& settings, TDateTime now) {
    // Every list except the time sheet uses the history setting; the time sheet has its own day
    // count.
    const int days = DaysKept(settings.SpinEdit_IstorZakz);
    const int timeSheetDays = DaysKept(settings.Spin_TabelVremI);
    HistoryAgeing dropped;
    dropped.entries =
        DropWhenPast(cash.CashHistoryList, now, [days](const AListKas& e) { return e.Dat + days; });
    dropped.removedDishes =
        DropWhenPast(cash.RemovedDishList, now, [days](const AListUdalBl& r) { return r.DatUdl + days; });
    // A cash day counts from the start of its date, whenever it was closed.
    dropped.cashDays = DropWhenPast(cash.CashDayList, now, [days](const AListZDen& d) {
        return static_cast<TDateTime>(d.KasDen) + days;
    });
    dropped.timeSheet = DropWhenPast(cash.TimeSheetList, now, [timeSheetDays](const AListTabelVrem& t) {
        return t.DatRegP + timeSheetDays;
    });
    dropped.returns =
        DropWhenPast(cash.ReturnList, now, [days](const AListVozvBl& r) { return r.DAT + days; });
    return dropped;
}

OrderHistoryLoadResult LoadOrderHistory(Terminal& terminal) {
    OrderHistoryLoadResult result;
    if (!OrderHistoryKept(terminal.settings)) {
        return result;
    }
    // The time is taken once, before the file is read, and serves both for ageing and for the name
    // a damaged file is set aside under.
    const TDateTime now = CurrentTime(terminal);
    const QString path = OrderHistoryFilePath(terminal);
    const FileRead read = ReadHistoryFile(path);
    // Here the lists are left untouched. A read error with empty content does not stop here; it
    // goes on to be reported as damage.
    if (!read.exists || (read.error.isEmpty() && read.content.isEmpty())) {
        // An empty file is what an empty history may leave: nothing to read.
        result.outcome = OrderHistoryLoadOutcome::NoFile;
        return result;
    }

    // A small history is kept even when its file is short: any whole stream is read.
    OrderHistoryParse parse;
    // A parse that is never run keeps its default Damaged status, so read and unpack errors take
    // the Damaged branch below.
    if (!read.error.isEmpty()) {
        parse.error = read.error;
    } else if (const LzssDecompressResult unpacked = LzssDecompress(read.content); !unpacked.ok()) {
        parse.error = unpacked.error;
    } else {
        parse = ParseOrderHistoryImage(unpacked.data);
    }

    // The lists are emptied before the outcome is known, so OtherVersion and Damaged both leave
    // them empty, and Read replaces them.
    EmptyHistoryLists(terminal.cash);
    switch (parse.status) {
        case OrderHistoryImageStatus::Read:
            result.outcome = OrderHistoryLoadOutcome::Loaded;
            TakeOverHistoryContents(terminal.cash, *parse.contents);
            result.dropped = DropAgedHistory(terminal.cash, terminal.settings, now);
            break;
        case OrderHistoryImageStatus::OtherVersion:
            result.outcome = OrderHistoryLoadOutcome::OtherVersion;
            qWarning().noquote() << "the order history" << path << "was written by another version ("
                                 << QString::fromLatin1(parse.versionText)
                                 << "); the history starts empty and the next save replaces it";
            break;
        case OrderHistoryImageStatus::Damaged:
            result.outcome = OrderHistoryLoadOutcome::Damaged;
            result.error = parse.error;
            qWarning().noquote() << "the order history" << path << "is damaged:" << parse.error
                                 << "; it is set aside and the history starts empty";
            // The file is set aside only after the warning is logged, and the returned path is
            // reported in the result.
            result.setAsidePath = SetFileAside(path, now);
            ShowWarning(terminal, terminal.Message(kMsgHistoryDamaged));
            break;
    }
    return result;
}

}  // namespace qv
