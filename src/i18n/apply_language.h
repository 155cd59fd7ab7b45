#pragma once

#include <QString>

#include <vector>

#include "i18n/caption_targets.h"
#include "i18n/fixed_texts.h"
#include "i18n/languages.h"

namespace qv {

class MessageCatalogue;

// The language settings a catalogue is built from.
struct LanguageChoice {
    int languageIndex = kRussianLanguage;  // `LanguageIndex`
    QString languageFileName;              // `LanguageFileName`: empty, a bare name or a full path
    QString programFolder;                 // where a bare language file name lies
    QString builtInFolder = QString::fromLatin1(kBuiltInCatalogueFolder);
};

// Fills the catalogue and the fixed tables from the built-in catalogue of `languageIndex` (tools,
// benchmarks and tests that need the program's own words without a language choice). Returns false,
// changing nothing, when that catalogue cannot be read.
bool UseBuiltInLanguage(MessageCatalogue& catalogue, FixedTexts& fixedTexts, int languageIndex);

// Clears the catalogue-error flag and fills the catalogue: from the language file when one is named
// and acceptable, else from the built-in catalogue of the language index. A missing file is dropped
// silently; a rejected one is reported as a catalogue error for its first bad line and dropped.
// Returns `LanguageFileName` as it stands afterwards (empty once the file was dropped).
QString FillCatalogue(MessageCatalogue& catalogue, const LanguageChoice& choice);

struct AppliedLanguage {
    QString languageFileName;               // the setting afterwards, see FillCatalogue
    std::vector<ResolvedCaption> captions;  // widget captions to set, in order (fixed-table and
                                            // check-only targets excluded)
    bool complete = false;                  // every target got its text
};

// Fills the catalogue and applies it target by target: the fixed-table targets go into `fixedTexts`,
// the rest are returned for the window to set. Application stops at the first rejected target; what
// lies after it keeps its previous text.
AppliedLanguage ApplyLanguage(MessageCatalogue& catalogue, FixedTexts& fixedTexts,
                              const LanguageChoice& choice, const std::vector<CaptionTarget>& targets);

}  // namespace qv
