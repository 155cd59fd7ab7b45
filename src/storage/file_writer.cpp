/*
 * Carries out packed-file writes on one worker thread, in queue order. Submit queues a job under
 * mutex_, or overwrites a waiting job for the same path in place. Work pops jobs and writes them
 * with the lock released. It then files each outcome in finished_ and posts one delivery to home_
 * on the creating thread. Flush blocks on idle_ until the queue is empty and nothing is being
 * written, then delivers itself. The destructor flushes before it lets the worker stop.
 */
#include "storage/file_writer.h"

#include <QThread>
#include <algorithm>
#include <exception>

namespace qv {

namespace {

// When buildImage is set, the image is built here on the worker thread. Any std::exception becomes
// a failed result naming the path.
PackedFileResult CarryOut(const FileWriteRequest& request) {
    try {
        if (request.buildImage) {
            return WritePackedFile(request.path, request.buildImage(), request.options);
        }
        return WritePackedFile(request.path, request.image, request.options);
    } catch (const std::exception& error) {
        // Packing a large image can run out of memory; the file is then as it was.
        PackedFileResult failed;
        failed.error =
            QStringLiteral("cannot write %1: %2").arg(request.path, QString::fromLocal8Bit(error.what()));
        return failed;
    }
}

}  // namespace

FileWriter::FileWriter() : worker_([this] { Work(); }) {}

// Flush runs first, so every `done` runs on this thread. Work returns only once stopping_ is set
// and the queue is empty.
FileWriter::~FileWriter() {
    Flush();
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    worker_.join();
}

void FileWriter::Submit(FileWriteRequest request, Done done) {
    {
        const std::lock_guard lock(mutex_);
        // The replacing job keeps the old one's place. With A and B waiting, a new A stays ahead
        // of B, and the first A's `done` is dropped.
        const auto same = std::find_if(waiting_.begin(), waiting_.end(), [&request](const Job& job) {
            return job.request.path == request.path;
        });
        if (same != waiting_.end()) {
            same->request = std::move(request);
            same->done = std::move(done);
            ++replaced_;
            return;
        }
        waiting_.push_back(Job{std::move(request), std::move(done)});
    }
    wake_.notify_one();
}

void FileWriter::Flush() {
    Q_ASSERT(QThread::currentThread() == home_.thread());
    {
        std::unique_lock lock(mutex_);
        // Waiting on an empty queue alone is not enough: a popped job is out of waiting_ but still
        // being written, which is what busy_ covers.
        idle_.wait(lock, [this] { return waiting_.empty() && !busy_; });
    }
    DeliverFinished();
}

int FileWriter::writesCarriedOut() const {
    const std::lock_guard lock(mutex_);
    return carriedOut_;
}

int FileWriter::snapshotsReplaced() const {
    const std::lock_guard lock(mutex_);
    return replaced_;
}

void FileWriter::Work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !waiting_.empty(); });
        if (waiting_.empty()) {
            return;  // stopping, and nothing is left to write
        }
        Job job = std::move(waiting_.front());
        waiting_.pop_front();
        busy_ = true;
        // Released while writing, so Submit and the counters never wait on a slow write.
        lock.unlock();

        const PackedFileResult result = CarryOut(job.request);

        lock.lock();
        busy_ = false;
        ++carriedOut_;
        const bool firstFinished = finished_.empty();
        finished_.push_back(Finished{std::move(job.done), result});
        // DeliverFinished takes the whole list, so results that arrive before it runs ride on the
        // call already posted. If Flush delivered first, that call finds nothing.
        if (firstFinished) {
            // One call delivers everything finished by the time it runs.
            QMetaObject::invokeMethod(
                &home_, [this] { DeliverFinished(); }, Qt::QueuedConnection);
        }
        if (waiting_.empty()) {
            idle_.notify_all();
        }
    }
}

void FileWriter::DeliverFinished() {
    std::vector<Finished> finished;
    {
        const std::lock_guard lock(mutex_);
        // The `done` calls run outside the lock, so one of them may call Submit without
        // deadlocking on mutex_.
        finished.swap(finished_);
    }
    for (const Finished& one : finished) {
        if (one.done) {
            one.done(one.result);
        }
    }
}

}  // namespace qv
