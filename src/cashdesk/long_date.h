#pragma once

#include <QString>

#include "model/types.h"

namespace qv {

class Terminal;

// The date as the cash desk's papers write it out: "05 марта 2024 года" — the day in two digits,
// the month in the genitive, the year, and the word for "year" when the language's word is short
// enough to stand there (at most 8 characters).
QString LongDateText(const Terminal& terminal, TDateTime when);

}  // namespace qv
