/*
 * Collects a numeric code from the pad's keys, from typing into the masked field, or from a card
 * reader that a timer polls while the window is shown. ENTER takes the field's digits, unless a
 * card read has already set `entered_`. A card read with digits fills the field and accepts at
 * once. `Ask` runs the window modally and returns the code, or nothing when it was cancelled. The
 * file also supplies `KeypadWindowOpacity`, which the numeric keypad uses as well.
 */
#include "ui/dialogs/password_keypad_dialog.h"

#include <QApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

#include "hall/access/access.h"
#include "ui/dialogs/keypad_button.h"

namespace qv {

namespace {

constexpr int kMinOpacityPercent = 20;
constexpr int kMaxOpacityPercent = 100;

QPushButton* MakeKey(const QString& text, const char* name, QWidget* parent) {
    return MakeKeypadButton(text, QString::fromLatin1(name), parent);
}

}  // namespace

// Clamps the percentage to 20–100 and scales it by 2.5/255. 100 gives 250/255 ≈ 0.98, 20 gives
// 50/255 ≈ 0.20, and 0 is raised to 20 first.
double KeypadWindowOpacity(int percent) {
    const int bounded = std::clamp(percent, kMinOpacityPercent, kMaxOpacityPercent);
    return bounded * 2.5 / 255.0;
}

PasswordKeypadDialog::PasswordKeypadDialog(Options options, QWidget* parent)
    : QDialog(parent), options_(std::move(options)) {
    setObjectName(QStringLiteral("TAForm_Parol"));
    setWindowTitle(options_.caption);
    setModal(true);
    setWindowOpacity(KeypadWindowOpacity(options_.opacityPercent));

    auto* layout = new QVBoxLayout(this);
    if (!options_.hint.isEmpty()) {
        auto* hint = new QLabel(options_.hint, this);
        hint->setObjectName(QStringLiteral("Label_Parol"));
        hint->setWordWrap(true);
        layout->addWidget(hint);
    }

    field_ = new QLineEdit(this);
    field_->setObjectName(QStringLiteral("Edit_Parol"));
    field_->setEchoMode(QLineEdit::Password);
    // The validator admits only digits typed straight into the field. Pad keys set the text
    // directly.
    field_->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), field_));
    field_->setMinimumHeight(kKeypadKeyHeight);
    QFont fieldFont = field_->font();
    fieldFont.setPointSize(kKeypadFontPoints);
    field_->setFont(fieldFont);
    layout->addWidget(field_);

    auto* keys = new QGridLayout;
    // Indexed by digit, so `kDigitNames[0]` names the zero key added below the grid.
    static const char* const kDigitNames[10] = {"Button_Key0", "Button_Key1", "Button_Key2", "Button_Key3",
                                                "Button_Key4", "Button_Key5", "Button_Key6", "Button_Key7",
                                                "Button_Key8", "Button_Key9"};
    for (int digit = 1; digit <= 9; ++digit) {
        QPushButton* key = MakeKey(QString::number(digit), kDigitNames[digit], this);
        // Lays out the digits like a calculator: digit 1 goes to row 2 - 0 = 2, column 0; digit 9
        // goes to row 2 - 2 = 0, column 2. Row 3 holds C, 0 and ←.
        keys->addWidget(key, 2 - (digit - 1) / 3, (digit - 1) % 3);
        connect(key, &QPushButton::clicked, this, [this, digit] { pressDigit(digit); });
    }
    QPushButton* clear = MakeKey(QStringLiteral("C"), "Button_KeyClear", this);
    QPushButton* zero = MakeKey(QStringLiteral("0"), kDigitNames[0], this);
    QPushButton* back = MakeKey(QStringLiteral("\u2190"), "Button_KeyBack", this);
    keys->addWidget(clear, 3, 0);
    keys->addWidget(zero, 3, 1);
    keys->addWidget(back, 3, 2);
    connect(zero, &QPushButton::clicked, this, [this] { pressDigit(0); });
    connect(clear, &QPushButton::clicked, this, &PasswordKeypadDialog::clearField);
    connect(back, &QPushButton::clicked, this, &PasswordKeypadDialog::removeLastDigit);
    layout->addLayout(keys);

    auto* actions = new QHBoxLayout;
    QPushButton* ok = MakeKey(QStringLiteral("ENTER"), "Button_KeyOk", this);
    QPushButton* cancel = MakeKey(QStringLiteral("CANCEL"), "Button_KeyCancel", this);
    // ENTER is the default button, so Enter in the field accepts through `QDialog`'s key handling.
    ok->setDefault(true);
    actions->addWidget(ok);
    actions->addWidget(cancel);
    connect(ok, &QPushButton::clicked, this, &PasswordKeypadDialog::accept);
    connect(cancel, &QPushButton::clicked, this, [this] {
        beepWhenOn();
        reject();
    });
    layout->addLayout(actions);

    // The timer exists only when a card reader is given. Polling starts in `showEvent`, not here,
    // so it never runs before the window is shown.
    if (options_.readCard) {
        cardTimer_ = new QTimer(this);
        cardTimer_->setInterval(options_.cardPollMs);
        connect(cardTimer_, &QTimer::timeout, this, &PasswordKeypadDialog::pollCard);
    }
}

