#pragma once

// A fixture with a temporary program folder: the terminals a test makes live in it (as one program
// run after another does), answer through the fixture's scripted prompts, and read and write the
// folder's files.

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <memory>

#include "model/terminal.h"
#include "support/files.h"
#include "support/scripted_prompts.h"
#include "support/test_terminal.h"

namespace qv::test {

class TerminalFolderTest : public ::testing::Test {
  protected:
    explicit TerminalFolderTest(TDateTime now = kTestNow) : now_(now) {}

    // A new terminal on the folder, with the Russian texts, the prompts and the fixed clock.
    std::unique_ptr<Terminal> NewTerminal() { return NewTerminalIn(Folder(), prompts_, now_); }

    QString Folder() const { return dir_.path(); }
    QString InFolder(const QString& name) const { return dir_.filePath(name); }
    QStringList FilesInFolder(QDir::Filters kinds = QDir::Files) const { return EntriesIn(Folder(), kinds); }

    static QByteArray ReadFile(const QString& path) { return ReadFileBytes(path); }
    static void WriteFile(const QString& path, const QByteArray& content) { WriteFileBytes(path, content); }

    // How many of the messages shown so far carry catalogue line `line`.
    int MessagesShown(const Terminal& terminal, int line) const {
        return test::MessagesShown(prompts_, terminal, line);
    }

    ScriptedPrompts prompts_;

  private:
    QTemporaryDir dir_;
    TDateTime now_;
};

}  // namespace qv::test
