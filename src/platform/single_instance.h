#pragma once

#include <QString>

namespace qv {

// Keeps a second copy of the program from running on the same program folder.
// The lock is an advisory lock on a file in the program folder, held for the life of the
// object; the operating system drops it when the process ends, however it ends, so a crash
// never leaves a stale lock behind. Terminals in different folders run side by side.
class SingleInstanceLock {
public:
    explicit SingleInstanceLock(const QString& programFolder);
    ~SingleInstanceLock();
    SingleInstanceLock(const SingleInstanceLock&) = delete;
    SingleInstanceLock& operator=(const SingleInstanceLock&) = delete;

    // True when this process now holds the lock; false when another copy holds it
    // (or the lock file cannot be opened, see error()).
    bool tryAcquire();
    bool held() const { return fd_ >= 0 && held_; }
    // Why the lock file could not be opened; empty when another copy simply holds the lock.
    QString error() const { return error_; }

    static QString lockFileName();

private:
    QString path_;
    QString error_;
    int fd_ = -1;
    bool held_ = false;
};

// The text shown when another copy already runs in this folder.
QString AlreadyRunningText();

}  // namespace qv
