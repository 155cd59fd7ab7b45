#pragma once

#include <gtest/gtest.h>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include "checks/devices/device_clock.h"
#include "checks/devices/device_properties.h"
#include "support/files.h"

namespace qv::test {

inline QDateTime FixedTime() {
    return QDateTime(QDate(2024, 5, 12), QTime(14, 3, 22));
}

inline DeviceClock FixedClock() {
    return [] { return FixedTime(); };
}

// The journal's lines with runs of blanks collapsed, so that tests read "ИТОГ 317.47" whatever
// the column layout.
inline QStringList SimplifiedLines(const QString& text) {
    QStringList lines;
    for (const QString& line : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        lines.append(line.simplified());
    }
    return lines;
}

// Expects each of `expected` among `lines`, in this order (other lines may come in between).
inline void ExpectInOrder(const QStringList& lines, const QStringList& expected) {
    qsizetype from = 0;
    for (const QString& line : expected) {
        const qsizetype at = lines.indexOf(line, from);
        EXPECT_GE(at, 0) << "missing, or out of order: " << line.toStdString() << "\nin:\n"
                         << lines.join(QLatin1Char('\n')).toStdString();
        if (at < 0) {
            return;
        }
        from = at + 1;
    }
}

// Makes a path unwritable as a file even for the superuser: a folder stands in its place.
inline void BlockFile(const QString& path) {
    QFile::remove(path);
    ASSERT_TRUE(QDir().mkpath(path));
}

inline void UnblockFile(const QString& path) {
    ASSERT_TRUE(QDir(path).removeRecursively());
}

// Emulator settings for tests: the default passwords, a properties file in `folder`, and an
// opener that only records what it was asked to open.
inline EmulatorSettings TestSettings(const QString& folder, QStringList* opened = nullptr,
                                     CardTerminalDecision decision = CardTerminalDecision::ApproveAll) {
    EmulatorSettings settings;
    settings.properties.cardDecision = decision;
    settings.propertiesPath = DevicePropertiesPath(folder);
    settings.openFile = [opened](const QString& path) {
        if (opened != nullptr) {
            opened->append(path);
        }
        return true;
    };
    return settings;
}

}  // namespace qv::test
