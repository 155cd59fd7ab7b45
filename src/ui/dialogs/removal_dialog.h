#pragma once

#include <QDialog>
#include <optional>

#include "model/hall_prompts.h"
#include "model/user_prompts.h"

class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace qv {

class Terminal;

// The removal window (`TAForm10`): why a dish is removed and whether it is written off. The reason
// is chosen from the terminal's reason list or typed; a new one joins the list on "Ввести" (Enter),
// "Отмена" (Esc) closes without a choice.
class RemovalDialog : public QDialog {
    Q_OBJECT
  public:
    explicit RemovalDialog(Terminal& terminal, QWidget* parent = nullptr);

    // What "Ввести" gave; nothing until then.
    const std::optional<RemovalReasonChoice>& choice() const { return choice_; }

    static std::optional<RemovalReasonChoice> Ask(Terminal& terminal, QWidget* parent);

    void accept() override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void applyCaptions();
    // With touch control and the on-screen keyboard, Enter belongs to the keyboard, not to the window.
    bool enterConfirms() const;

    Terminal& terminal_;
    std::optional<RemovalReasonChoice> choice_;
    QLabel* label_ = nullptr;
    QComboBox* reason_ = nullptr;
    QRadioButton* writtenOff_ = nullptr;
    QRadioButton* notWrittenOff_ = nullptr;
    QPushButton* enter_ = nullptr;
    QPushButton* cancel_ = nullptr;
};

}  // namespace qv
