/*
 * Chooses a free "damaged" name beside a file and either renames the file to it or writes bytes
 * into it, logging a warning either way. Both callers return an empty text when the file system
 * refuses, and the caller must then keep the original where it is.
 */
#include "files/damaged_copy.h"

#include <QDateTime>
#include <QDebug>
#include <QFile>
#include <QFileInfo>

#include "files/atomic_file.h"
#include "model/date_time.h"

namespace qv {

QString DamagedCopyPath(const QString& path, TDateTime now) {
    QDateTime stamp = ToQDateTime(now);
    // A time that does not convert falls back to the current clock, so a name is always found.
    if (!stamp.isValid()) {
        stamp = QDateTime::currentDateTime();
    }
    const QString base =
        path + QStringLiteral(".damaged-") + stamp.toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString candidate = base;
    // Counts up from 1 until a name is free, so an existing copy taken in the same second is never
    // overwritten.
    for (int n = 1; QFileInfo::exists(candidate); ++n) {
        candidate = base + QLatin1Char('-') + QString::number(n);
    }
    return candidate;
}

QString SetFileAside(const QString& path, TDateTime now) {
    const QString target = DamagedCopyPath(path, now);
    // A failed rename leaves the file where it was; the empty result tells callers not to write
    // over it.
    if (!QFile::rename(path, target)) {
        qWarning().noquote() << "cannot set" << path << "aside as" << target;
        return {};
    }
    qWarning().noquote() << path << "was set aside as" << target;
    return target;
}

QString WriteDamagedCopy(const QString& path, TDateTime now, QByteArrayView bytes) {
    const QString target = DamagedCopyPath(path, now);
    // The copy is written atomically, so a failed write leaves no partial copy under the returned
    // name.
    const AtomicWriteResult written = WriteFileAtomically(target, bytes);
    if (!written.ok()) {
        qWarning().noquote() << "cannot keep the unreadable part of" << path << "as" << target << ":"
                             << written.error;
        return {};
    }
    qWarning().noquote() << "the unreadable part of" << path << "was kept as" << target;
    return target;
}

}  // namespace qv
