#pragma once

// The local data file "Posl.qv9" in the program folder: every setting of the terminal and, in file
// mode, its whole catalogue. The file is one binary image (version text, settings block with the
// 301 table records, catalogue sections, end mark) compressed with the LZSS codec.
//
// Reading is all or nothing: an image is parsed into fresh settings and fresh lists, and the
// terminal takes them over only when the whole image parsed. A damaged file is set aside under a
// new name, never deleted. Every save replaces the file atomically and owner-only, since it holds
// passwords.

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <array>
#include <memory>

#include "model/catalogue.h"
#include "model/customers.h"
#include "model/records.h"
#include "model/settings.h"

namespace qv {

class Terminal;

inline constexpr char kLocalDataFileName[] = "Posl.qv9";

// A file shorter than this holds no image: the terminal starts as on its first day.
inline constexpr qsizetype kLocalDataMinimumFileSize = 100;

// The action-log entry written after a save that was asked to log itself.
inline constexpr int kLocalDataSavedLogCode = 19;

QString LocalDataFilePath(const Terminal& terminal);

// Everything one image holds, read into fresh records, in the parts of a terminal.
struct LocalDataContents {
    QByteArray versionText;
    Settings settings;
    std::array<AListStolK, kTableCount> tables;  // only the stored table fields are filled
    bool hasCatalogue = false;                   // the image carries the catalogue sections

    Catalogue catalogue;  // the establishments are not stored in the file
    Customers customers;
};

enum class LocalDataImageStatus {
    Read,          // the whole image parsed
    OtherVersion,  // written by another version of the program: ignored, nothing read
    Damaged,       // ends early, holds an impossible length or misses its end mark
};

struct LocalDataParse {
    LocalDataImageStatus status = LocalDataImageStatus::Damaged;
    QString error;                                // what is wrong with a damaged image
    QByteArray versionText;                       // as stored, also for another version
    std::unique_ptr<LocalDataContents> contents;  // set when the image was read
};

// Reads an uncompressed image exactly as it is stored: no read-time corrections, no checks
// against the photo folder. A string longer than its limit is cut to it.
LocalDataParse ParseLocalDataImage(const QByteArray& image);

// The uncompressed image of the terminal's settings, tables and catalogue. Strings are written
// cut to their limits, tables beyond `TableCount` as empty tables at 0,0 sized 50 × 50, and each
// dish under its trimmed base-language name.
QByteArray BuildLocalDataImage(const Terminal& terminal);

struct LocalDataApplyResult {
    LocalDataImageStatus status = LocalDataImageStatus::Damaged;
    QString error;
};

// Parses an uncompressed image and, only when all of it parsed, applies it to the terminal: the
// settings with their read-time corrections, the stored fields of the 301 tables and, when the
// image carries them, the catalogue lists; then the catalogue's clean-up after a load
// (model/catalogue_cleanup.h). Another version or a damaged image leaves the terminal as it was.
LocalDataApplyResult ApplyLocalDataImage(Terminal& terminal, const QByteArray& image);

enum class LocalDataLoadOutcome {
    Loaded,        // the file was read and applied
    FirstStart,    // no file (or one too short to hold an image): defaults, saved at once
    OtherVersion,  // written by another version: ignored, the next save replaces it
    Damaged,       // set aside under a new name; defaults, saved at once
};

struct LocalDataLoadOptions {
    // Modification time of the program file. On a first start of a program older than two days
    // the person is told that the data file cannot be opened. Invalid: not told.
    QDateTime programFileTime;
};

struct LocalDataLoadResult {
    LocalDataLoadOutcome outcome = LocalDataLoadOutcome::FirstStart;
    QString error;         // why a file was found damaged
    QString setAsidePath;  // where a damaged or unreadable file was moved to, if anywhere
};

// Reads "Posl.qv9" from the program folder into the terminal. Every failure is handled here: a
// missing or too short file is a first start; a file that cannot be read, decompressed or parsed
// is renamed "Posl.qv9.damaged-<yyyyMMdd-HHmmss>", message 68 is shown once, and the terminal
// starts on its defaults, which are saved at once.
LocalDataLoadResult LoadLocalData(Terminal& terminal, const LocalDataLoadOptions& options = {});

// Why a packed image could not be made. The caller then writes nothing.
enum class LocalDataPackRefusal {
    None,
    TooLittleData,  // the codec refuses an image this small or this incompressible (message 67)
    Failed,         // any other failure (message 66)
};

struct LocalDataPack {
    QByteArray bytes;  // the file content
    LocalDataPackRefusal refusal = LocalDataPackRefusal::None;
    QString error;
    bool ok() const { return refusal == LocalDataPackRefusal::None; }
};

// The file content for an image.
LocalDataPack PackLocalDataImage(const QByteArray& image);

struct LocalDataUnpack {
    QByteArray image;
    QString error;  // why the content holds no image; empty on success
    bool ok() const { return error.isEmpty(); }
};

// The image held by a file's content. A damaged content yields an error, never a read past it.
LocalDataUnpack UnpackLocalDataFile(const QByteArray& content);

enum class LocalDataSaveOutcome {
    Saved,
    CodecRefused,  // message 67, nothing written
    Failed,        // message 66, nothing written: the old file stays
};

// Saves the terminal into "Posl.qv9". Before the image is built, string values are cut to their
// limits in memory, tables beyond `TableCount` are reset, and in file mode each dish without an id
// (ID below 1) gets the next local id. The file is replaced atomically with mode 0600. On success
// the data-changed flag is cleared, in file mode the records' changed marks too, and with
// `writeLogEntry` entry 19 goes to the action log.
LocalDataSaveOutcome SaveLocalData(Terminal& terminal, bool writeLogEntry = false);

// Brings the terminal's values to what a save stores: strings cut to their limits, tables beyond
// `TableCount` reset, local ids given to new dishes in file mode, the function keys' dish ids taken
// from their slots. SaveLocalData calls it first.
void PrepareLocalDataForSave(Terminal& terminal);

}  // namespace qv
