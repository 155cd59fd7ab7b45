#pragma once

// Answers a modal dialog that the code under test opens and waits on. Create a `ModalAnswer` with
// what to do on the dialog, then make the call that shows it:
//
//     const test::ModalAnswer answer([](QWidget* dialog) { test::Press(dialog, "Button_KeyOk"); });
//     EXPECT_EQ(prompts.AskKeypadNumber(...), ...);
//
// Should the dialog still be open a while after it came (the test's steps did not close it), it is
// closed, so that a failing test ends instead of waiting for ever. A dialog that never comes while
// the answer lives is a failure; nothing is left waiting to act on a later test's dialogs.

#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <utility>

namespace qv::test {

class ModalAnswer {
  public:
    explicit ModalAnswer(std::function<void(QWidget*)> act, int safetyCloseMs = 3000)
        : act_(std::move(act)), safetyCloseMs_(safetyCloseMs) {
        watch_.setInterval(5);
        QObject::connect(&watch_, &QTimer::timeout, [this] { Look(); });
        watch_.start();
    }
    ~ModalAnswer() {
        watch_.stop();
        EXPECT_TRUE(answered_) << "no modal dialog was shown";
    }
    ModalAnswer(const ModalAnswer&) = delete;
    ModalAnswer& operator=(const ModalAnswer&) = delete;

    bool answered() const { return answered_; }

  private:
    void Look() {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr) {
            return;
        }
        watch_.stop();
        answered_ = true;
        const QPointer<QWidget> dialog(modal);
        QTimer::singleShot(safetyCloseMs_, modal, [dialog] {
            if (dialog != nullptr && dialog->isVisible()) {
                ADD_FAILURE() << "the dialog " << dialog->objectName().toStdString()
                              << " was still open and is closed";
                dialog->close();
            }
        });
        act_(modal);
    }

    std::function<void(QWidget*)> act_;
    int safetyCloseMs_;
    QTimer watch_;
    bool answered_ = false;
};

}  // namespace qv::test
