#pragma once

// Gives a test terminal the built-in Russian catalogue and its fixed tables, as a terminal has them
// after start-up with the default language.

#include <gtest/gtest.h>

#include <QDir>
#include <QStringList>
#include <optional>

#include "i18n/fixed_texts.h"
#include "i18n/languages.h"
#include "model/terminal.h"

namespace qv::test {

inline ::testing::AssertionResult UseRussianTexts(Terminal& terminal) {
    const std::optional<QStringList> lines = ReadBuiltInCatalogue(
        QDir(QString::fromLatin1(kBuiltInCatalogueFolder)).filePath(BuiltInCatalogueFile(kRussianLanguage)));
    if (!lines) {
        return ::testing::AssertionFailure() << "the built-in Russian catalogue cannot be read";
    }
    terminal.texts.SetLines(*lines);
    terminal.fixedTexts = FixedTexts::FromCatalogue(terminal.texts);
    return ::testing::AssertionSuccess();
}

}  // namespace qv::test