std::optional<QString> PasswordKeypadDialog::Ask(Options options, QWidget* parent) {
    PasswordKeypadDialog dialog(std::move(options), parent);
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return dialog.enteredCode();
}

void PasswordKeypadDialog::accept() {
    // A code from the card is kept as it is. Otherwise the code is the field's text passed through
    // `DigitsOnly`.
    if (entered_.isEmpty()) {
        entered_ = DigitsOnly(field_->text());
    }
    beepWhenOn();
    // The timer is stopped so that a late poll cannot call `accept` again.
    if (cardTimer_ != nullptr) {
        cardTimer_->stop();
    }
    QDialog::accept();
}

void PasswordKeypadDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!beepedOnOpen_) {
        beepedOnOpen_ = true;
        beepWhenOn();
    }
    // Focus goes to the field so that typed digits land in it directly.
    field_->setFocus();
    if (cardTimer_ != nullptr) {
        cardTimer_->start();
    }
}

void PasswordKeypadDialog::keyPressEvent(QKeyEvent* event) {
    // Enter and Esc as the dialog knows them; digits typed while a button has the focus go to
    // the field like a key of the pad.
    const QString text = event->text();
    if (text.size() == 1 && text.at(0) >= QLatin1Char('0') && text.at(0) <= QLatin1Char('9') &&
        !field_->hasFocus()) {
        pressDigit(text.at(0).digitValue());
        return;
    }
    QDialog::keyPressEvent(event);
}

// The first pad digit replaces whatever the field holds; later ones append.
void PasswordKeypadDialog::pressDigit(int digit) {
    beepWhenOn();
    const QString key = QString::number(digit);
    if (firstDigit_) {
        firstDigit_ = false;
        field_->setText(key);
    } else {
        field_->setText(field_->text() + key);
    }
}

void PasswordKeypadDialog::clearField() {
    beepWhenOn();
    field_->clear();
}

void PasswordKeypadDialog::removeLastDigit() {
    beepWhenOn();
    // `chopped` needs a count no larger than the length, so an empty field is chopped by 0 and
    // stays empty.
    field_->setText(field_->text().chopped(field_->text().isEmpty() ? 0 : 1));
}

void PasswordKeypadDialog::pollCard() {
    const std::optional<QString> code = options_.readCard();
    // With no code, or a code with no digits, the timer keeps polling at `cardPollMs`.
    if (!code) {
        return;
    }
    const QString digits = DigitsOnly(*code);
    if (digits.isEmpty()) {
        return;
    }
    // Stopped before `accept`, so no further read can arrive while the window closes.
    cardTimer_->stop();
    field_->setText(digits);
    entered_ = digits;
    accept();
}

void PasswordKeypadDialog::beepWhenOn() const {
    if (options_.beep) {
        QApplication::beep();
    }
}

}  // namespace qv
