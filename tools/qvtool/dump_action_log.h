#pragma once

#include <QByteArray>
#include <QString>

#include "dump_support.h"

namespace qv {

// Prints an action log ("log.qv9") as JSON: each record with its time (as stored and as local
// date and time), code, the catalogue line naming the code and its text, then what could not be
// read. A card code logged with its use is masked unless secrets are asked for. A last record cut
// short is noted and the exit status is 0; damage before the end gives status 2 after the records
// that could be read.
int DumpActionLogFile(const QString& path, const QByteArray& content, const DumpOptions& options);

// Whether the content reads as an action log: at least one record and nothing damaged.
bool IsActionLogContent(const QByteArray& content);

}  // namespace qv
