#pragma once

#include <QByteArray>
#include <QString>

#include "dump_support.h"

namespace qv {

// Prints a table-state file ("Stol.qv9") as JSON: the version, the check counter, every table
// with a note or a check that holds anything (with its index), and the cash entries. Card codes
// are masked unless secrets are asked for.
int DumpTableStateFile(const QString& path, const QByteArray& content, const DumpOptions& options);

// Whether the content is a whole table-state file of this version.
bool IsTableStateContent(const QByteArray& content);

}  // namespace qv
