#pragma once

// The numeric keypad of touch screens as a state machine over the text it shows. The window only
// draws the text and forwards the keys; every rule of the keys and of the value OK gives lives here.

#include <QString>
#include <array>
#include <optional>

#include "model/settings.h"
#include "model/types.h"

namespace qv {

// What the keypad asks for, by the code commands open it with.
enum class KeypadMode {
    Quantity,     // "k": a line's quantity; relative entries allowed
    Discount,     // "s": a whole percent (or an amount above 100); no point key
    TableNumber,  // "t": table "." check, e.g. "5.2"; starts empty
    Service,      // "o": a money amount; no relative entries
    Withdrawal,   // "id": a money amount; no relative entries
    Plain,        // any other code: a number typed on its own
};

enum class KeypadKey {
    Key0,
    Key1,
    Key2,
    Key3,
    Key4,
    Key5,
    Key6,
    Key7,
    Key8,
    Key9,
    Point,
    Delete,
    Plus,   // starts an entry added to the starting value
    Minus,  // starts an entry taken from the starting value
    PlusOne,
    MinusOne,
    PlusTen,
    MinusTen,
};

inline constexpr std::array<KeypadKey, 18> kAllKeypadKeys{
    KeypadKey::Key0,     KeypadKey::Key1,    KeypadKey::Key2,    KeypadKey::Key3,  KeypadKey::Key4,
    KeypadKey::Key5,     KeypadKey::Key6,    KeypadKey::Key7,    KeypadKey::Key8,  KeypadKey::Key9,
    KeypadKey::Point,    KeypadKey::Delete,  KeypadKey::Plus,    KeypadKey::Minus, KeypadKey::PlusOne,
    KeypadKey::MinusOne, KeypadKey::PlusTen, KeypadKey::MinusTen};

// The longest text the keypad builds; keys that would make it longer are ignored.
inline constexpr int kKeypadMaxLength = 12;

KeypadMode KeypadModeFromCode(const QString& code);
// The catalogue line of the keypad's caption in this mode.
int KeypadCaptionLine(KeypadMode mode);
// The key's caption: "0".."9", ".", "Del", "+", "-", "+1", "-1", "+10", "-10".
QString KeypadKeyText(KeypadKey key);
std::optional<KeypadKey> KeypadKeyFromText(const QString& text);
// The digit key for 0..9.
KeypadKey KeypadDigitKey(int digit);
// Whether the key works in the mode: no point for a whole percent, no relative entries for money
// and for a table number, no stepping of a table number.
bool KeypadKeyEnabled(KeypadMode mode, KeypadKey key);

class NumericKeypad {
  public:
    // `start` is the value being changed: shown in the mode's format (quantity, whole number or
    // money by the price rounding of `settings`), except for a table number, which starts empty.
    NumericKeypad(KeypadMode mode, Real start, const Settings& settings);

    KeypadMode mode() const { return mode_; }
    Real start() const { return start_; }
    const QString& text() const { return text_; }

    // Applies a key; a key the mode does not offer changes nothing. Returns whether it was taken.
    bool Press(KeypadKey key);

    // What OK gives: for a table number Trunc(value × 10) (table × 10 + check digit); for an entry
    // starting with "+" or "-" the starting value plus or minus the rest (never below 0); else the
    // typed value. Nothing while the text holds no number (empty), so OK cannot give a value
    // nobody typed.
    std::optional<Real> Value() const;

  private:
    void TypeDigit(int digit);
    void TypePoint();
    void DeleteLast();
    void StartRelative(QChar sign);
    void Step(int step);
    QString Format(Real value) const;

    KeypadMode mode_;
    Real start_;
    Settings priceSettings_;  // only the price rounding is read
    QString text_;
    bool replaceNext_ = true;  // the next digit or point replaces the shown text
};

}  // namespace qv
