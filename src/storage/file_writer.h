#pragma once

// Packs and writes local files on a worker thread of its own, so that the thread that owns the
// terminal only builds the image (a snapshot of its values) and hands the bytes over. The worker
// touches nothing but those bytes and the paths; what it learns comes back on the thread that
// created the writer.
//
// Writes are carried out one at a time, in the order they were handed over, so a file never has
// two writers at once. A snapshot handed over for a file whose earlier snapshot is still waiting
// (not started yet) takes that one's place: only the newest state is worth writing.

#include <QObject>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "files/packed_file.h"

namespace qv {

// One file to write: the uncompressed image and how to write it. An image too large to copy on the
// terminal's thread is put together on the writer's by `buildImage`, when it is set, in place of
// `image`; it runs at the write, so what a replaced request would have built must not be lost
// with it (the builder keeps that itself).
struct FileWriteRequest {
    QString path;
    QByteArray image;
    std::function<QByteArray()> buildImage;
    PackedFileOptions options;
};

class FileWriter {
  public:
    // Runs on the writer's own thread with the outcome of a write.
    using Done = std::function<void(const PackedFileResult&)>;

    FileWriter();
    // Waits for every write handed over (Flush), then ends the worker.
    ~FileWriter();
    FileWriter(const FileWriter&) = delete;
    FileWriter& operator=(const FileWriter&) = delete;

    // Hands a write over. Once it is carried out, `done` runs on the thread that created the writer,
    // from its event loop or within Flush, whichever comes first. A request that takes the place of
    // a waiting one drops that one's `done` with it: its snapshot is never written.
    void Submit(FileWriteRequest request, Done done = {});

    // Waits until every write handed over so far is carried out, then runs their `done` here. Only
    // on the thread that created the writer.
    void Flush();

    // How many writes were carried out in all, and how many snapshots were replaced before they
    // started (for tests and figures).
    int writesCarriedOut() const;
    int snapshotsReplaced() const;

  private:
    struct Job {
        FileWriteRequest request;
        Done done;
    };
    struct Finished {
        Done done;
        PackedFileResult result;
    };

    void Work();
    void DeliverFinished();

    // Lives on the creating thread: the worker's results are posted to it.
    QObject home_;

    mutable std::mutex mutex_;
    std::condition_variable wake_;  // the worker waits for a job or the end
    std::condition_variable idle_;  // Flush waits for the queue to run dry
    std::deque<Job> waiting_;
    std::vector<Finished> finished_;
    bool busy_ = false;
    bool stopping_ = false;
    int carriedOut_ = 0;
    int replaced_ = 0;

    std::thread worker_;  // last: started once everything above exists
};

}  // namespace qv
