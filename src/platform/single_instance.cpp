#include "platform/single_instance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace qv {

namespace {
// A fixed 23-character name of lower-case letters and digits.
constexpr char kLockName[] = "quorvel209instancelock1";
static_assert(sizeof(kLockName) - 1 == 23);
}  // namespace

SingleInstanceLock::SingleInstanceLock(const QString& programFolder)
    : path_(programFolder + QLatin1Char('/') + lockFileName()) {}

SingleInstanceLock::~SingleInstanceLock() {
    if (fd_ >= 0) {
        // Closing the descriptor releases the lock; the file stays so that a second copy
        // starting at this moment never races on its creation.
        ::close(fd_);
    }
}

QString SingleInstanceLock::lockFileName() { return QString::fromLatin1(kLockName) + QStringLiteral(".lock"); }

bool SingleInstanceLock::tryAcquire() {
    if (held()) {
        return true;
    }
    if (fd_ < 0) {
        const QByteArray native = path_.toLocal8Bit();
        fd_ = ::open(native.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (fd_ < 0) {
            error_ = QStringLiteral("%1: %2").arg(path_, QString::fromLocal8Bit(std::strerror(errno)));
            return false;
        }
    }
    if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) {
        held_ = true;
        return true;
    }
    if (errno != EWOULDBLOCK) {
        error_ = QStringLiteral("%1: %2").arg(path_, QString::fromLocal8Bit(std::strerror(errno)));
    }
    return false;
}

QString AlreadyRunningText() {
    const QString frame(15, QLatin1Char(' '));
    return frame + QStringLiteral("Программа уже запущена") + frame + QLatin1Char('\n');
}

}  // namespace qv
