#pragma once

#include <QString>

namespace qv {

// A text typed by a person, cleaned before it is stored or reaches a statement: the blanks and
// control characters at either end are cut, the control characters inside become blanks,
// apostrophes are dropped and, in database mode, exclamation marks too.
QString CleanInputText(const QString& typed, bool databaseMode);

}  // namespace qv
