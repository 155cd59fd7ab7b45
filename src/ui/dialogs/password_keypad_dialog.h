#pragma once

#include <QDialog>
#include <QString>
#include <functional>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

namespace qv {

// The window opacity of the on-screen keypads for an opacity setting in percent (20..100): the
// percent times 2.5 on the 0..255 scale of the window's alpha.
double KeypadWindowOpacity(int percent);

// The password keypad of touch screens: a field that shows dots and big buttons for a finger.
// The first digit pressed replaces what the field shows, later ones are appended; OK (also the
// Enter key) gives the field's digits, Cancel (also Esc) gives nothing. While a card source is
// set it is polled, and a card read is taken as the entered code at once.
class PasswordKeypadDialog : public QDialog {
    Q_OBJECT
  public:
    struct Options {
        QString caption;
        QString hint;  // a line above the field; none when empty
        int opacityPercent = 100;
        bool beep = false;  // on opening and on every key
        // Asks the card reader once: a card's code, or nothing when no card is there.
        std::function<std::optional<QString>()> readCard;
        int cardPollMs = 700;
    };

    explicit PasswordKeypadDialog(Options options, QWidget* parent = nullptr);

    // The digits entered when OK closed the dialog (or the card's code).
    const QString& enteredCode() const { return entered_; }

    // Shows the keypad modally: the entered digits, or nothing on cancel.
    static std::optional<QString> Ask(Options options, QWidget* parent);

    void accept() override;

  protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void pressDigit(int digit);
    void clearField();
    void removeLastDigit();
    void pollCard();
    void beepWhenOn() const;

    Options options_;
    QLineEdit* field_ = nullptr;
    QTimer* cardTimer_ = nullptr;
    QString entered_;
    bool firstDigit_ = true;
    bool beepedOnOpen_ = false;
};

}  // namespace qv
