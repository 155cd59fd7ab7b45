/*
 * Builds the message catalogue for a language choice and spreads it over the program's texts.
 * FillCatalogue clears the catalogue and its error flag, then tries the named language file; if
 * that fails it uses the built-in catalogue of the language index, or the Russian one when that
 * cannot be read. ApplyLanguage then resolves the caption targets against the filled catalogue. It
 * sends fixed-table texts into FixedTexts and returns the other widget captions, leaving out
 * check-only ones. UseBuiltInLanguage skips the targets and refills everything from one built-in
 * catalogue.
 */
#include "i18n/apply_language.h"

#include <QDebug>
#include <QDir>

#include "i18n/language_file.h"
#include "i18n/message_catalogue.h"

namespace qv {
namespace {

// False when the language file is missing or rejected, and the built-in catalogue has to be used.
bool FillFromLanguageFile(MessageCatalogue& catalogue, const LanguageChoice& choice) {
    LanguageFileRead read = ReadLanguageFile(LanguageFilePath(choice.languageFileName, choice.programFolder));
    switch (read.status) {
        case LanguageFileRead::Status::Missing:
            return false;
        case LanguageFileRead::Status::Rejected:
            // Only a rejected file is reported; a missing one falls back without a word.
            catalogue.ReportCatalogueError(read.rejectedLine);
            return false;
        case LanguageFileRead::Status::Loaded:
            catalogue.SetLines(std::move(read.lines));
            return true;
    }
    // Reached only for a status outside the three cases, which is treated as unusable.
    return false;
}

void FillFromBuiltIn(MessageCatalogue& catalogue, const LanguageChoice& choice) {
    const QDir folder(choice.builtInFolder);
    std::optional<QStringList> lines =
        ReadBuiltInCatalogue(folder.filePath(BuiltInCatalogueFile(choice.languageIndex)));
    // The chosen language is tried first, then Russian. If neither reads, the catalogue stays as
    // cleared by FillCatalogue.
    if (!lines) {
        qWarning() << "built-in catalogue of language" << choice.languageIndex << "unreadable; using Russian";
        lines = ReadBuiltInCatalogue(folder.filePath(BuiltInCatalogueFile(kRussianLanguage)));
    }
    if (!lines) {
        qWarning() << "built-in Russian catalogue unreadable in" << choice.builtInFolder;
        return;
    }
    // A wrong line count is only warned about; the lines are still taken as they are.
    if (lines->size() != kCatalogueLines) {
        qWarning() << "built-in catalogue of language" << choice.languageIndex << "has" << lines->size()
                   << "lines instead of" << kCatalogueLines;
    }
    catalogue.SetLines(std::move(*lines));
}

}  // namespace

QString FillCatalogue(MessageCatalogue& catalogue, const LanguageChoice& choice) {
    catalogue.ClearCatalogueError();
    catalogue.Clear();
    // An empty name skips the file. When the file fails, the returned name is empty, so the
    // setting is dropped.
    if (!choice.languageFileName.isEmpty() && FillFromLanguageFile(catalogue, choice)) {
        return choice.languageFileName;
    }
    FillFromBuiltIn(catalogue, choice);
    return {};
}

AppliedLanguage ApplyLanguage(MessageCatalogue& catalogue, FixedTexts& fixedTexts,
                              const LanguageChoice& choice, const std::vector<CaptionTarget>& targets) {
    AppliedLanguage applied;
    applied.languageFileName = FillCatalogue(catalogue, choice);
    const std::vector<ResolvedCaption> resolved = ResolveCaptions(catalogue, targets);
    // ResolveCaptions stops at the first target it cannot give. For example, 40 targets resolving
    // 17 gives complete false, and the last 23 keep their previous texts.
    applied.complete = resolved.size() == targets.size();
    for (const ResolvedCaption& caption : resolved) {
        if (caption.property == CaptionProperty::Fixed) {
            fixedTexts.Take(caption.line, caption.text);
        } else if (caption.property != CaptionProperty::CheckOnly) {
            applied.captions.push_back(caption);
        }
    }
    return applied;
}

bool UseBuiltInLanguage(MessageCatalogue& catalogue, FixedTexts& fixedTexts, int languageIndex) {
    const std::optional<QStringList> lines = ReadBuiltInCatalogue(
        QDir(QString::fromLatin1(kBuiltInCatalogueFolder)).filePath(BuiltInCatalogueFile(languageIndex)));
    if (!lines) {
        return false;
    }
    // Unlike FillCatalogue, this neither clears the catalogue nor its error flag, and it changes
    // nothing when the read fails.
    catalogue.SetLines(*lines);
    // The fixed tables are rebuilt whole, without the length limits that caption targets apply.
    fixedTexts = FixedTexts::FromCatalogue(catalogue);
    return true;
}

}  // namespace qv
