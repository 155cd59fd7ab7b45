#pragma once

// The program's main window running inside a test under the offscreen platform: a terminal on a
// folder, scripted answers for the person, the window and its controller, and the named widgets.

#include <gtest/gtest.h>

#include <QAction>
#include <QString>
#include <QTest>
#include <QToolButton>
#include <memory>

#include "app/main_controller.h"
#include "model/terminal.h"
#include "support/scripted_prompts.h"
#include "ui/main/main_window.h"

namespace qv::test {

class RunningWindow {
  public:
    Terminal terminal;
    ScriptedPrompts script;
    TAForm1 window;
    std::unique_ptr<MainController> controller;

    explicit RunningWindow(const QString& folder = {}) {
        terminal.SetPrompts(&script);
        if (!folder.isEmpty()) {
            terminal.Paths = ProgramPaths::FromFolder(folder);
        }
    }
    ~RunningWindow() { terminal.SetPrompts(nullptr); }
    RunningWindow(const RunningWindow&) = delete;
    RunningWindow& operator=(const RunningWindow&) = delete;

    // Creates the window's controller, runs the creation steps and shows the window. The
    // terminal's folder is `folder` when given.
    void start(const QString& folder = {}) {
        if (!folder.isEmpty()) {
            terminal.Paths = ProgramPaths::FromFolder(folder);
        }
        controller = std::make_unique<MainController>(terminal, window);
        ASSERT_TRUE(controller->FormCreate());
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    template <class W>
    W* find(const QString& name) {
        W* widget = window.findChild<W*>(name);
        EXPECT_NE(widget, nullptr) << name.toStdString();
        return widget;
    }
    template <class W>
    W* find(const char* name) {
        return find<W>(QString::fromLatin1(name));
    }
    void click(const char* toolBarItem) { QTest::mouseClick(find<QToolButton>(toolBarItem), Qt::LeftButton); }
    bool enabled(const char* toolBarItem) { return find<QToolButton>(toolBarItem)->isEnabled(); }
    void trigger(const char* action) { find<QAction>(action)->trigger(); }
    void answer(std::optional<QString> code) { script.passwordAnswers.push_back(std::move(code)); }
};

}  // namespace qv::test
