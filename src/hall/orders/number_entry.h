#pragma once

// The number typed on the keyboard in the hall: Ctrl, Page Up, Page Down or the numeric-pad "+"
// start a table number, Shift a modifier number; up to three digits follow, and Enter or 1.5
// seconds after the start end the entry. An entry takes Enter only once it holds a digit: until
// then Enter (and Ctrl+Enter, Ctrl having started the entry) goes on to its command. The caller
// passes the time of every event in and opens the table or applies the modifier that a finished
// entry names.

#include <QString>
#include <Qt>
#include <optional>

namespace qv {

class Terminal;

// How long an entry lives after its start (`Timer2`).
inline constexpr long long kNumberEntryMs = 1500;
inline constexpr int kNumberEntryDigits = 3;

// The keys the entry listens to; every other key is ignored.
enum class NumberEntryKey {
    StartTable,     // Ctrl, Page Up, Page Down, numeric-pad "+"
    StartModifier,  // Shift
    Digit,          // 0..9 of the main row or of the numeric pad
    Enter,          // Return, or Enter of the numeric pad
};

// A key of the keyboard as the entry sees it.
struct NumberEntryKeyPress {
    NumberEntryKey key = NumberEntryKey::Enter;
    int digit = 0;  // for NumberEntryKey::Digit

    bool operator==(const NumberEntryKeyPress&) const = default;
};

// The entry's meaning of a Qt key with its modifiers; none for a key the entry never listens to.
std::optional<NumberEntryKeyPress> NumberEntryKeyOf(int qtKey, Qt::KeyboardModifiers modifiers);

enum class NumberEntryKind { Table, Modifier };

// A finished entry: what was typed, not yet checked against the tables or modifiers.
struct FinishedNumber {
    NumberEntryKind kind = NumberEntryKind::Table;
    QString digits;

    bool operator==(const FinishedNumber&) const = default;
};

class KeyboardNumberEntry {
  public:
    // A key event at `nowMs` (a monotonic clock). Returns the entry that Enter finished. Enter
    // before the first digit is not the entry's and changes nothing.
    std::optional<FinishedNumber> KeyPressed(NumberEntryKey key, int digit, long long nowMs);
    // Whether the running entry takes `key` for itself, so that it goes no further (to no shortcut,
    // no widget): its digits, and Enter once a digit is typed. A start key is always let through.
    bool Takes(NumberEntryKey key) const;
    // The clock moved on: an entry started kNumberEntryMs or longer ago finishes.
    std::optional<FinishedNumber> TimePassed(long long nowMs);

    // `Timer2` runs: an entry is active.
    bool Running() const { return active_.has_value(); }
    // When the running entry finishes by itself.
    long long DeadlineMs() const { return startedMs_ + kNumberEntryMs; }
    const QString& Digits() const { return digits_; }

  private:
    std::optional<FinishedNumber> Finish();

    std::optional<NumberEntryKind> active_;
    QString digits_;
    long long startedMs_ = 0;
    std::optional<long long> lastEventMs_;
};

// What a finished entry asks of the hall.
struct NumberEntryAction {
    NumberEntryKind kind = NumberEntryKind::Table;
    int index = 0;  // table index (number - 1) or modifier index (number - 1)

    bool operator==(const NumberEntryAction&) const = default;
};

// A table number 1..the board's table count opens table N - 1; a modifier number 1..the number of
// modifiers applies modifier N - 1. Any other number does nothing.
std::optional<NumberEntryAction> ResolveFinishedNumber(const Terminal& terminal,
                                                       const FinishedNumber& number);

}  // namespace qv
