#include "storage/local_file_storage.h"

#include <QDebug>
#include <QPointer>

#include "files/action_log.h"
#include "files/local_data_file.h"
#include "files/order_history.h"
#include "files/table_state.h"
#include "model/terminal.h"

namespace qv {

LocalFileStorage::LocalFileStorage(LocalFileStorageOptions options) : options_(std::move(options)) {}

LocalFileStorage::~LocalFileStorage() {
    Flush();
}

void LocalFileStorage::LoadData(Terminal& terminal) {
    LocalDataLoadOptions loadOptions;
    loadOptions.programFileTime = options_.programFileTime;
    const LocalDataLoadResult loaded = LoadLocalData(terminal, loadOptions);
    // In file mode the action log keeps the entries of its last days only.
    if (loaded.outcome == LocalDataLoadOutcome::Loaded && IsFileMode(terminal.settings)) {
        TrimLog(terminal);
    }
}

bool LocalFileStorage::SaveData(Terminal& terminal, bool writeLogEntry) {
    return SaveLocalData(terminal, writeLogEntry) == LocalDataSaveOutcome::Saved;
}

void LocalFileStorage::LoadTableState(Terminal& terminal) {
    // The file must hold the last state handed over before it is read.
    writer_.Flush();
    qv::LoadTableState(terminal);
}

void LocalFileStorage::SaveTableState(Terminal& terminal, bool refreshCycleRunning) {
    std::optional<QByteArray> image = TakeTableStateSnapshot(terminal, refreshCycleRunning);
    if (!image) {
        return;
    }
    FileWriteRequest request;
    request.path = TableStateFilePath(terminal);
    request.image = std::move(*image);
    request.options = TableStateFileOptions(options_.tableStateWriteOptions);
    // The answer comes back on this thread; a terminal gone by then has nothing left to save.
    const QPointer<TerminalNotifications> alive(&terminal.notifications);
    Terminal* const target = &terminal;
    writer_.Submit(std::move(request), [alive, target](const PackedFileResult& written) {
        if (written.ok()) {
            return;
        }
        if (alive) {
            NoteTableStateWriteFailed(*target, written);
        } else {
            qWarning().noquote() << "the table state was not saved:" << written.error;
        }
    });
}

void LocalFileStorage::SaveHistory(Terminal& terminal) {
    if (!OrderHistoryKept(terminal.settings)) {
        return;
    }
    FileWriteRequest request;
    request.path = OrderHistoryFilePath(terminal);
    request.image = historySnapshots_.Take(terminal.cash);
    request.options = OrderHistoryFileOptions();
    // Whoever changed the lists goes on whatever the write brings: the lists stay in memory and
    // the next save writes them again.
    writer_.Submit(std::move(request), [](const PackedFileResult& written) {
        if (!written.ok()) {
            qWarning().noquote() << "the order history was not saved:" << written.error;
        }
    });
}

void LocalFileStorage::LoadHistory(Terminal& terminal) {
    // The file must hold the last history handed over before it is read.
    writer_.Flush();
    historySnapshots_.Forget();
    LoadOrderHistory(terminal);
}

void LocalFileStorage::Flush() {
    writer_.Flush();
}

}  // namespace qv
