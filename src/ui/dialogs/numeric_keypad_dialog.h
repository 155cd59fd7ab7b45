#pragma once

#include <QDialog>
#include <QString>
#include <optional>

#include "hall/devices/numeric_keypad.h"

class QLineEdit;
class QPushButton;

namespace qv {

// The numeric keypad window of touch screens (`TAForm7`): the shown text over finger-sized keys.
// The keyboard works too: digits of the main block and the numeric pad, "." or "," for the point,
// Backspace for "Del", Enter for OK and Esc to close without a value.
class NumericKeypadDialog : public QDialog {
    Q_OBJECT
  public:
    struct Options {
        KeypadMode mode = KeypadMode::Plain;
        Real start = 0;
        QString caption;
        QString cancelCaption;
        int opacityPercent = 100;
        bool beep = false;  // on opening and on every key
    };

    NumericKeypadDialog(const Options& options, const Settings& settings, QWidget* parent = nullptr);

    const NumericKeypad& keypad() const { return keypad_; }
    // What OK gave; nothing until then.
    std::optional<Real> value() const { return value_; }

    // Shows the keypad modally: the value OK gave, or nothing when it was closed without one.
    static std::optional<Real> Ask(const Options& options, const Settings& settings, QWidget* parent);

    void accept() override;

  protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void press(KeypadKey key);
    void beepWhenOn() const;

    Options options_;
    NumericKeypad keypad_;
    std::optional<Real> value_;
    QLineEdit* field_ = nullptr;
    bool beepedOnOpen_ = false;
};

}  // namespace qv
