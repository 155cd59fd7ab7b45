#pragma once

// The running window started on its settings page, with typing into its fields and its action log.

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>
#include <vector>

#include "files/action_log.h"
#include "support/action_log_reading.h"
#include "support/running_window.h"
#include "ui/main/main_window.h"

namespace qv::test {

struct SettingsPageProgram : RunningWindow {
    explicit SettingsPageProgram(const QString& folder = {}) : RunningWindow(folder) {}
    void start() {
        terminal.settings.CheckBox_PokPriv = false;
        terminal.settings.WorkMode = 4;  // start on the settings page
        RunningWindow::start();
        ASSERT_EQ(window.currentPage(), MainPage::Settings);
    }
    void type(const char* edit, const QString& text) {
        QLineEdit* field = find<QLineEdit>(edit);
        field->clear();
        QTest::keyClicks(field, text);
    }
    std::vector<ActionLogRecord> log() { return ReadActionLogRecords(ActionLogFilePath(terminal)); }
    std::vector<int> logCodes() { return ActionLogCodes(ActionLogFilePath(terminal)); }
};

}  // namespace qv::test
