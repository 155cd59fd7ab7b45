/*
 * Lets a touch user enter one number with on-screen keys or the keyboard. Each key press goes to
 * the `NumericKeypad` member, which holds the whole entry. The read-only field is redrawn from the
 * keypad's text after every press. OK or Enter asks the keypad for its value and closes only when
 * it gives one; `Ask` runs the window modally and returns that value. Keys that the mode disables
 * are hidden, and the optional beep sounds on the first showing, on each key, on OK and on Cancel.
 */
#include "ui/dialogs/numeric_keypad_dialog.h"

#include <QApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/dialogs/keypad_button.h"
#include "ui/dialogs/password_keypad_dialog.h"

namespace qv {

namespace {

QString KeyObjectName(KeypadKey key) {
    switch (key) {
        case KeypadKey::Point:
            return QStringLiteral("Button_KeyPoint");
        case KeypadKey::Delete:
            return QStringLiteral("Button_KeyDel");
        case KeypadKey::Plus:
            return QStringLiteral("Button_KeyPlus");
        case KeypadKey::Minus:
            return QStringLiteral("Button_KeyMinus");
        case KeypadKey::PlusOne:
            return QStringLiteral("Button_KeyPlus1");
        case KeypadKey::MinusOne:
            return QStringLiteral("Button_KeyMinus1");
        case KeypadKey::PlusTen:
            return QStringLiteral("Button_KeyPlus10");
        case KeypadKey::MinusTen:
            return QStringLiteral("Button_KeyMinus10");
        default:
            // Keys without a fixed name get the key's own text after `Button_Key`.
            return QStringLiteral("Button_Key") + KeypadKeyText(key);
    }
}

// Where each key sits: digits as on a calculator, the steps and signs to their right, the
// point and "Del" beside the zero.
struct KeyPlace {
    KeypadKey key;
    int row;
    int column;
};
// Row 3, columns 3 and 4, are left free here; the constructor puts OK and Cancel there.
constexpr KeyPlace kKeyPlaces[] = {
    {KeypadKey::Key7, 0, 0},     {KeypadKey::Key8, 0, 1},    {KeypadKey::Key9, 0, 2},
    {KeypadKey::PlusOne, 0, 3},  {KeypadKey::PlusTen, 0, 4}, {KeypadKey::Key4, 1, 0},
    {KeypadKey::Key5, 1, 1},     {KeypadKey::Key6, 1, 2},    {KeypadKey::MinusOne, 1, 3},
    {KeypadKey::MinusTen, 1, 4}, {KeypadKey::Key1, 2, 0},    {KeypadKey::Key2, 2, 1},
    {KeypadKey::Key3, 2, 2},     {KeypadKey::Plus, 2, 3},    {KeypadKey::Minus, 2, 4},
    {KeypadKey::Key0, 3, 0},     {KeypadKey::Point, 3, 1},   {KeypadKey::Delete, 3, 2},
};

QPushButton* MakeKey(const QString& text, const QString& name, QWidget* parent) {
    return MakeKeypadButton(text, name, parent);
}

// The key a press of the keyboard stands for.
std::optional<KeypadKey> KeyOfKeyboard(const QKeyEvent& event) {
    // Backspace and Delete both erase, as the pad's "Del" does.
    if (event.key() == Qt::Key_Backspace || event.key() == Qt::Key_Delete) {
        return KeypadKey::Delete;
    }
    const QString text = event.text();
    // Only one-character presses are mapped. The numeric pad's digits give the same text as the
    // main block's, so both work.
    if (text.size() != 1) {
        return std::nullopt;
    }
    const QChar c = text.front();
    if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
        return KeypadDigitKey(c.digitValue());
    }
    if (c == QLatin1Char('.') || c == QLatin1Char(',')) {
        return KeypadKey::Point;
    }
    if (c == QLatin1Char('+')) {
        return KeypadKey::Plus;
    }
    if (c == QLatin1Char('-')) {
        return KeypadKey::Minus;
    }
    return std::nullopt;
}

}  // namespace

