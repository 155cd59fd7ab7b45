/*
 * Turns Qt key events into the hall's keyboard number entry, runs that entry as a small state
 * machine, and checks a finished entry against the board's tables or the modifier list. KeyPressed
 * starts, extends or finishes the entry, TimePassed ends it by the clock, and
 * ResolveFinishedNumber turns the digits into a zero-based index. The object has no timer, so the
 * caller must feed it every event and clock tick with their times.
 */
#include "hall/orders/number_entry.h"

#include "hall/orders/table_board.h"
#include "model/terminal.h"

namespace qv {

std::optional<NumberEntryKeyPress> NumberEntryKeyOf(int qtKey, Qt::KeyboardModifiers modifiers) {
    // Plus starts a table entry only when it carries KeypadModifier, so the main-row plus is
    // ignored.
    if (qtKey == Qt::Key_Control || qtKey == Qt::Key_PageUp || qtKey == Qt::Key_PageDown ||
        (qtKey == Qt::Key_Plus && modifiers.testFlag(Qt::KeypadModifier))) {
        return NumberEntryKeyPress{NumberEntryKey::StartTable};
    }
    if (qtKey == Qt::Key_Shift) {
        return NumberEntryKeyPress{NumberEntryKey::StartModifier};
    }
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) {
        return NumberEntryKeyPress{NumberEntryKey::Digit, qtKey - Qt::Key_0};
    }
    if (qtKey == Qt::Key_Return || qtKey == Qt::Key_Enter) {
        return NumberEntryKeyPress{NumberEntryKey::Enter};
    }
    return std::nullopt;
}

bool KeyboardNumberEntry::Takes(NumberEntryKey key) const {
    if (!active_) {
        return false;
    }
    return key == NumberEntryKey::Digit || (key == NumberEntryKey::Enter && !digits_.isEmpty());
}

std::optional<FinishedNumber> KeyboardNumberEntry::KeyPressed(NumberEntryKey key, int digit,
                                                              long long nowMs) {
    if (!active_) {
        if (key == NumberEntryKey::StartTable || key == NumberEntryKey::StartModifier) {
            active_ = key == NumberEntryKey::StartTable ? NumberEntryKind::Table : NumberEntryKind::Modifier;
            digits_.clear();
            startedMs_ = nowMs;
            lastEventMs_ = nowMs;
        }
        return std::nullopt;
    }
    if (key == NumberEntryKey::Enter && digits_.isEmpty()) {
        return std::nullopt;
    }
    // The keyboard hook sees some keys twice; the copy carries the very same time.
    if (lastEventMs_ && *lastEventMs_ == nowMs) {
        return std::nullopt;
    }
    lastEventMs_ = nowMs;
    // Any key at or after the deadline finishes the entry with the digits typed so far, without
    // adding itself. For an entry started at 1000, a digit at 2500 returns only the earlier
    // digits.
    if (nowMs - startedMs_ >= kNumberEntryMs) {
        return Finish();
    }
    if (key == NumberEntryKey::Enter) {
        return Finish();
    }
    // A start key, or a digit beyond the third, reaches this point and is dropped, though its time
    // has already been recorded for the duplicate check.
    if (key == NumberEntryKey::Digit && digit >= 0 && digit <= 9 && digits_.size() < kNumberEntryDigits) {
        digits_ += QChar(QLatin1Char('0').unicode() + digit);
    }
    return std::nullopt;
}

std::optional<FinishedNumber> KeyboardNumberEntry::TimePassed(long long nowMs) {
    if (!active_ || nowMs - startedMs_ < kNumberEntryMs) {
        return std::nullopt;
    }
    return Finish();
}

std::optional<FinishedNumber> KeyboardNumberEntry::Finish() {
    // Only reached while active_ holds a kind. Everything is reset so that the next start key
    // begins afresh.
    FinishedNumber finished{*active_, digits_};
    active_.reset();
    digits_.clear();
    lastEventMs_.reset();
    return finished;
}

std::optional<NumberEntryAction> ResolveFinishedNumber(const Terminal& terminal,
                                                       const FinishedNumber& number) {
    bool ok = false;
    const int n = number.digits.toInt(&ok);
    // toInt fails on empty digits, and "0" or "000" is below 1, so both are rejected.
    if (!ok || n < 1) {
        return std::nullopt;
    }
    const int limit = number.kind == NumberEntryKind::Table
                          ? BoardTableCount(terminal.settings)
                          : static_cast<int>(terminal.catalogue.ModifierList.size());
    if (n > limit) {
        return std::nullopt;
    }
    // A table entry of "12" on a board of 20 tables gives index 11.
    return NumberEntryAction{number.kind, n - 1};
}

}  // namespace qv
