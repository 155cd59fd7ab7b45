#pragma once

#include <QString>

namespace qv {

// The text cut to at most `limit` UTF-16 units, never leaving half of a surrogate pair at the end.
QString CutToLimit(const QString& text, int limit);

// The text with control characters and line or paragraph separators replaced by blanks, for
// places that show exactly one line (a display row, a journal line).
QString SingleLineText(const QString& text);

}  // namespace qv