NumericKeypadDialog::NumericKeypadDialog(const Options& options, const Settings& settings, QWidget* parent)
    : QDialog(parent), options_(options), keypad_(options.mode, options.start, settings) {
    setObjectName(QStringLiteral("TAForm7"));
    setWindowTitle(options_.caption);
    setModal(true);
    setWindowOpacity(KeypadWindowOpacity(options_.opacityPercent));

    auto* layout = new QVBoxLayout(this);
    field_ = new QLineEdit(keypad_.text(), this);
    field_->setObjectName(QStringLiteral("Edit_Klav"));
    // The field is read-only and never takes focus, so every key press reaches `keyPressEvent` and
    // every change goes through `keypad_`.
    field_->setReadOnly(true);
    field_->setFocusPolicy(Qt::NoFocus);
    field_->setAlignment(Qt::AlignRight);
    field_->setMinimumHeight(kKeypadKeyHeight);
    QFont fieldFont = field_->font();
    fieldFont.setPointSize(kKeypadFontPoints);
    field_->setFont(fieldFont);
    layout->addWidget(field_);

    auto* keys = new QGridLayout;
    for (const KeyPlace& place : kKeyPlaces) {
        QPushButton* button = MakeKey(KeypadKeyText(place.key), KeyObjectName(place.key), this);
        keys->addWidget(button, place.row, place.column);
        // `KeypadKeyEnabled` decides from the mode which keys work.
        const bool enabled = KeypadKeyEnabled(options_.mode, place.key);
        button->setEnabled(enabled);
        // A mode without relative entries or steps shows no such keys; the point stays, greyed.
        button->setVisible(enabled || place.key == KeypadKey::Point);
        const KeypadKey key = place.key;
        connect(button, &QPushButton::clicked, this, [this, key] { press(key); });
    }
    QPushButton* ok = MakeKey(QStringLiteral("OK"), QStringLiteral("Button_KeyOk"), this);
    // With an empty `cancelCaption` the key reads "CANCEL".
    QPushButton* cancel =
        MakeKey(options_.cancelCaption.isEmpty() ? QStringLiteral("CANCEL") : options_.cancelCaption,
                QStringLiteral("Button_KeyCancel"), this);
    keys->addWidget(ok, 3, 3);
    keys->addWidget(cancel, 3, 4);
    connect(ok, &QPushButton::clicked, this, &NumericKeypadDialog::accept);
    connect(cancel, &QPushButton::clicked, this, [this] {
        beepWhenOn();
        reject();
    });
    layout->addLayout(keys);
}

std::optional<Real> NumericKeypadDialog::Ask(const Options& options, const Settings& settings,
                                             QWidget* parent) {
    NumericKeypadDialog dialog(options, settings, parent);
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return dialog.value();
}

void NumericKeypadDialog::accept() {
    // The beep sounds even when nothing was typed and the window stays open.
    beepWhenOn();
    const std::optional<Real> value = keypad_.Value();
    // With nothing typed there is nothing to give: the keypad stays open.
    if (!value) {
        return;
    }
    value_ = value;
    QDialog::accept();
}

void NumericKeypadDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // `showEvent` runs each time the window is shown, but the opening beep sounds only once.
    if (!beepedOnOpen_) {
        beepedOnOpen_ = true;
        beepWhenOn();
    }
}

void NumericKeypadDialog::keyPressEvent(QKeyEvent* event) {
    // Enter is handled here because the keys are not auto-default, so the dialog has no default
    // button to press.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        accept();
        return;
    }
    if (const std::optional<KeypadKey> key = KeyOfKeyboard(*event)) {
        press(*key);
        return;
    }
    // Keys with no mapping go to `QDialog`, so Esc still closes the window without a value.
    QDialog::keyPressEvent(event);
}

void NumericKeypadDialog::press(KeypadKey key) {
    beepWhenOn();
    keypad_.Press(key);
    // The field always shows the keypad's text, never what was typed into it.
    field_->setText(keypad_.text());
}

void NumericKeypadDialog::beepWhenOn() const {
    if (options_.beep) {
        QApplication::beep();
    }
}

}  // namespace qv
