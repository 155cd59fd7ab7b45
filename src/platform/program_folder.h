#pragma once

#include <QString>

namespace qv {

// The folder every file of this terminal lives in: QUORVEL_HOME when it is set
// (one folder per terminal), otherwise the folder of the executable.
// Returned without a trailing separator.
QString ResolveProgramFolder();

}  // namespace qv
