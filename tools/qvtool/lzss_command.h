#pragma once

#include <QStringList>

namespace qv {

inline constexpr const char* kLzssCommandUsage = "pack [--level N] IN OUT | unpack IN OUT";

// qvtool lzss: packs a file with the data-file codec (level 4 unless --level says otherwise) or
// unpacks one. The output file appears only when the whole result is ready: it is written to a
// temporary file beside it and renamed into place. Exit status: 0 done, 1 wrong arguments or a
// file that cannot be read or written, 2 a damaged stream (unpack), 3 the codec refuses the data
// (pack).
int RunLzssCommand(const QStringList& arguments);

}  // namespace qv
