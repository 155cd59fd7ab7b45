/*
 * Saves and loads the terminal's local data file: one binary image, compressed with LZSS. The
 * image is a version mark and version text, the settings with the table records placed directly
 * after the table-count-marker entry, then every catalogue section as a list, then an end mark.
 * Saving first cuts strings, resets hidden tables and gives ids (PrepareLocalDataForSave), then
 * builds, packs and writes the image. Loading checks the file, unpacks, parses into a separate
 * LocalDataContents and only then moves it into the terminal. A damaged file is set aside, and the
 * defaults are saved in its place only once that move has succeeded.
 */
#include "files/local_data_file.h"

#include "files/damaged_copy.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <type_traits>

#include "files/binary_image.h"
#include "files/local_data_layout.h"
#include "files/lzss.h"
#include "files/packed_file.h"
#include "i18n/message_lines.h"
#include "model/catalogue_cleanup.h"
#include "model/clock.h"
#include "model/date_time.h"
#include "model/record_operations.h"
#include "model/settings_table.h"
#include "model/terminal.h"
#include "model/user_prompts.h"

namespace qv {

namespace {

// The byte before the version text (its length plus one) and the byte that ends the image.
constexpr std::uint8_t kVersionLengthMark = 7;
constexpr std::uint8_t kEndMark = 7;

// A program file this many days old on a first start has lost its data file, rather than being
// installed just now.
constexpr double kFreshInstallDays = 2.0;

// A data file larger than this is no data file: real ones are a few megabytes.
constexpr qint64 kLocalDataMaximumFileSize = qint64{256} * 1024 * 1024;

// Local dish ids are spaced by this much.
constexpr Integer kLocalDishIdStep = 3;

// Null entries are not written, so every list count is taken over the non-null records only.
template <class List>
qsizetype CountRecords(const List& list) {
    return std::count_if(list.begin(), list.end(), [](const auto& record) { return record != nullptr; });
}

// ---- writing ----

template <class Record>
void WriteFields(BinaryImageWriter& writer, const Record& record) {
    // Fields go out in VisitStoredFields order; ReadFields and MinimumRecordBytes visit in the
    // same order, so the three stay in step.
    VisitStoredFields(record, [&writer](const StoredField& field, const auto& value) {
        WriteValue(writer, value, field.limit);
    });
}

// A dish is stored under its base-language name, trimmed; a dish that never had one set is
// stored under the name it shows rather than without a name.
QString StoredDishName(const AListBl& dish) {
    const QString base = dish.Naim_nBl.trimmed();
    return base.isEmpty() ? dish.Naim_Bl.trimmed() : base;
}

template <class Record>
void WriteRecord(BinaryImageWriter& writer, const Record& record) {
    // A dish type is followed by its own list of dishes, each written from a copy so that the
    // terminal's dish keeps its name.
    if constexpr (std::is_same_v<Record, AListTip>) {
        WriteFields(writer, record);
        writer.WriteListCount(CountRecords(record.Bludi));
        for (const auto& dish : record.Bludi) {
            if (dish) {
                AListBl stored = *dish;
                stored.Naim_nBl = StoredDishName(*dish);
                WriteFields(writer, stored);
            }
        }
    } else {
        WriteFields(writer, record);
    }
}

bool TableIsShown(const Settings& settings, int index) {
    return index < settings.TableCount;
}

// Exactly kTableCount tables are written whatever the hall holds, since the reader reads that
// fixed count into contents.tables; missing or hidden ones are written as a default table.
void WriteTables(BinaryImageWriter& writer, const Terminal& terminal) {
    const AListStolK hidden;
    for (int index = 0; index < kTableCount; ++index) {
        const bool present =
            index < static_cast<int>(terminal.hall.TableList.size()) && terminal.hall.TableList[index];
        const AListStolK& table =
            present && TableIsShown(terminal.settings, index) ? *terminal.hall.TableList[index] : hidden;
        WriteFields(writer, table);
    }
}

// Room for the image, after the sizes the records usually take.
qsizetype ExpectedImageSize(const Terminal& terminal) {
    // Only a reservation for the writer: 10 types of 20 dishes each add 10 × (400 + 20 × 600) =
    // 124000 bytes to the base.
    qsizetype size = 100000 + kTableCount * 800;
    for (const auto& type : terminal.catalogue.DishTypeList) {
        size += 400 + (type ? type->Bludi.size() * 600 : 0);
    }
    size += terminal.customers.CardClientList.size() * 1200 + terminal.catalogue.StaffList.size() * 800 +
            terminal.catalogue.StationList.size() * 1500 +
            terminal.catalogue.DishTranslationList.size() * 600;
    return size;
}

// ---- reading ----

// The fewest bytes one record of the type takes in an image.
template <class Record>
qsizetype MinimumRecordBytes() {
    // A default record is visited only for the widths of its fields, not for their values.
    Record record;
    qsizetype bytes = 0;
    VisitStoredFields(
        record, [&bytes](const StoredField& field, const auto&) { bytes += MinimumImageBytes(field.width); });
    if constexpr (std::is_same_v<Record, AListTip>) {
        bytes += 4;  // the count of its dishes
    }
    return bytes;
}

template <class Record>
void ReadFields(BinaryImageReader& reader, Record& record) {
    VisitStoredFields(
        record, [&reader](const StoredField& field, auto& value) { ReadValue(reader, value, field.limit); });
}

template <class Record>
void ReadRecord(BinaryImageReader& reader, Record& record) {
    ReadFields(reader, record);
    // Mirrors WriteRecord: a dish type's fields, then the count and fields of its dishes.
    if constexpr (std::is_same_v<Record, AListTip>) {
        // The count is checked against the bytes left before reserve, so a damaged count cannot
        // demand a huge allocation.
        const qsizetype count = reader.ReadListCount(MinimumRecordBytes<AListBl>());
        record.Bludi.reserve(count);
        for (qsizetype i = 0; i < count; ++i) {
            auto dish = std::make_unique<AListBl>();
            ReadFields(reader, *dish);
            // The stored name is the base-language one; the menu shows it until a menu language
            // replaces it.
            dish->Naim_Bl = dish->Naim_nBl;
            record.Bludi.push_back(std::move(dish));
        }
    }
}

template <class Record>
void ReadList(BinaryImageReader& reader, OwnedList<Record>& list) {
    const qsizetype count = reader.ReadListCount(MinimumRecordBytes<Record>());
    list.reserve(count);
    for (qsizetype i = 0; i < count; ++i) {
        auto record = std::make_unique<Record>();
        ReadRecord(reader, *record);
        list.push_back(std::move(record));
    }
}

void ReadSettingsAndTables(BinaryImageReader& reader, LocalDataContents& contents) {
    // The tables are read right after the marker entry, where BuildLocalDataImage placed them; a
    // wrong marker value means the settings were read out of step and the image is damaged.
    VisitSettings(contents.settings, [&](const SettingInfo& info, auto& value) {
        ReadValue(reader, value, info.limit);
        if (info.number == kTableCountMarkerEntry) {
            if (contents.settings.TableCountMarker != kTableCountMarkerValue) {
                reader.Fail(
                    QStringLiteral("a table count marker of %1").arg(contents.settings.TableCountMarker));
            }
            for (AListStolK& table : contents.tables) {
                ReadFields(reader, table);
            }
        }
    });
}

void TakeOverTables(Terminal& terminal, const LocalDataContents& contents) {
    // Only tables that exist in the hall take stored values, and only their name, position, size,
    // colour, Naim_OB and Skidka.
    for (int index = 0; index < kTableCount && index < static_cast<int>(terminal.hall.TableList.size());
         ++index) {
        AListStolK* table = terminal.hall.TableList[index].get();
        if (table == nullptr) {
            continue;
        }
        const AListStolK& stored = contents.tables[index];
        table->NameStol = stored.NameStol;
        table->Left = stored.Left;
        table->Top = stored.Top;
        table->Width = stored.Width;
        table->Height = stored.Height;
        table->Color = stored.Color;
        table->Naim_OB = stored.Naim_OB;
        table->Skidka = stored.Skidka;
    }
}

void TakeOverCatalogue(Terminal& terminal, LocalDataContents& contents) {
    // The file stores neither the establishments nor the next local dish id: they stay.
    contents.catalogue.EstablishmentList = std::move(terminal.catalogue.EstablishmentList);
    contents.catalogue.NextLocalDishId = terminal.catalogue.NextLocalDishId;
    terminal.catalogue = std::move(contents.catalogue);
    terminal.customers = std::move(contents.customers);
}

// ---- saving ----

template <class Record>
void CutRecordStrings(Record& record) {
    VisitStoredFields(record, [](const StoredField& field, auto& value) {
        // Only QString fields are cut; each is cut to the limit of its stored field.
        if constexpr (std::is_same_v<std::remove_cvref_t<decltype(value)>, QString>) {
            if (value.size() > field.limit) {
                value = CutToLimit(value, field.limit);
            }
        }
    });
}

void CutCatalogueStrings(Terminal& terminal) {
    VisitCatalogueSections(terminal, [](const char*, auto& list) {
        for (auto& record : list) {
            if (!record) {
                continue;
            }
            CutRecordStrings(*record);
            // Dishes sit inside their type, so they are cut separately.
            if constexpr (std::is_same_v<std::remove_cvref_t<decltype(*record)>, AListTip>) {
                for (auto& dish : record->Bludi) {
                    if (dish) {
                        CutRecordStrings(*dish);
                    }
                }
            }
        }
    });
}

void ResetHiddenTables(Terminal& terminal) {
    for (int index = 0; index < static_cast<int>(terminal.hall.TableList.size()); ++index) {
        AListStolK* table = terminal.hall.TableList[index].get();
        if (table == nullptr) {
            continue;
        }
        // A shown table keeps its values with strings cut; a hidden one is reset, e.g. to 50 × 50
        // at 0, 0.
        if (TableIsShown(terminal.settings, index)) {
            CutRecordStrings(*table);
            continue;
        }
        table->NameStol.clear();
        table->Left = 0;
        table->Top = 0;
        table->Width = 50;
        table->Height = 50;
        table->Color = 0;
        table->Skidka = 0;
        table->ID_OB = 0;
        table->Naim_OB.clear();
    }
}

void GiveLocalDishIds(Terminal& terminal) {
    // Example: with next at 100, three dishes without an id get 100, 103 and 106, and
    // NextLocalDishId becomes 109.
    Integer next = NextLocalDishIdFromCatalogue(terminal);
    for (const auto& type : terminal.catalogue.DishTypeList) {
        if (!type) {
            continue;
        }
        for (const auto& dish : type->Bludi) {
            if (dish && dish->ID < 1) {
                dish->ID = next;
                next += kLocalDishIdStep;
            }
        }
    }
    terminal.catalogue.NextLocalDishId = next;
}

// In file mode the data file is where changes are kept, so once it is written nothing is pending.
void ClearChangedMarks(Terminal& terminal) {
    for (const auto& type : terminal.catalogue.DishTypeList) {
        if (!type) {
            continue;
        }
        type->Tip_Izm = false;
        type->IzmPozBl = false;
        for (const auto& dish : type->Bludi) {
            if (dish) {
                dish->Blud_Izm = false;
            }
        }
    }
    // These four lists share the Izm mark; dish types and dishes keep their own marks above.
    const auto clear = [](auto& list) {
        for (const auto& record : list) {
            if (record) {
                record->Izm = false;
            }
        }
    };
    clear(terminal.catalogue.StaffList);
    clear(terminal.catalogue.StationList);
    clear(terminal.customers.CardClientList);
    clear(terminal.catalogue.MenuLanguageList);
}

// ---- the file ----

bool ProgramOlderThanFreshInstall(const Terminal& terminal, const QDateTime& programFileTime) {
    // An unknown program time never counts as old, so no warning is shown.
    if (!programFileTime.isValid()) {
        return false;
    }
    // Example: a program file dated day 100 on a first start at day 103 gives 102 < 103, so the
    // data file is taken as lost.
    return FromQDateTime(programFileTime) + kFreshInstallDays < CurrentTime(terminal);
}

void ShowCannotOpen(Terminal& terminal) {
    ShowWarning(terminal, terminal.Message(kMsgCannotOpenData));
}

// The window of a first start; the rest of the settings are the terminal's defaults.
void StartFirstDay(Terminal& terminal, const LocalDataLoadOptions& options) {
    if (ProgramOlderThanFreshInstall(terminal, options.programFileTime)) {
        ShowCannotOpen(terminal);
    }
    Settings& s = terminal.settings;
    const Settings defaults;
    // Only the window place, size and skin go back to defaults before the first file is written.
    s.WindowLeft = defaults.WindowLeft;
    s.WindowTop = defaults.WindowTop;
    s.WindowHeight = defaults.WindowHeight;
    s.WindowWidth = defaults.WindowWidth;
    s.SkinIndex = defaults.SkinIndex;
    SaveLocalData(terminal);
}

// What the person is told about a refusal of the codec: too little data (message 67) or a failure.
LocalDataPackRefusal PackRefusalOf(LzssRefusal refusal) {
    // Every refusal except None, TooShort and NotCompressible is reported as a failure.
    switch (refusal) {
        case LzssRefusal::None:
            return LocalDataPackRefusal::None;
        case LzssRefusal::TooShort:
        case LzssRefusal::NotCompressible:
            return LocalDataPackRefusal::TooLittleData;
        case LzssRefusal::TooLarge:
            break;
    }
    return LocalDataPackRefusal::Failed;
}

}  // namespace

QString LocalDataFilePath(const Terminal& terminal) {
    return terminal.Paths.ProgramFolderSlash + QString::fromLatin1(kLocalDataFileName);
}

LocalDataPack PackLocalDataImage(const QByteArray& image) {
    // A refusal yields no bytes, only its text.
    LzssCompressResult compressed = LzssCompress(image, kLzssFileLevel);
    LocalDataPack packed;
    packed.refusal = PackRefusalOf(compressed.refusal);
    if (packed.ok()) {
        packed.bytes = std::move(compressed.stream);
    } else {
        packed.error = LzssRefusalText(compressed.refusal);
    }
    return packed;
}

LocalDataUnpack UnpackLocalDataFile(const QByteArray& content) {
    LzssDecompressResult decompressed = LzssDecompress(content);
    LocalDataUnpack unpacked;
    unpacked.image = std::move(decompressed.data);
    // The image and the error are passed on together; ok() decides which one the caller uses.
    unpacked.error = decompressed.error;
    return unpacked;
}

LocalDataParse ParseLocalDataImage(const QByteArray& image) {
    LocalDataParse parse;
    BinaryImageReader reader(image);
    try {
        const std::uint8_t lengthMark = reader.ReadB();
        parse.versionText = reader.ReadShortText();
        // A wrong mark or version text is reported as another version, not as damage, and nothing
        // past the version text is read.
        if (lengthMark != kVersionLengthMark || parse.versionText != QByteArrayView(kLocalDataVersionText)) {
            parse.status = LocalDataImageStatus::OtherVersion;
            return parse;
        }
        auto contents = std::make_unique<LocalDataContents>();
        contents->versionText = parse.versionText;
        ReadSettingsAndTables(reader, *contents);
        // The catalogue sections are there when more than the end mark is left.
        if (reader.remaining() > 1) {
            contents->hasCatalogue = true;
            VisitCatalogueSections(*contents, [&reader](const char*, auto& list) { ReadList(reader, list); });
        }
        reader.ReadEndMark(kEndMark);
        parse.status = LocalDataImageStatus::Read;
        parse.contents = std::move(contents);
    } catch (const BinaryImageError& error) {
        parse.status = LocalDataImageStatus::Damaged;
        parse.error = QString::fromStdString(error.what());
    }
    return parse;
}

QByteArray BuildLocalDataImage(const Terminal& terminal) {
    // The order of everything written below must match ParseLocalDataImage step by step.
    BinaryImageWriter writer(ExpectedImageSize(terminal));
    writer.WriteB(kVersionLengthMark);
    writer.WriteShortText(kLocalDataVersionText);

    Settings stored = SettingsForWriting(terminal.settings);
    // The marker is forced here, since the reader checks this value to confirm that the tables are
    // where it expects them.
    stored.TableCountMarker = kTableCountMarkerValue;
    VisitSettings(std::as_const(stored), [&](const SettingInfo& info, const auto& value) {
        WriteValue(writer, value, info.limit);
        if (info.number == kTableCountMarkerEntry) {
            WriteTables(writer, terminal);
        }
    });

    VisitCatalogueSections(terminal, [&writer](const char*, const auto& list) {
        // The count is taken over non-null records, matching the records written just below.
        writer.WriteListCount(CountRecords(list));
        for (const auto& record : list) {
            if (record) {
                WriteRecord(writer, *record);
            }
        }
    });
    writer.WriteB(kEndMark);
    return writer.take();
}

LocalDataApplyResult ApplyLocalDataImage(Terminal& terminal, const QByteArray& image) {
    // The terminal is changed only after the whole image has parsed, so a damaged or foreign image
    // leaves it as it was.
    LocalDataParse parse = ParseLocalDataImage(image);
    if (parse.status != LocalDataImageStatus::Read) {
        return {parse.status, parse.error};
    }
    LocalDataContents& contents = *parse.contents;
    CorrectSettingsAfterRead(contents.settings);
    terminal.settings = std::move(contents.settings);
    TakeOverTables(terminal, contents);
    if (contents.hasCatalogue) {
        TakeOverCatalogue(terminal, contents);
    }
    // CleanUpAfterLoad is told whether the catalogue was replaced, so it can work on the catalogue
    // already loaded when it was not.
    CleanUpAfterLoad(terminal, contents.hasCatalogue);
    return {LocalDataImageStatus::Read, {}};
}

LocalDataLoadResult LoadLocalData(Terminal& terminal, const LocalDataLoadOptions& options) {
    LocalDataLoadResult result;
    const QString path = LocalDataFilePath(terminal);
    const QFileInfo info(path);

    // A missing file is a first start, and a new file is written at once by StartFirstDay.
    if (!info.exists()) {
        result.outcome = LocalDataLoadOutcome::FirstStart;
        StartFirstDay(terminal, options);
        return result;
    }

    QFile file(path);
    QByteArray content;
    bool readable =
        info.isFile() && info.size() <= kLocalDataMaximumFileSize && file.open(QIODevice::ReadOnly);
    if (readable) {
        content = file.readAll();
        readable = file.error() == QFileDevice::NoError;
        file.close();
    }

    // A file too short for an image is a first start, as is one that cannot be opened; it is still
    // set aside rather than written over.
    if (readable && content.size() < kLocalDataMinimumFileSize) {
        // A file that was never written holds nothing worth keeping and is left in place.
        if (!content.isEmpty()) {
            result.setAsidePath = SetFileAside(path, CurrentTime(terminal));
        }
        result.outcome = LocalDataLoadOutcome::FirstStart;
        // A non-empty file that could not be set aside is not written over.
        if (content.isEmpty() || !result.setAsidePath.isEmpty()) {
            StartFirstDay(terminal, options);
        }
        return result;
    }

    // Starting as Damaged lets the unreadable and unpack-failure paths fall through to the damage
    // handling below.
    LocalDataApplyResult applied{LocalDataImageStatus::Damaged, {}};
    if (!readable) {
        if (!info.isFile()) {
            applied.error = QStringLiteral("not a file");
        } else if (info.size() > kLocalDataMaximumFileSize) {
            applied.error = QStringLiteral("%1 bytes, more than a data file holds").arg(info.size());
        } else {
            applied.error = QStringLiteral("cannot be read: %1").arg(file.errorString());
        }
    } else {
        const LocalDataUnpack unpacked = UnpackLocalDataFile(content);
        if (unpacked.ok()) {
            applied = ApplyLocalDataImage(terminal, unpacked.image);
        } else {
            applied.error = unpacked.error;
        }
    }

    switch (applied.status) {
        case LocalDataImageStatus::Read:
            result.outcome = LocalDataLoadOutcome::Loaded;
            return result;
        case LocalDataImageStatus::OtherVersion:
            // Ignored without a word; the next save writes this version's file over it.
            result.outcome = LocalDataLoadOutcome::OtherVersion;
            return result;
        case LocalDataImageStatus::Damaged:
            break;
    }

    qWarning().noquote() << "the data file" << path << "is damaged:" << applied.error;
    result.outcome = LocalDataLoadOutcome::Damaged;
    result.error = applied.error;
    // The person is warned even when the file could not be moved.
    result.setAsidePath = SetFileAside(path, CurrentTime(terminal));
    ShowCannotOpen(terminal);
    // Only once the damaged file is safely aside may the defaults take its place.
    if (!result.setAsidePath.isEmpty()) {
        SaveLocalData(terminal);
    }
    return result;
}

// The file keeps the function keys as dish ids. A key given a dish that had no id yet takes the id
// the dish has now, found by its base name.
void StoreHotKeyDishIds(Terminal& terminal) {
    // A slot without a line stores 0.
    auto& ids = terminal.settings.HotKeyDishes;
    for (std::size_t slot = 0; slot < ids.size(); ++slot) {
        AListStolB* line =
            slot < terminal.hall.HotKeyDishes.size() ? terminal.hall.HotKeyDishes[slot].get() : nullptr;
        if (line == nullptr) {
            ids[slot] = 0;
            continue;
        }
        // The first dish with the same base name supplies the id; the ID == 0 test inside the loop
        // keeps that first match.
        if (line->ID == 0 && !line->Naim_nBl.isEmpty()) {
            for (const auto& type : terminal.catalogue.DishTypeList) {
                for (const auto& dish : type->Bludi) {
                    if (line->ID == 0 && dish->Naim_nBl == line->Naim_nBl) {
                        line->ID = dish->ID;
                    }
                }
            }
        }
        ids[slot] = line->ID;
    }
}

void PrepareLocalDataForSave(Terminal& terminal) {
    CutStringsToLimits(terminal.settings);
    CutCatalogueStrings(terminal);
    // Hidden tables are reset before the image is built, so their stale values are not kept in the
    // terminal either.
    ResetHiddenTables(terminal);
    if (IsFileMode(terminal.settings)) {
        // Ids are given before StoreHotKeyDishIds, so a key on a new dish finds the id just given
        // to it.
        GiveLocalDishIds(terminal);
    }
    StoreHotKeyDishIds(terminal);
}

LocalDataSaveOutcome SaveLocalData(Terminal& terminal, bool writeLogEntry) {
    // Preparing changes the terminal itself, not only the saved image, even when the write then
    // fails.
    PrepareLocalDataForSave(terminal);
    const QByteArray image = BuildLocalDataImage(terminal);

    PackedFileOptions options;
    options.write.ownerOnly = true;  // the file holds passwords
    const PackedFileResult written = WritePackedFile(LocalDataFilePath(terminal), image, options);
    if (!written.ok()) {
        qWarning().noquote() << "the data file was not saved:" << written.error;
        // A refusal for too little data gets its own message and outcome; any other failure counts
        // as a failed save.
        const bool tooLittle = PackRefusalOf(written.refusal) == LocalDataPackRefusal::TooLittleData;
        ShowWarning(terminal, terminal.Message(tooLittle ? kMsgTooLittleData : kMsgSaveFailed));
        return tooLittle ? LocalDataSaveOutcome::CodecRefused : LocalDataSaveOutcome::Failed;
    }

    // The changed flags are cleared only after a successful write, so a failed save leaves them
    // set for another try.
    terminal.run.DataChanged = false;
    if (IsFileMode(terminal.settings)) {
        ClearChangedMarks(terminal);
    }
    if (writeLogEntry) {
        LogAction(terminal, kLocalDataSavedLogCode);
    }
    return LocalDataSaveOutcome::Saved;
}

}  // namespace qv
