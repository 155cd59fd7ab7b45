#pragma once

// A terminal in a temporary program folder with a fixed clock, scripted prompts and the Russian
// catalogue, and helpers that read and write its action log.

#include <gtest/gtest.h>

#include <QFile>
#include <memory>
#include <vector>

#include "files/action_log.h"
#include "model/terminal.h"
#include "support/action_log_reading.h"
#include "support/terminal_folder_test.h"

namespace qv::test {

// 2024-07-27 12:00.
inline constexpr TDateTime kLogNow = 45500.5;
inline constexpr double kOneSecond = 1.0 / 86400;

class ActionLogFixture : public TerminalFolderTest {
  protected:
    ActionLogFixture() : TerminalFolderTest(kLogNow) {}

    std::unique_ptr<Terminal> NewTerminal() {
        auto terminal = TerminalFolderTest::NewTerminal();
        // Entries go to the terminal's own log file, as in the program.
        logFiles_.push_back(std::make_unique<ActionLogFile>(*terminal));
        terminal->services.Connect(static_cast<ActionLog*>(logFiles_.back().get()));
        return terminal;
    }

    QString LogPath() const { return InFolder(QString::fromLatin1(kActionLogFileName)); }
    QByteArray LogContent() const { return ReadFile(LogPath()); }
    void WriteLog(const QByteArray& content) const { WriteFile(LogPath(), content); }

    // The log's records; the test fails when any part of it cannot be read.
    std::vector<ActionLogRecord> LogRecords() const { return ReadActionLogRecords(LogPath()); }
    std::vector<int> LogCodes() const { return ActionLogCodes(LogPath()); }

  private:
    std::vector<std::unique_ptr<ActionLogFile>> logFiles_;
};

}  // namespace qv::test
