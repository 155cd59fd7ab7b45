// The writer thread: snapshots replaced while they wait, one write at a time, Flush, results back
// on the thread that handed the writes over, and every write atomic.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "files/lzss.h"
#include "storage/file_writer.h"

namespace qv {
namespace {

// Holds the writer's thread at a step of a write until the test lets it go.
class Gate {
  public:
    // On the writer's thread.
    void Pass() {
        // Neither flag is ever reset, so one Gate serves a single stop. If Open runs first, Pass
        // goes straight through.
        std::unique_lock lock(mutex_);
        arrived_ = true;
        changed_.notify_all();
        // The predicate form handles spurious wakeups. It also covers an Open that came before
        // this wait.
        changed_.wait(lock, [this] { return open_; });
    }
    void AwaitArrival() {
        std::unique_lock lock(mutex_);
        // This blocks the test's thread until the writer's thread is parked inside Pass.
        changed_.wait(lock, [this] { return arrived_; });
    }
    void Open() {
        // The flag is set under the lock, so a waiter cannot check it and miss the notify.
        const std::lock_guard lock(mutex_);
        open_ = true;
        changed_.notify_all();
    }

  private:
    std::mutex mutex_;
    std::condition_variable changed_;
    bool arrived_ = false;
    bool open_ = false;
};

// An image the codec packs: `n` tells images apart.
QByteArray Image(int n) {
    QByteArray image;
    // There are 400 short segments that repeat with only 30 table numbers, which gives the codec
    // input it can pack. The number n makes the images of different snapshots compare unequal.
    for (int i = 0; i < 400; ++i) {
        image += "table " + QByteArray::number(i % 30) + " check " + QByteArray::number(n) + ";";
    }
    return image;
}

class FileWriterTest : public ::testing::Test {
  protected:
    QString PathOf(const char* name) const { return dir_.filePath(QString::fromLatin1(name)); }

    // A missing or unreadable file gives an empty array, so a comparison fails instead of reading
    // a bad file.
    static QByteArray Unpacked(const QString& path) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            return {};
        }
        // Only the data part of LzssDecompress's result is used.
        return LzssDecompress(file.readAll()).data;
    }

    static FileWriteRequest Request(const QString& path, const QByteArray& image) {
        FileWriteRequest request;
        request.path = path;
        request.image = image;
        return request;
    }

    QStringList FilesInFolder() const {
        // Hidden files are listed too, so a leftover temporary file shows up even if it is hidden.
        return QDir(dir_.path()).entryList(QDir::Files | QDir::NoDotAndDotDot | QDir::Hidden);
    }

    // Each test gets its own empty folder, removed when the fixture is destroyed.
    QTemporaryDir dir_;
};

TEST_F(FileWriterTest, LaterSnapshotReplacesTheOneStillWaiting) {
    const QString path = PathOf("Stol.qv9");
    const QString other = PathOf("other.qv9");
    // The Gate is shared with the writer's thread through a shared_ptr, so both the step callback
    // and the scope guard keep it alive.
    auto gate = std::make_shared<Gate>();
    std::vector<int> done;

    FileWriter writer;
    // The guard is declared after the writer, so it is destroyed first. If the test leaves early,
    // the writer's thread is released before the writer's destructor waits for its work.
    const auto openOnExit = qScopeGuard([gate] { gate->Open(); });
    FileWriteRequest first = Request(path, Image(1));
    first.options.write.beforeStep = [gate](AtomicWriteStep step) {
        // The first write stops as it starts its temporary file. Returning true lets each step go
        // ahead.
        if (step == AtomicWriteStep::CreateTemporary) {
            gate->Pass();
        }
        return true;
    };
    writer.Submit(std::move(first), [&done](const PackedFileResult&) { done.push_back(1); });
    gate->AwaitArrival();  // the first snapshot is being written; what follows waits

    // Snapshot 2 is still waiting when snapshot 3 arrives for the same path, so 3 replaces it and
    // 2's callback never runs. Snapshot 9 goes to another path and is not replaced. Results arrive
    // on this thread, so `done` needs no lock.
    writer.Submit(Request(path, Image(2)), [&done](const PackedFileResult&) { done.push_back(2); });
    writer.Submit(Request(other, Image(9)), [&done](const PackedFileResult&) { done.push_back(9); });
    writer.Submit(Request(path, Image(3)), [&done](const PackedFileResult&) { done.push_back(3); });
    gate->Open();
    writer.Flush();

    EXPECT_EQ(Unpacked(path), Image(3));
    EXPECT_EQ(Unpacked(other), Image(9));
    EXPECT_EQ(writer.writesCarriedOut(), 3) << "snapshot 2 was never written";
    EXPECT_EQ(writer.snapshotsReplaced(), 1);
    // The replacing snapshot keeps the place of the one it replaced.
    EXPECT_EQ(done, (std::vector<int>{1, 3, 9}));
}

