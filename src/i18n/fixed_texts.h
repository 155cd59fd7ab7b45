#pragma once

#include <QString>

#include <array>
#include <optional>

#include "i18n/message_lines.h"

namespace qv {

class MessageCatalogue;

// The small tables taken from the catalogue while it is applied, for texts that code joins itself.
enum class FixedTable { Months, Weekdays, Roles, Counters };

// Catalogue lines of each table, in entry order: the twelve months from kMsgJanuary, the seven
// weekdays from kMsgMonday, and these.
inline constexpr std::array<int, 4> kRoleLines{kMsgKitchen, kMsgBarman, kMsgWaiter, kMsgCashier};
inline constexpr std::array<int, 5> kCounterLines{kMsgDishCounter, kMsgPositionCounter, kMsgStaffCounter,
                                                  kMsgTypeCounter, kMsgResponsibleCounter};

// Where a catalogue line goes among the fixed tables.
struct FixedTableEntry {
    FixedTable table = FixedTable::Months;
    int entry = 0;
};
std::optional<FixedTableEntry> FixedTableEntryOfLine(int line);

// The table's name as written in the caption targets ("months", "weekdays", "roles", "counters").
QString FixedTableName(FixedTable table);
std::optional<FixedTable> FixedTableFromName(const QString& name);

// A counter template split for "prefix + n + middle + total".
struct CounterTemplate {
    QString prefix;  // text before the first "1"
    QString middle;  // text between that "1" and the first "5" after it
};

// Splits a counter template at its first "1" and the first "5" after it. A template without that
// pair cannot place the two numbers: it becomes the whole text, a blank and "n/total".
CounterTemplate SplitCounterTemplate(const QString& text);

// "prefix + n + middle + total", e.g. "Блюдо 3 из 12".
QString CounterText(const CounterTemplate& counter, int n, int total);

// The fixed tables of the running language; an entry keeps its text until a later application reaches it.
struct FixedTexts {
    std::array<QString, 12> monthsGenitive;
    std::array<QString, 7> weekdays;   // Monday first
    std::array<QString, 4> roleNames;  // indexed by the responsible code: kitchen, barman, waiter, cashier
    std::array<CounterTemplate, 5> counters;  // in the order of kCounterLines

    // Stores the text of catalogue line `line` in its table; false when the line belongs to none.
    bool Take(int line, const QString& text);
    // Every table filled from `catalogue` without length checks.
    static FixedTexts FromCatalogue(const MessageCatalogue& catalogue);
};

}  // namespace qv
