#pragma once

// Reading and writing whole files in tests, and listing what a folder holds.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>

namespace qv::test {

// The file's bytes; nothing when it cannot be read.
inline QByteArray ReadFileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The file's text read as UTF-8; nothing when it cannot be read.
inline QString ReadFileText(const QString& path) {
    return QString::fromUtf8(ReadFileBytes(path));
}

// Replaces the file's content with `bytes`; the test fails when it cannot.
inline void WriteFileBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        << path.toStdString() << ": " << file.errorString().toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size()) << path.toStdString();
}

// The names of the entries of `folder`, hidden ones too, sorted by name whatever the case: files alone unless
// `kinds` says otherwise.
inline QStringList EntriesIn(const QString& folder, QDir::Filters kinds = QDir::Files) {
    return QDir(folder).entryList(kinds | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name | QDir::IgnoreCase);
}

}  // namespace qv::test
