#pragma once

// Keeping a file that cannot be used out of the way instead of writing over it, so that nothing a
// person had is lost and the file can still be looked at: "<name>.damaged-<yyyyMMdd-HHmmss>", with
// "-1", "-2", ... added when that name is taken.

#include <QByteArrayView>
#include <QString>

#include "model/types.h"

namespace qv {

// A name beside `path` for a damaged copy taken at `now`, not used by any file yet.
QString DamagedCopyPath(const QString& path, TDateTime now);

// Renames the file at `path` to its damaged-copy name. Returns the new path, or an empty text
// when it could not be moved (the file then stays where it is).
QString SetFileAside(const QString& path, TDateTime now);

// Writes `bytes` into a new damaged-copy file beside `path` (the file itself is not touched).
// Returns the copy's path, or an empty text when it could not be written.
QString WriteDamagedCopy(const QString& path, TDateTime now, QByteArrayView bytes);

}  // namespace qv
