#pragma once

#include <QString>
#include <memory>

class QTranslator;

namespace qv {

// The language Qt's own texts (the standard buttons of message boxes and dialogs) are shown in: the
// language of the catalogue in use. A built-in language without a catalogue of its own shows the
// Russian one; a language file of the person's own stands for the chosen language itself.
QString QtTranslationLanguage(int languageIndex, bool ownLanguageFile);

// Qt's own translation of its texts (qtbase_<language>.qm from Qt's translations folder), installed
// in the application while this object lives; a language Qt has no translation for leaves them in
// English.
class QtOwnTranslation {
  public:
    QtOwnTranslation();
    ~QtOwnTranslation();
    QtOwnTranslation(const QtOwnTranslation&) = delete;
    QtOwnTranslation& operator=(const QtOwnTranslation&) = delete;

    // Puts the translation of `language` (ISO 639-1) in place of the one installed before. Returns
    // whether Qt has a translation for it.
    bool Use(const QString& language);
    const QString& language() const { return language_; }

  private:
    std::unique_ptr<QTranslator> translator_;
    QString language_;
};

}  // namespace qv
