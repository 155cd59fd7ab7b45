#pragma once

// The file back-end of the storage ports: a terminal that keeps everything in its own folder. The
// settings (and, in file mode, the catalogue) in "Posl.qv9", the open checks and the cash drawer
// in "Stol.qv9", the order history in "Istr.qv9".
//
// The settings file is saved at once, on the calling thread: its save answers whether it saved
// and tells the person at once when it did not (messages 66, 67). The table state is saved in two
// halves: the calling thread takes a snapshot of the tables (the uncompressed image) and hands it
// to a writer thread, which packs it and replaces the file; a failed write comes back to the
// calling thread, which asks for the save again. The order history is handed over as what changed
// since the last save (OrderHistoryDelta) and put together on the writer thread; a failed write of
// it is logged. Loading either file, Flush and the destructor wait for every write handed over.

#include <QDateTime>
#include <memory>

#include "files/atomic_file.h"
#include "files/order_history.h"
#include "ports/catalogue_store.h"
#include "ports/order_book.h"
#include "ports/sales_ledger.h"
#include "ports/settings_file.h"
#include "storage/file_writer.h"

namespace qv {

struct LocalFileStorageOptions {
    // Modification time of the program file: a first start of a program older than two days tells
    // the person that the data file cannot be opened. Invalid: not told.
    QDateTime programFileTime;
    // Given to every rewrite of the table-state file; lets tests interrupt one.
    AtomicWriteOptions tableStateWriteOptions;
};

class LocalFileStorage final : public SettingsFile,
                               public CatalogueStore,
                               public OrderBook,
                               public SalesLedger {
  public:
    explicit LocalFileStorage(LocalFileStorageOptions options = {});
    // Waits for every write handed over.
    ~LocalFileStorage() override;

    // SettingsFile: "Posl.qv9" (files/local_data_file.h); after a file read in file mode, the
    // action log is trimmed to the days it keeps.
    void LoadSettings(Terminal& terminal) override;
    bool SaveSettings(Terminal& terminal, bool writeLogEntry = false) override;

    // CatalogueStore: in file mode the catalogue came with the settings file and was cleaned up
    // there; publishing it is saving that file.
    void LoadCatalogue(Terminal& terminal) override;
    void PublishCatalogue(Terminal& terminal) override;

    // OrderBook: "Stol.qv9" (files/table_state.h), the open checks with the cash drawer.
    void LoadOpenChecks(Terminal& terminal) override;
    void WriteChangedChecks(Terminal& terminal) override;
    void WriteAllChecks(Terminal& terminal) override;
    bool WriteBeforeBill(Terminal& terminal, int tableIndex, int checkIndex) override;
    void CheckBilled(Terminal& terminal, int tableIndex, int checkIndex) override;
    void ClosePaidCheck(Terminal& terminal, int tableIndex, int checkIndex, const AListKas& entry) override;
    void CloseDeletedCheck(Terminal& terminal, int tableIndex, int checkIndex) override;

    // SalesLedger: the drawer in "Stol.qv9", the history in "Istr.qv9" (where it is kept), the
    // check counter and card figures in "Posl.qv9".
    void BookPayment(Terminal& terminal, const AListKas& entry) override;
    void BookCashMovement(Terminal& terminal, const AListKas& movement) override;
    void DrawerEmptied(Terminal& terminal) override;
    void BookClosedDay(Terminal& terminal, const AListZDen& day) override;
    void BookRemovedDish(Terminal& terminal, const AListUdalBl& removed) override;
    void HistoryCleared(Terminal& terminal) override;
    // The reads filter the terminal's lists (storage/ledger_reads.h).
    std::vector<const AListKas*> DrawerHistory(const Terminal& terminal, const ReportPeriod& period) override;
    std::vector<const AListUdalBl*> RemovedDishes(const Terminal& terminal,
                                                  const ReportPeriod& period) override;
    std::vector<const AListZDen*> ClosedDays(const Terminal& terminal, const ReportPeriod& period) override;
    std::vector<const AListVozvBl*> Returns(const Terminal& terminal, const ReportPeriod& period) override;
    void LoadHistory(Terminal& terminal) override;

    void Flush() override;

    // Hands what changed in the history since the last save to the writer, where the history is
    // kept (the ledger's bookings do; tools and tests that filled the lists themselves too).
    void SaveHistory(Terminal& terminal);

    // Takes the snapshot of the table state and hands it to the writer when it is due: it changed
    // (`TableStateDirty`), and in database mode only while the refresh cycle runs.
    void SaveTableState(Terminal& terminal, bool refreshCycleRunning);

    const FileWriter& writer() const { return writer_; }

  private:
    // Marks the table state changed and saves it now.
    void SaveTableStateNow(Terminal& terminal, bool refreshCycleRunning);

    struct HistoryImage;

    LocalFileStorageOptions options_;
    OrderHistorySnapshots historySnapshots_;
    std::shared_ptr<HistoryImage> historyImage_;
    FileWriter writer_;
};

}  // namespace qv
