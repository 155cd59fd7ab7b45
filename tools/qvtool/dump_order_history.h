#pragma once

#include <QByteArray>
#include <QString>

#include "dump_support.h"

namespace qv {

// Prints an order history file ("Istr.qv9") as JSON: the version and the five lists as stored
// (history entries with their lines, removed dishes, closed cash days, time sheet, returns). Card
// codes are masked unless secrets are asked for.
int DumpOrderHistoryFile(const QString& path, const QByteArray& content, const DumpOptions& options);

// Whether the content is a whole order history file of this version.
bool IsOrderHistoryContent(const QByteArray& content);

}  // namespace qv
