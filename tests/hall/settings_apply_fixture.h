#pragma once

// A terminal on a temporary program folder with its action log and local files connected and
// scripted answers for the person: what applying the settings page needs.

#include <QFile>
#include <QList>
#include <QTemporaryDir>

#include "files/action_log.h"
#include "model/terminal.h"
#include "storage/local_file_storage.h"
#include "support/scripted_prompts.h"

namespace qv::test {

struct SettingsApplyFixture {
    QTemporaryDir home;
    Terminal terminal;
    ScriptedPrompts script;
    ActionLogFile logFile{terminal};
    LocalFileStorage storage;
    SettingsApplyFixture() {
        terminal.Paths = ProgramPaths::FromFolder(home.path());
        terminal.SetPrompts(&script);
        terminal.services.Connect(static_cast<ActionLog*>(&logFile));
        terminal.services.ConnectStorage(&storage);
    }
    ~SettingsApplyFixture() { terminal.SetPrompts(nullptr); }
    SettingsApplyFixture(const SettingsApplyFixture&) = delete;
    SettingsApplyFixture& operator=(const SettingsApplyFixture&) = delete;

    // The records of the action log; none when there is no log.
    std::vector<ActionLogRecord> log() const {
        QFile file(ActionLogFilePath(terminal));
        return file.open(QIODevice::ReadOnly) ? ParseActionLog(file.readAll()).records
                                              : std::vector<ActionLogRecord>{};
    }
    QList<int> logCodes() const {
        QList<int> codes;
        for (const ActionLogRecord& record : log()) {
            codes << record.code;
        }
        return codes;
    }
};

}  // namespace qv::test
