#include "files/atomic_file.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace qv {

namespace {

constexpr int kCreateAttempts = 16;

QString SystemError(const QString& action, const QString& path, int error) {
    return QStringLiteral("%1 %2: %3").arg(action, path, QString::fromLocal8Bit(std::strerror(error)));
}

bool StepAllowed(const AtomicWriteOptions& options, AtomicWriteStep step) {
    return !options.beforeStep || options.beforeStep(step);
}

QString InterruptedText(const QString& action, const QString& path) {
    return QStringLiteral("%1 %2: interrupted").arg(action, path);
}

// Closes the descriptor and removes the temporary file unless it was put in place.
class TemporaryFile {
  public:
    TemporaryFile() = default;
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    ~TemporaryFile() {
        Close();
        if (!path_.isEmpty() && !kept_) {
            ::unlink(QFile::encodeName(path_).constData());
        }
    }

    // Creates a new file with a name nobody uses yet; false with errno set on failure.
    bool Create(const QString& prefix, mode_t mode) {
        for (int attempt = 0; attempt < kCreateAttempts; ++attempt) {
            const QString candidate = prefix + QString::number(QRandomGenerator::global()->generate64(), 36);
            const int fd = ::open(QFile::encodeName(candidate).constData(),
                                  O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
            if (fd >= 0) {
                fd_ = fd;
                path_ = candidate;
                return true;
            }
            if (errno != EEXIST) {
                return false;
            }
        }
        errno = EEXIST;
        return false;
    }

    bool WriteAll(QByteArrayView data) {
        const char* next = data.data();
        qsizetype left = data.size();
        while (left > 0) {
            const ssize_t written = ::write(fd_, next, static_cast<size_t>(left));
            if (written < 0) {
                if (errno == EINTR) {
                    continue;
                }
                return false;
            }
            next += written;
            left -= written;
        }
        return true;
    }

    // Opens the file again after another writer filled it through its name.
    bool Reopen() {
        fd_ = ::open(QFile::encodeName(path_).constData(), O_RDONLY | O_CLOEXEC);
        return fd_ >= 0;
    }

    bool Sync() { return ::fsync(fd_) == 0; }

    bool Close() {
        if (fd_ < 0) {
            return true;
        }
        const int result = ::close(fd_);
        fd_ = -1;
        return result == 0;
    }

    int fd() const { return fd_; }
    const QString& path() const { return path_; }
    void Keep() { kept_ = true; }

  private:
    int fd_ = -1;
    QString path_;
    bool kept_ = false;
};

// Flushes the folder's entry list, so that a rename in it is on the disk.
bool SyncFolder(const QString& folder) {
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    const bool synced = ::fsync(fd) == 0;
    const int error = errno;
    ::close(fd);
    errno = error;
    return synced;
}

// Creates the temporary file beside `path` with the permissions the options ask for; an error text
// when it cannot.
QString CreateTemporary(TemporaryFile& temporary, const QString& path, const AtomicWriteOptions& options) {
    if (!StepAllowed(options, AtomicWriteStep::CreateTemporary)) {
        return InterruptedText(QStringLiteral("cannot create a temporary file for"), path);
    }
    const mode_t mode = options.ownerOnly ? 0600 : 0666;
    if (!temporary.Create(AtomicTemporaryPrefix(path), mode)) {
        return SystemError(QStringLiteral("cannot create a temporary file for"), path, errno);
    }
    // The umask can only take permissions away; an existing umask of 0 must not widen 0600.
    if (options.ownerOnly && ::fchmod(temporary.fd(), 0600) != 0) {
        return SystemError(QStringLiteral("cannot restrict the permissions of"), temporary.path(), errno);
    }
    return {};
}

// Flushes the filled temporary file (open in `temporary`) and puts it in the place of `path`.
AtomicWriteResult PutInPlace(TemporaryFile& temporary, const QString& path,
                             const AtomicWriteOptions& options) {
    const QString folder = QFileInfo(path).absolutePath();
    if (!StepAllowed(options, AtomicWriteStep::Sync)) {
        return {InterruptedText(QStringLiteral("cannot flush"), temporary.path())};
    }
    if (!temporary.Sync()) {
        return {SystemError(QStringLiteral("cannot flush"), temporary.path(), errno)};
    }
    if (!temporary.Close()) {
        return {SystemError(QStringLiteral("cannot close"), temporary.path(), errno)};
    }

    if (!StepAllowed(options, AtomicWriteStep::Rename)) {
        return {InterruptedText(QStringLiteral("cannot replace"), path)};
    }
    if (std::rename(QFile::encodeName(temporary.path()).constData(), QFile::encodeName(path).constData()) !=
        0) {
        return {SystemError(QStringLiteral("cannot replace"), path, errno)};
    }
    temporary.Keep();

    // The new content is in place from here on, so a failure to flush the folder is not reported
    // as a failed write: it only means the rename may not survive a power cut.
    if (!StepAllowed(options, AtomicWriteStep::SyncFolder) || !SyncFolder(folder)) {
        qWarning().noquote() << "cannot flush the folder" << folder << "after replacing" << path;
    }
    return {};
}

}  // namespace

QString AtomicTemporaryPrefix(const QString& path) {
    return path + QStringLiteral(".tmp-");
}

int RemoveLeftoverTemporaries(const QString& folder) {
    int removed = 0;
    const QDir dir(folder);
    const QStringList leftovers =
        dir.entryList({QStringLiteral("*.tmp-*")}, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QString& name : leftovers) {
        if (QFile::remove(dir.filePath(name))) {
            ++removed;
        }
    }
    return removed;
}

AtomicWriteResult WriteFileAtomically(const QString& path, QByteArrayView data,
                                      const AtomicWriteOptions& options) {
    TemporaryFile temporary;
    if (const QString error = CreateTemporary(temporary, path, options); !error.isEmpty()) {
        return {error};
    }

    if (!StepAllowed(options, AtomicWriteStep::Write)) {
        // Half the content, as a write cut short by the system would leave it.
        temporary.WriteAll(data.first(data.size() / 2));
        return {InterruptedText(QStringLiteral("cannot write"), temporary.path())};
    }
    if (!temporary.WriteAll(data)) {
        return {SystemError(QStringLiteral("cannot write"), temporary.path(), errno)};
    }

    return PutInPlace(temporary, path, options);
}

AtomicWriteResult WriteFileAtomicallyThrough(const QString& path,
                                             const std::function<QString(const QString&)>& write,
                                             const AtomicWriteOptions& options) {
    TemporaryFile temporary;
    if (const QString error = CreateTemporary(temporary, path, options); !error.isEmpty()) {
        return {error};
    }
    // The writer reaches the file through its name; the descriptor is opened again for the flush.
    temporary.Close();
    if (!StepAllowed(options, AtomicWriteStep::Write)) {
        return {InterruptedText(QStringLiteral("cannot write"), temporary.path())};
    }
    if (const QString error = write(temporary.path()); !error.isEmpty()) {
        return {error};
    }
    if (!temporary.Reopen()) {
        return {SystemError(QStringLiteral("cannot open"), temporary.path(), errno)};
    }
    return PutInPlace(temporary, path, options);
}

}  // namespace qv
