#pragma once

// Storage in the terminal's own folder (file mode): the settings and catalogue in "Posl.qv9", the
// open orders in "Stol.qv9", the order history in "Istr.qv9".
//
// The data file is saved at once, on the calling thread: its save answers whether it saved and
// tells the person at once when it did not (messages 66, 67). The table state is saved in two
// halves: the calling thread takes a snapshot of the tables (the uncompressed image) and hands it
// to a writer thread, which packs it and replaces the file; a failed write comes back to the
// calling thread, which asks for the save again. The order history is saved the same way; a
// failed write of it is logged. Loading either file, Flush and the destructor wait for every
// write handed over.

#include <QDateTime>

#include "files/atomic_file.h"
#include "files/order_history.h"
#include "storage/file_writer.h"
#include "storage/storage.h"

namespace qv {

struct LocalFileStorageOptions {
    // Modification time of the program file: a first start of a program older than two days tells
    // the person that the data file cannot be opened. Invalid: not told.
    QDateTime programFileTime;
    // Given to every rewrite of the table-state file; lets tests interrupt one.
    AtomicWriteOptions tableStateWriteOptions;
};

class LocalFileStorage final : public Storage {
  public:
    explicit LocalFileStorage(LocalFileStorageOptions options = {});
    // Waits for every write handed over.
    ~LocalFileStorage() override;

    // Reads "Posl.qv9" (files/local_data_file.h); after a file read in file mode, the action log
    // is trimmed to the days it keeps.
    void LoadData(Terminal& terminal) override;
    // Saves "Posl.qv9" now; true only when the file holds the new image.
    bool SaveData(Terminal& terminal, bool writeLogEntry = false) override;

    // Waits for the writes handed over, then reads "Stol.qv9" (files/table_state.h).
    void LoadTableState(Terminal& terminal) override;
    // Takes the snapshot and hands it to the writer (see above).
    void SaveTableState(Terminal& terminal, bool refreshCycleRunning) override;

    // In file mode with the history on: takes the image of the five lists (OrderHistorySnapshots)
    // and hands it to the writer. Otherwise nothing.
    void SaveHistory(Terminal& terminal) override;
    // Waits for the writes handed over, then reads "Istr.qv9" where the history is kept.
    void LoadHistory(Terminal& terminal) override;

    void Flush() override;

    const FileWriter& writer() const { return writer_; }

  private:
    LocalFileStorageOptions options_;
    OrderHistorySnapshots historySnapshots_;
    FileWriter writer_;
};

}  // namespace qv