// A write counts as active from CreateTemporary to SyncFolder, and the 5 ms sleep widens that
// window so an overlap would be seen. The Flush after each round leaves nothing waiting, so the
// same paths in later rounds replace nothing.
TEST_F(FileWriterTest, WritesOneFileAtATimeInTheOrderHandedOver) {
    std::atomic<int> active{0};
    std::atomic<int> mostActive{0};
    std::mutex orderMutex;
    QStringList order;
    const auto watch = [&](const QString& name) {
        return [&, name](AtomicWriteStep step) {
            if (step == AtomicWriteStep::CreateTemporary) {
                const int now = ++active;
                mostActive = std::max(mostActive.load(), now);
                const std::lock_guard lock(orderMutex);
                order << name;
            }
            if (step == AtomicWriteStep::SyncFolder) {
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
                --active;
            }
            return true;
        };
    };
    const QStringList names = {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"),
                               QStringLiteral("d")};
    FileWriter writer;
    for (int round = 0; round < 3; ++round) {
        for (const QString& name : names) {
            FileWriteRequest request = Request(dir_.filePath(name), Image(round));
            request.options.write.beforeStep = watch(name);
            writer.Submit(std::move(request));
        }
        writer.Flush();
    }
    EXPECT_EQ(mostActive.load(), 1);
    // The start order must repeat a, b, c, d three times, which is exactly the order of
    // submission.
    EXPECT_EQ(order, names + names + names);
}

TEST_F(FileWriterTest, FlushWaitsForEveryWriteAndDeliversTheResultsHere) {
    QThread* const here = QThread::currentThread();
    std::atomic<bool> packedElsewhere{true};
    int delivered = 0;
    bool allHere = true;
    FileWriter writer;
    for (int n = 0; n < 5; ++n) {
        FileWriteRequest request = Request(PathOf("file") + QString::number(n), Image(n));
        // packedElsewhere stays true only if each step callback ran off the test's thread.
        request.options.write.beforeStep = [&packedElsewhere, here](AtomicWriteStep) {
            packedElsewhere = packedElsewhere && QThread::currentThread() != here;
            std::this_thread::sleep_for(std::chrono::milliseconds(3));
            return true;
        };
        // Each result callback records whether it ran on the thread that submitted the write.
        writer.Submit(std::move(request), [&, here](const PackedFileResult& result) {
            EXPECT_EQ(result.outcome, PackedFileOutcome::Written) << result.error.toStdString();
            allHere = allHere && QThread::currentThread() == here;
            ++delivered;
        });
    }
    // Flush returns only after all five writes are done and their callbacks have run here.
    writer.Flush();
    EXPECT_EQ(delivered, 5);
    EXPECT_TRUE(allHere);
    EXPECT_TRUE(packedElsewhere.load()) << "the write ran on the writer's thread";
    for (int n = 0; n < 5; ++n) {
        EXPECT_EQ(Unpacked(PathOf("file") + QString::number(n)), Image(n)) << n;
    }
}

