/*
 * Maps a language index to the ISO code used for Qt's own texts and keeps at most one qtbase
 * translator, replacing it when a different language is asked for.
 */
#include "i18n/qt_translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include "i18n/languages.h"

namespace qv {

QString QtTranslationLanguage(int languageIndex, bool ownLanguageFile) {
    const BuiltInLanguage* language = FindBuiltInLanguage(languageIndex);
    // Index 7 gives "ru" without a language file of the person's own and "hy" with one; 12..15
    // always give "ru".
    if (language == nullptr || (!ownLanguageFile && *language->catalogueFile == '\0')) {
        language = FindBuiltInLanguage(kRussianLanguage);
    }
    return QString::fromLatin1(language->code);
}

QtOwnTranslation::QtOwnTranslation() = default;

QtOwnTranslation::~QtOwnTranslation() = default;  // the translator leaves the application as it goes

bool QtOwnTranslation::Use(const QString& language) {
    // The same language already loaded returns at once, without loading it again.
    if (translator_ != nullptr && language == language_) {
        return true;
    }
    // The old translator goes before the new one loads, so a failed load leaves none, with
    // language_ empty, and a later call tries again.
    translator_.reset();
    language_.clear();
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QStringLiteral("qtbase_") + language,
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        // English is Qt's own language; any other missing translation is worth a line in the log.
        if (language != QLatin1String("en")) {
            qWarning("No Qt translation for the language %s", qPrintable(language));
        }
        return false;
    }
    if (QCoreApplication::instance() != nullptr) {
        QCoreApplication::installTranslator(translator.get());
    }
    translator_ = std::move(translator);
    language_ = language;
    return true;
}

}  // namespace qv
