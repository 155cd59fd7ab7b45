#pragma once

// Gives a test terminal the built-in Russian catalogue and its fixed tables, as a terminal has them
// after start-up with the default language.

#include <gtest/gtest.h>

#include "i18n/apply_language.h"
#include "i18n/languages.h"
#include "model/terminal.h"

namespace qv::test {

inline ::testing::AssertionResult UseRussianTexts(Terminal& terminal) {
    if (!UseBuiltInLanguage(terminal.texts, terminal.fixedTexts, kRussianLanguage)) {
        return ::testing::AssertionFailure() << "the built-in Russian catalogue cannot be read";
    }
    return ::testing::AssertionSuccess();
}

}  // namespace qv::test