TEST_F(FileWriterTest, ResultsArriveThroughTheEventLoopWithoutFlush) {
    std::optional<PackedFileResult> result;
    FileWriter writer;
    writer.Submit(Request(PathOf("Stol.qv9"), Image(4)),
                  [&result](const PackedFileResult& r) { result = r; });
    // With no Flush, the result comes only through the event loop. qWaitFor runs that loop for up
    // to 10000 ms.
    ASSERT_TRUE(QTest::qWaitFor([&result] { return result.has_value(); }, 10000));
    EXPECT_EQ(result->outcome, PackedFileOutcome::Written);
}

// A first write creates the old file. Each of the four steps is then made to fail in turn by
// returning false from beforeStep. The result must be WriteFailed with an error text, the old
// image must still unpack, and only Stol.qv9 may remain.
TEST_F(FileWriterTest, InterruptedWriteReportsTheFailureAndLeavesTheOldFileWhole) {
    const QString path = PathOf("Stol.qv9");
    FileWriter writer;
    writer.Submit(Request(path, Image(1)));
    writer.Flush();
    const QByteArray oldContent = [&path] {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    ASSERT_FALSE(oldContent.isEmpty());

    for (const AtomicWriteStep step : {AtomicWriteStep::CreateTemporary, AtomicWriteStep::Write,
                                       AtomicWriteStep::Sync, AtomicWriteStep::Rename}) {
        // The trace labels each failure with the number of the step.
        SCOPED_TRACE(static_cast<int>(step));
        FileWriteRequest request = Request(path, Image(2));
        request.options.write.beforeStep = [step](AtomicWriteStep now) { return now != step; };
        std::optional<PackedFileResult> result;
        writer.Submit(std::move(request), [&result](const PackedFileResult& r) { result = r; });
        writer.Flush();
        ASSERT_TRUE(result.has_value());
        EXPECT_EQ(result->outcome, PackedFileOutcome::WriteFailed);
        EXPECT_FALSE(result->error.isEmpty());
        EXPECT_EQ(Unpacked(path), Image(1));
        EXPECT_EQ(FilesInFolder(), QStringList{QStringLiteral("Stol.qv9")}) << "no temporary file is left";
    }
}

TEST_F(FileWriterTest, RefusedOrUnchangedImagesLeaveTheFileAlone) {
    const QString path = PathOf("Stol.qv9");
    FileWriter writer;
    std::vector<PackedFileOutcome> outcomes;
    const auto record = [&outcomes](const PackedFileResult& r) { outcomes.push_back(r.outcome); };

    // A 20-byte image is refused, and no file is created for it.
    writer.Submit(Request(path, QByteArray(20, 'x')), record);  // too short for the codec
    writer.Flush();
    EXPECT_FALSE(QFile::exists(path));

    FileWriteRequest first = Request(path, Image(5));
    first.options.skipWhenUnchanged = true;
    // `first` is passed by copy, so it can be changed and submitted again.
    writer.Submit(first, record);
    writer.Flush();
    bool touched = false;
    first.options.write.beforeStep = [&touched](AtomicWriteStep) {
        touched = true;
        return true;
    };
    // The same image is submitted again with skipWhenUnchanged. It must come back Unchanged
    // without any atomic write step starting, which is what `touched` records.
    writer.Submit(first, record);
    writer.Flush();
    EXPECT_FALSE(touched) << "the file already held the image";
    EXPECT_EQ(outcomes,
              (std::vector<PackedFileOutcome>{PackedFileOutcome::Refused, PackedFileOutcome::Written,
                                              PackedFileOutcome::Unchanged}));
}

TEST_F(FileWriterTest, DestroyingTheWriterFinishesWhatWasHandedOver) {
    const QString path = PathOf("Stol.qv9");
    bool delivered = false;
    {
        // No Flush is called. Leaving the scope destroys the writer while the slowed write is
        // still pending, and the destructor must finish that write and run its callback before it
        // returns.
        FileWriter writer;
        FileWriteRequest request = Request(path, Image(6));
        request.options.write.beforeStep = [](AtomicWriteStep) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            return true;
        };
        writer.Submit(std::move(request), [&delivered](const PackedFileResult&) { delivered = true; });
    }
    EXPECT_TRUE(delivered);
    EXPECT_EQ(Unpacked(path), Image(6));
}

}  // namespace
}  // namespace qv
