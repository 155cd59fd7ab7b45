#pragma once

#include <QIcon>

namespace qv {

// The flag the language selector shows beside a built-in language, drawn by the program (a plain
// flag of the country where the language is at home, simplified to what reads at the size of a
// list entry). A null icon for an index without a built-in language.
QIcon LanguageFlag(int languageIndex);

}  // namespace qv
