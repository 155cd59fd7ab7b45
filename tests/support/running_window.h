#pragma once

// The program's main window running inside a test under the offscreen platform: a terminal on a
// program folder (a temporary one of its own unless the test names another, as a test of a restart
// does), scripted answers for the person, the window and its controller, and the named widgets.

#include <gtest/gtest.h>

#include <QAction>
#include <QString>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <memory>
#include <optional>

#include "app/main_controller.h"
#include "model/terminal.h"
#include "support/named_widgets.h"
#include "support/scripted_prompts.h"
#include "ui/main/main_window.h"

namespace qv::test {

class RunningWindow {
  private:
    QTemporaryDir ownFolder_;  // first made, last removed: the window writes into it until it goes

  public:
    Terminal terminal;
    ScriptedPrompts script;
    TAForm1 window;
    std::unique_ptr<MainController> controller;

    explicit RunningWindow(const QString& folder = {}) {
        terminal.SetPrompts(&script);
        terminal.Paths = ProgramPaths::FromFolder(folder.isEmpty() ? ownFolder_.path() : folder);
    }
    ~RunningWindow() { terminal.SetPrompts(nullptr); }
    RunningWindow(const RunningWindow&) = delete;
    RunningWindow& operator=(const RunningWindow&) = delete;

    // The terminal's program folder, and a file in it.
    QString folder() const { return terminal.Paths.ProgramFolder; }
    QString inFolder(const QString& name) const { return terminal.Paths.ProgramFolderSlash + name; }

    // Creates the window's controller, runs the creation steps and shows the window.
    void start() {
        controller = std::make_unique<MainController>(terminal, window);
        ASSERT_TRUE(controller->FormCreate());
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    template <class W>
    W* find(const QString& name) {
        return Child<W>(&window, name);
    }
    template <class W>
    W* find(const char* name) {
        return Child<W>(&window, name);
    }
    void click(const char* toolBarItem) { QTest::mouseClick(find<QToolButton>(toolBarItem), Qt::LeftButton); }
    bool enabled(const char* toolBarItem) { return find<QToolButton>(toolBarItem)->isEnabled(); }
    void trigger(const char* action) { find<QAction>(action)->trigger(); }
    void answer(std::optional<QString> code) { script.passwordAnswers.push_back(std::move(code)); }
};

}  // namespace qv::test
