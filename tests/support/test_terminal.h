#pragma once

// A terminal as most tests start from it: the built-in Russian texts, so that the messages a test
// expects are the real ones; scripted answers for the person; the clock stopped at a known moment.
// A terminal in a folder lives in a temporary program folder of the test's own.

#include <gtest/gtest.h>

#include <QString>
#include <memory>

#include "model/clock.h"
#include "model/terminal.h"
#include "support/russian_texts.h"
#include "support/scripted_prompts.h"

namespace qv::test {

// Midday of the day most tests run on.
inline constexpr TDateTime kTestNow = 45001.5;

inline ::testing::AssertionResult PrepareTestTerminal(Terminal& terminal, ScriptedPrompts& prompts,
                                                      TDateTime now = kTestNow) {
    terminal.SetPrompts(&prompts);
    terminal.SetClock(std::make_unique<qv::FixedClock>(now));
    return UseRussianTexts(terminal);
}

// A prepared terminal whose program folder is `folder`.
inline std::unique_ptr<Terminal> NewTerminalIn(const QString& folder, ScriptedPrompts& prompts,
                                               TDateTime now = kTestNow) {
    auto terminal = std::make_unique<Terminal>();
    terminal->Paths = ProgramPaths::FromFolder(folder);
    EXPECT_TRUE(PrepareTestTerminal(*terminal, prompts, now));
    return terminal;
}

// How many of the messages shown so far carry catalogue line `line` of `terminal`.
inline int MessagesShown(const ScriptedPrompts& prompts, const Terminal& terminal, int line) {
    int count = 0;
    for (const ScriptedPrompts::Shown& shown : prompts.messages) {
        if (shown.text.trimmed() == terminal.Message(line)) {
            ++count;
        }
    }
    return count;
}

}  // namespace qv::test
