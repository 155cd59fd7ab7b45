#include "storage/local_file_storage.h"

#include <QDebug>
#include <QPointer>
#include <mutex>
#include <vector>

#include "files/action_log.h"
#include "files/local_data_file.h"
#include "files/table_state.h"
#include "model/record_operations.h"
#include "model/services.h"
#include "model/terminal.h"
#include "storage/ledger_reads.h"

namespace qv {

// The history's image as the writer thread puts it together from the snapshots handed over, in
// their order. Only the list of snapshots waiting is shared between the threads.
struct LocalFileStorage::HistoryImage {
    std::mutex mutex;
    std::vector<OrderHistoryDelta> waiting;
    OrderHistoryImageAssembly assembly;  // the writer thread's

    void Hand(OrderHistoryDelta delta) {
        const std::lock_guard lock(mutex);
        waiting.push_back(std::move(delta));
    }

    QByteArray Build() {
        std::vector<OrderHistoryDelta> taken;
        {
            const std::lock_guard lock(mutex);
            taken.swap(waiting);
        }
        for (OrderHistoryDelta& delta : taken) {
            assembly.Apply(std::move(delta));
        }
        return assembly.Image();
    }

    // Only while the writer is idle.
    void Forget() {
        const std::lock_guard lock(mutex);
        waiting.clear();
        assembly.Forget();
    }
};

LocalFileStorage::LocalFileStorage(LocalFileStorageOptions options)
    : options_(std::move(options)), historyImage_(std::make_shared<HistoryImage>()) {}

LocalFileStorage::~LocalFileStorage() {
    Flush();
}

// ---- settings file ----

void LocalFileStorage::LoadSettings(Terminal& terminal) {
    LocalDataLoadOptions loadOptions;
    loadOptions.programFileTime = options_.programFileTime;
    const LocalDataLoadResult loaded = LoadLocalData(terminal, loadOptions);
    // In file mode the action log keeps the entries of its last days only.
    if (loaded.outcome == LocalDataLoadOutcome::Loaded && IsFileMode(terminal.settings)) {
        TrimLog(terminal);
    }
}

bool LocalFileStorage::SaveSettings(Terminal& terminal, bool writeLogEntry) {
    return SaveLocalData(terminal, writeLogEntry) == LocalDataSaveOutcome::Saved;
}

// ---- catalogue store ----

void LocalFileStorage::LoadCatalogue(Terminal&) {
    // The catalogue is a part of the settings file: it came with the settings and was cleaned up
    // as it was read.
}

void LocalFileStorage::PublishCatalogue(Terminal& terminal) {
    SaveSettings(terminal);
}

// ---- order book ----

void LocalFileStorage::LoadOpenChecks(Terminal& terminal) {
    // The file must hold the last state handed over before it is read.
    writer_.Flush();
    qv::LoadTableState(terminal);
}

void LocalFileStorage::WriteChangedChecks(Terminal& terminal) {
    // Not every change of the tables marks the state (a table's name, colour or shown check do
    // not): the periodic write takes a snapshot each time, and the writer leaves a file that already
    // holds the same bytes as it is.
    SaveTableStateNow(terminal, terminal.refresh.Running());
}

void LocalFileStorage::WriteAllChecks(Terminal& terminal) {
    SaveTableStateNow(terminal, true);
}

bool LocalFileStorage::WriteBeforeBill(Terminal& terminal, int tableIndex, int checkIndex) {
    if (IsFileMode(terminal.settings)) {
        // The file is written once the bill is out (CheckBilled).
        return true;
    }
    // A terminal set to database mode keeps its files until it has its database: the refresh
    // cycle writes the check and marks what it wrote as stored.
    RefreshCycle(terminal);
    const OrderRef after = GetOrder(terminal, tableIndex, checkIndex);
    if (!after || !after.order->ZapBD) {
        qWarning("The bill of table %d was not printed: the order did not reach the database",
                 tableIndex + 1);
        return false;
    }
    return true;
}

void LocalFileStorage::CheckBilled(Terminal& terminal, int, int) {
    SaveTableStateNow(terminal, terminal.refresh.Wanted());
    SaveSettings(terminal);
}

void LocalFileStorage::ClosePaidCheck(Terminal& terminal, int, int, const AListKas&) {
    // The paid check leaves the table and enters the cash drawer in one write of the table state.
    SaveTableStateNow(terminal, false);
}

void LocalFileStorage::CloseDeletedCheck(Terminal& terminal, int, int) {
    // The emptied check goes with the next periodic write.
    terminal.run.TableStateDirty = true;
}

// ---- sales ledger ----

void LocalFileStorage::BookPayment(Terminal& terminal, const AListKas&) {
    // The history copy and the data file (card figures, stock, the check counter) follow the
    // table state that ClosePaidCheck wrote.
    SaveHistory(terminal);
    SaveSettings(terminal);
}

void LocalFileStorage::BookCashMovement(Terminal& terminal, const AListKas&) {
    SaveTableStateNow(terminal, false);
    SaveHistory(terminal);
}

void LocalFileStorage::DrawerEmptied(Terminal& terminal) {
    SaveTableStateNow(terminal, false);
}

void LocalFileStorage::BookClosedDay(Terminal& terminal, const AListZDen&) {
    // The closed day reaches the history file before the drawer is emptied on disk: the writer
    // carries out its writes in the order they were handed over, so a crash between the two
    // leaves the day's records in the drawer, dated before the closing, and the closed day kept.
    SaveHistory(terminal);
    SaveTableStateNow(terminal, false);
    SaveSettings(terminal, true);
}

void LocalFileStorage::BookRemovedDish(Terminal& terminal, const AListUdalBl&) {
    SaveHistory(terminal);
}

void LocalFileStorage::HistoryCleared(Terminal& terminal) {
    // The time sheet and the returns are written again with the emptied lists; a failed write is
    // logged, the clearing stands.
    SaveHistory(terminal);
}

std::vector<const AListKas*> LocalFileStorage::DrawerHistory(const Terminal& terminal,
                                                             const ReportPeriod& period) {
    return DrawerHistoryIn(terminal.cash, period);
}

std::vector<const AListUdalBl*> LocalFileStorage::RemovedDishes(const Terminal& terminal,
                                                                const ReportPeriod& period) {
    return RemovedDishesIn(terminal.cash, period);
}

std::vector<const AListZDen*> LocalFileStorage::ClosedDays(const Terminal& terminal,
                                                           const ReportPeriod& period) {
    return ClosedDaysIn(terminal.cash, period);
}

std::vector<const AListVozvBl*> LocalFileStorage::Returns(const Terminal& terminal,
                                                          const ReportPeriod& period) {
    return ReturnsIn(terminal.cash, period);
}

void LocalFileStorage::LoadHistory(Terminal& terminal) {
    // The file must hold the last history handed over before it is read.
    writer_.Flush();
    historySnapshots_.Forget();
    historyImage_->Forget();
    LoadOrderHistory(terminal);
}

void LocalFileStorage::Flush() {
    writer_.Flush();
}

// ---- the writes ----

void LocalFileStorage::SaveTableStateNow(Terminal& terminal, bool refreshCycleRunning) {
    terminal.run.TableStateDirty = true;
    SaveTableState(terminal, refreshCycleRunning);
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
    // Only what changed is taken here; the whole image is put together on the writer's thread.
    historyImage_->Hand(historySnapshots_.Take(terminal.cash));
    FileWriteRequest request;
    request.path = OrderHistoryFilePath(terminal);
    request.buildImage = [image = historyImage_] { return image->Build(); };
    request.options = OrderHistoryFileOptions();
    // Whoever changed the lists goes on whatever the write brings: the lists stay in memory and
    // the next save writes them again.
    writer_.Submit(std::move(request), [](const PackedFileResult& written) {
        if (!written.ok()) {
            qWarning().noquote() << "the order history was not saved:" << written.error;
        }
    });
}

}  // namespace qv
