/*
 * Loads a terminal's program folder into a Terminal. LoadTerminalFolder checks the folder and sets
 * the paths from it. It then applies, in order, the local data file, the language it names, a
 * report period built from the current time and the work-day start, the open orders and cash
 * drawer, and the order history, and finishes with FinishListsAfterLoad. ReadImage tells apart a
 * missing file (no image, no error), an unreadable or damaged one (no image, error text) and an
 * empty one (empty image). A local data or history failure stops the load; open orders only warn.
 */
#include "terminal_folder.h"

#include <QFile>
#include <QFileInfo>

#include <optional>

#include "files/local_data_file.h"
#include "files/lzss.h"
#include "files/order_history.h"
#include "files/table_state.h"
#include "i18n/apply_language.h"
#include "i18n/caption_targets.h"
#include "model/clock.h"
#include "model/startup_rules.h"
#include "model/terminal.h"

namespace qv {

namespace {

// The unpacked image of a local file; nothing when there is no file. An empty file holds an empty
// image (what a writer leaves for an image too small to pack).
std::optional<QByteArray> ReadImage(const QString& path, QString& error) {
    // A missing file returns nothing and leaves error untouched; callers use the empty error to
    // tell absence from failure.
    if (!QFileInfo::exists(path)) {
        return std::nullopt;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("%1 cannot be read (%2)").arg(path, file.errorString());
        return std::nullopt;
    }
    const QByteArray packed = file.readAll();
    if (packed.isEmpty()) {
        return QByteArray();
    }
    LzssDecompressResult unpacked = LzssDecompress(packed);
    if (!unpacked.ok()) {
        error = QStringLiteral("%1 is damaged: %2").arg(path, unpacked.error);
        return std::nullopt;
    }
    return std::move(unpacked.data);
}

bool LoadData(Terminal& terminal, QString& error) {
    const QString path = LocalDataFilePath(terminal);
    const std::optional<QByteArray> image = ReadImage(path, error);
    if (!image) {
        // Only a missing file gets here with no error, so absence gets its own message naming the
        // folder and the expected file name.
        if (error.isEmpty()) {
            error = QStringLiteral("%1 holds no terminal data (no %2)")
                        .arg(terminal.Paths.ProgramFolder, QFileInfo(path).fileName());
        }
        return false;
    }
    // An empty image from an empty file is passed on as well, and ApplyLocalDataImage decides what
    // it holds.
    const LocalDataApplyResult applied = ApplyLocalDataImage(terminal, *image);
    switch (applied.status) {
        case LocalDataImageStatus::Read:
            return true;
        case LocalDataImageStatus::OtherVersion:
            error = QStringLiteral("%1 was written by another version of the program").arg(path);
            return false;
        case LocalDataImageStatus::Damaged:
            break;
    }
    error = QStringLiteral("%1 is damaged: %2").arg(path, applied.error);
    return false;
}

void UseTerminalLanguage(Terminal& terminal) {
    const CaptionTargetsParse targets = LoadCaptionTargets();
    // The language index and file name come from the settings just applied by LoadData, so this
    // has to run after it.
    LanguageChoice choice;
    choice.languageIndex = terminal.settings.LanguageIndex;
    choice.languageFileName = terminal.settings.LanguageFileName;
    choice.programFolder = terminal.Paths.ProgramFolder;
    ApplyLanguage(terminal.texts, terminal.fixedTexts, choice, targets.targets);
}

// The open orders and the cash drawer; a file that cannot be used leaves them empty, as at start.
void LoadOpenOrders(Terminal& terminal) {
    QString error;
    const std::optional<QByteArray> image = ReadImage(TableStateFilePath(terminal), error);
    // A missing or empty file is silent and a failed read only warns; either way nothing is
    // applied and the load goes on.
    if (!image || image->isEmpty()) {
        if (!error.isEmpty()) {
            qWarning("%s; the open orders are left out", qPrintable(error));
        }
        return;
    }
    TableStateParse parse = ParseTableStateImage(*image);
    // OtherVersion and Damaged are handled alike here: a warning quoting parse.error, and nothing
    // applied.
    if (parse.status != TableStateImageStatus::Read) {
        qWarning("%s cannot be used (%s); the open orders are left out",
                 qPrintable(TableStateFilePath(terminal)), qPrintable(parse.error));
        return;
    }
    ApplyTableStateContents(terminal, *parse.contents);
}

bool LoadHistory(Terminal& terminal, QString& error) {
    // When the settings keep no history, the file is not opened and the load goes on.
    if (!OrderHistoryKept(terminal.settings)) {
        return true;
    }
    const QString path = OrderHistoryFilePath(terminal);
    const std::optional<QByteArray> image = ReadImage(path, error);
    // No file and an empty file both count as an empty history and succeed; only an error left by
    // ReadImage fails.
    if (!image || image->isEmpty()) {
        return error.isEmpty();
    }
    OrderHistoryParse parse = ParseOrderHistoryImage(*image);
    switch (parse.status) {
        case OrderHistoryImageStatus::Read:
            TakeOverHistoryContents(terminal.cash, *parse.contents);
            // Aged entries are dropped right after the takeover, measured from
            // CurrentTime(terminal), so what stays depends on when the tool runs.
            DropAgedHistory(terminal.cash, terminal.settings, CurrentTime(terminal));
            return true;
        case OrderHistoryImageStatus::OtherVersion:
            error = QStringLiteral("%1 was written by another version of the program").arg(path);
            return false;
        case OrderHistoryImageStatus::Damaged:
            break;
    }
    error = QStringLiteral("%1 is damaged: %2").arg(path, parse.error);
    return false;
}

}  // namespace

bool LoadTerminalFolder(const QString& folder, Terminal& terminal, QString& error) {
    if (!QFileInfo(folder).isDir()) {
        error = QStringLiteral("%1 is not a folder that can be read").arg(folder);
        return false;
    }
    // The folder is made absolute before the paths are built, so every file path derived from it
    // is independent of the current directory.
    terminal.Paths = ProgramPaths::FromFolder(QFileInfo(folder).absoluteFilePath());
    if (!LoadData(terminal, error)) {
        return false;
    }
    UseTerminalLanguage(terminal);
    // The period needs the settings' WorkDayStart, so it is set only after LoadData, and before
    // the open orders and history are loaded.
    const ReportPeriod period = StartupReportPeriod(CurrentTime(terminal), terminal.settings.WorkDayStart);
    terminal.cash.ReportPeriodFrom = period.from;
    terminal.cash.ReportPeriodTo = period.to;
    LoadOpenOrders(terminal);
    if (!LoadHistory(terminal, error)) {
        return false;
    }
    // Reached only when every earlier step succeeded, with all lists loaded.
    FinishListsAfterLoad(terminal);
    return true;
}

}  // namespace qv
