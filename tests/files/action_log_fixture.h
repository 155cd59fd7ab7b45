#pragma once

// A terminal in a temporary program folder with a fixed clock, scripted prompts and the Russian
// catalogue, and helpers that read and write its action log.

#include <gtest/gtest.h>

#include "support/russian_texts.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <memory>
#include <vector>

#include "files/action_log.h"
#include "i18n/languages.h"
#include "model/clock.h"
#include "model/terminal.h"
#include "support/scripted_prompts.h"

namespace qv::test {

// 2024-07-27 12:00.
inline constexpr TDateTime kLogNow = 45500.5;
inline constexpr double kOneSecond = 1.0 / 86400;

class ActionLogFixture : public ::testing::Test {
  protected:
    std::unique_ptr<Terminal> NewTerminal() {
        auto terminal = std::make_unique<Terminal>();
        terminal->Paths = ProgramPaths::FromFolder(dir_.path());
        terminal->SetPrompts(&prompts_);
        terminal->SetClock(std::make_unique<FixedClock>(kLogNow));
        EXPECT_TRUE(test::UseRussianTexts(*terminal));
        // Entries go to the terminal's own log file, as in the program.
        logFiles_.push_back(std::make_unique<ActionLogFile>(*terminal));
        terminal->services.Connect(static_cast<ActionLog*>(logFiles_.back().get()));
        return terminal;
    }

    QString Folder() const { return dir_.path(); }
    QString LogPath() const { return dir_.filePath(QString::fromLatin1(kActionLogFileName)); }

    QByteArray LogContent() const {
        QFile file(LogPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    void WriteLog(const QByteArray& content) const {
        QFile file(LogPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(content), content.size());
    }

    // The log's records; the test fails when any part of it cannot be read.
    std::vector<ActionLogRecord> LogRecords() const {
        const ActionLogParse parse = ParseActionLog(LogContent());
        EXPECT_EQ(parse.tail, ActionLogTail::None) << parse.problem.toStdString();
        return parse.records;
    }

    std::vector<int> LogCodes() const {
        std::vector<int> codes;
        for (const ActionLogRecord& record : LogRecords()) {
            codes.push_back(record.code);
        }
        return codes;
    }

    QStringList FilesInFolder() const {
        return QDir(dir_.path()).entryList(QDir::Files | QDir::NoDotAndDotDot | QDir::Hidden);
    }

    ScriptedPrompts prompts_;

  private:
    QTemporaryDir dir_;
    std::vector<std::unique_ptr<ActionLogFile>> logFiles_;
};

}  // namespace qv::test
