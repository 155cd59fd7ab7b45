#pragma once

// What the readers of qvtool dump share: the options, the exit statuses and the output.

#include <QByteArray>
#include <QJsonDocument>
#include <QString>

namespace qv {

struct DumpOptions {
    bool showSecrets = false;  // passwords and card codes in clear
};

inline constexpr int kDumpExitUsage = 1;
inline constexpr int kDumpExitDamaged = 2;
inline constexpr int kDumpExitOtherVersion = 3;

// What stands in a dump for a password or card code that is set.
inline constexpr char kMaskedSecret[] = "***";

// A reader of one kind of file: prints it and returns the exit status.
using DumpReader = int (*)(const QString& path, const QByteArray& content, const DumpOptions& options);

// Writes the document to standard output, indented.
void PrintJson(const QJsonDocument& document);

// Writes "qvtool dump: <text>" and a line break to standard error.
void PrintDumpProblem(const QString& text);

}  // namespace qv
