/*
 * Implements the keypad as text editing. The free functions map mode codes, captions, key captions
 * and the keys each mode enables. NumericKeypad keeps the shown text and a replace-next flag.
 * Press checks that the key is enabled and then dispatches to the typing, deleting, relative-entry
 * and stepping helpers, which rewrite the text. Value parses the text into the OK result. Step
 * reads Value and writes back through Format, so stepping always starts from the text currently
 * shown.
 */
#include "hall/devices/numeric_keypad.h"

#include <algorithm>
#include <cmath>

#include "i18n/message_lines.h"
#include "model/money.h"

namespace qv {

namespace {

constexpr QChar kPoint = QLatin1Char('.');
constexpr QChar kPlus = QLatin1Char('+');
constexpr QChar kMinus = QLatin1Char('-');

// A product of a typed number and 10 may land a hair below the whole number it stands for
// (2.3 × 10 = 22.999…); this lifts it back before the cut.
constexpr Real kTenthsTolerance = 1e-9;

bool IsSign(QChar c) {
    return c == kPlus || c == kMinus;
}

bool IsWholeNumberMode(KeypadMode mode) {
    return mode == KeypadMode::Quantity || mode == KeypadMode::Discount;
}

bool IsMoneyMode(KeypadMode mode) {
    return mode == KeypadMode::Service || mode == KeypadMode::Withdrawal;
}

// Gives 0 for keys that do not step; Press only calls it for the four step keys.
int StepOf(KeypadKey key) {
    switch (key) {
        case KeypadKey::PlusOne:
            return 1;
        case KeypadKey::MinusOne:
            return -1;
        case KeypadKey::PlusTen:
            return 10;
        case KeypadKey::MinusTen:
            return -10;
        default:
            return 0;
    }
}

}  // namespace

// An unknown or empty code falls through to Plain.
KeypadMode KeypadModeFromCode(const QString& code) {
    if (code == QLatin1String("k")) {
        return KeypadMode::Quantity;
    }
    if (code == QLatin1String("s")) {
        return KeypadMode::Discount;
    }
    if (code == QLatin1String("t")) {
        return KeypadMode::TableNumber;
    }
    if (code == QLatin1String("o")) {
        return KeypadMode::Service;
    }
    if (code == QLatin1String("id")) {
        return KeypadMode::Withdrawal;
    }
    return KeypadMode::Plain;
}

int KeypadCaptionLine(KeypadMode mode) {
    switch (mode) {
        case KeypadMode::Quantity:
            return kMsgQuantityCorrection;
        case KeypadMode::Discount:
            return kMsgDiscount;
        case KeypadMode::TableNumber:
            return kMsgEnterTableNumber;
        case KeypadMode::Service:
            return kMsgService;
        case KeypadMode::Withdrawal:
            return kMsgCashWithdrawal;
        case KeypadMode::Plain:
            break;
    }
    return kMsgNumericKeypad;
}

QString KeypadKeyText(KeypadKey key) {
    switch (key) {
        case KeypadKey::Point:
            return QStringLiteral(".");
        case KeypadKey::Delete:
            return QStringLiteral("Del");
        case KeypadKey::Plus:
            return QStringLiteral("+");
        case KeypadKey::Minus:
            return QStringLiteral("-");
        case KeypadKey::PlusOne:
            return QStringLiteral("+1");
        case KeypadKey::MinusOne:
            return QStringLiteral("-1");
        case KeypadKey::PlusTen:
            return QStringLiteral("+10");
        case KeypadKey::MinusTen:
            return QStringLiteral("-10");
        default:
            // Relies on Key0..Key9 being consecutive: Key7 - Key0 = 7 gives "7".
            return QString::number(static_cast<int>(key) - static_cast<int>(KeypadKey::Key0));
    }
}

// Checks the caption of every key in turn. "Del" gives Delete, while "11", which is no key's
// caption, gives nothing.
std::optional<KeypadKey> KeypadKeyFromText(const QString& text) {
    for (const KeypadKey key : kAllKeypadKeys) {
        if (KeypadKeyText(key) == text) {
            return key;
        }
    }
    return std::nullopt;
}

KeypadKey KeypadDigitKey(int digit) {
    // Digits outside 0..9 are clamped, so 12 gives Key9 and -3 gives Key0.
    return static_cast<KeypadKey>(static_cast<int>(KeypadKey::Key0) + std::clamp(digit, 0, 9));
}

// Digit keys and Delete fall to the default and work in every mode. TableNumber and Plain get
// neither relative entries nor steps.
bool KeypadKeyEnabled(KeypadMode mode, KeypadKey key) {
    switch (key) {
        case KeypadKey::Point:
            return mode != KeypadMode::Discount;
        case KeypadKey::Plus:
        case KeypadKey::Minus:
            return IsWholeNumberMode(mode);
        case KeypadKey::PlusOne:
        case KeypadKey::MinusOne:
        case KeypadKey::PlusTen:
        case KeypadKey::MinusTen:
            return IsWholeNumberMode(mode) || IsMoneyMode(mode);
        default:
            return true;
    }
}

NumericKeypad::NumericKeypad(KeypadMode mode, Real start, const Settings& settings)
    : mode_(mode), start_(std::isfinite(start) ? std::max<Real>(start, 0) : 0) {
    // Only the price rounding is copied; Format reads it for the money modes.
    priceSettings_.PriceRounding = settings.PriceRounding;
    // In the other modes the start value is shown, and because replaceNext_ starts true, the first
    // digit or point replaces it.
    if (mode_ != KeypadMode::TableNumber && mode_ != KeypadMode::Plain) {
        text_ = Format(start_);
    }
}

bool NumericKeypad::Press(KeypadKey key) {
    if (!KeypadKeyEnabled(mode_, key)) {
        return false;
    }
    switch (key) {
        case KeypadKey::Point:
            TypePoint();
            break;
        case KeypadKey::Delete:
            DeleteLast();
            break;
        case KeypadKey::Plus:
            StartRelative(kPlus);
            break;
        case KeypadKey::Minus:
            StartRelative(kMinus);
            break;
        case KeypadKey::PlusOne:
        case KeypadKey::MinusOne:
        case KeypadKey::PlusTen:
        case KeypadKey::MinusTen:
            Step(StepOf(key));
            break;
        default:
            TypeDigit(static_cast<int>(key) - static_cast<int>(KeypadKey::Key0));
            break;
    }
    return true;
}

// Traces: "+2.5" with start 3 gives 5.5. A lone "-" gives the start itself. "5." gives 5. An empty
// text gives nothing.
std::optional<Real> NumericKeypad::Value() const {
    QString number = text_;
    QChar sign;
    if (!number.isEmpty() && IsSign(number.front())) {
        sign = number.front();
        number.remove(0, 1);
    }
    if (number.endsWith(kPoint)) {
        number.chop(1);
    }
    Real typed = 0;
    if (!number.isEmpty()) {
        typed = ReadNumber(number, kPoint);
        // A negative reading of the digits yields no value.
        if (typed < 0) {
            return std::nullopt;
        }
    } else if (sign.isNull()) {
        return std::nullopt;
    }
    // The table number returns before any sign is looked at: "5.2" gives 52.
    if (mode_ == KeypadMode::TableNumber) {
        return std::trunc(typed * 10 + kTenthsTolerance);
    }
    if (sign == kPlus) {
        return start_ + typed;
    }
    if (sign == kMinus) {
        // Start 3 with "-5" gives 0, not -2.
        return std::max<Real>(start_ - typed, 0);
    }
    return typed;
}

void NumericKeypad::TypeDigit(int digit) {
    // After construction or a step, the first digit clears the shown value: "3" followed by 7
    // becomes "7".
    if (replaceNext_) {
        text_.clear();
        replaceNext_ = false;
    }
    // A lone zero gives way to the digit typed after it ("0", "5" shows "5", and "+0", "5" "+5").
    const qsizetype numberStart = !text_.isEmpty() && IsSign(text_.front()) ? 1 : 0;
    if (text_.mid(numberStart) == QLatin1String("0")) {
        text_.chop(1);
    }
    // The length limit is checked after a lone zero is dropped, so "0" can still become "5" when
    // it sits at the limit.
    if (text_.size() >= kKeypadMaxLength) {
        return;
    }
    text_ += QChar(QLatin1Char('0').unicode() + digit);
}

void NumericKeypad::TypePoint() {
    if (replaceNext_) {
        // Replacing the shown value with a point starts a fresh fraction: "3" followed by a point
        // becomes "0.".
        text_ = QStringLiteral("0.");
        replaceNext_ = false;
        return;
    }
    if (text_.contains(kPoint)) {
        return;
    }
    // A bare sign counts as holding no digits: "+" followed by a point becomes "+0.".
    const bool noDigits = text_.isEmpty() || (text_.size() == 1 && IsSign(text_.front()));
    const QString added = noDigits ? QStringLiteral("0.") : QStringLiteral(".");
    if (text_.size() + added.size() > kKeypadMaxLength) {
        return;
    }
    text_ += added;
}

void NumericKeypad::DeleteLast() {
    text_.chop(text_.isEmpty() ? 0 : 1);
    // With nothing left the next digit starts afresh, and a relative entry has ended with its sign.
    replaceNext_ = text_.isEmpty();
}

// The sign replaces the whole text. With start 4, Plus, then 2, the text is "+2" and Value gives
// 6.
void NumericKeypad::StartRelative(QChar sign) {
    text_ = QString(sign);
    replaceNext_ = false;
}

void NumericKeypad::Step(int step) {
    // Starts from the current value, or from 0 when the text holds no number. For whole-number
    // modes the sum is cut: a Quantity of 2.5 plus one gives 3. A relative entry is replaced by
    // its absolute result: start 3 with "+2" and then +10 shows "15".
    Real value = Value().value_or(0) + step;
    if (IsWholeNumberMode(mode_)) {
        value = std::trunc(value);
    }
    // Never below zero: 4 stepped by -10 shows "0".
    text_ = Format(std::max<Real>(value, 0));
    // The stepped value stands like the starting one: typing replaces it.
    replaceNext_ = true;
}

QString NumericKeypad::Format(Real value) const {
    switch (mode_) {
        case KeypadMode::Quantity:
            return QuantityText(value, kPoint);
        case KeypadMode::Discount:
            // Discount shows whole percents, even for a fractional start.
            return QuantityText(std::trunc(value), kPoint);
        case KeypadMode::Service:
        case KeypadMode::Withdrawal:
            return MoneyText(priceSettings_, value, kPoint);
        case KeypadMode::TableNumber:
        case KeypadMode::Plain:
            break;
    }
    return QuantityText(value, kPoint);
}

}  // namespace qv
