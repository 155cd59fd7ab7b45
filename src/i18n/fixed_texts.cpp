/*
 * Maps catalogue lines onto four small tables (months, weekdays, roles, counters) and fills
 * FixedTexts from them. FixedTableEntryOfLine alone decides which line lands in which table and at
 * what position. Take uses it to store one text, and FromCatalogue passes every catalogue line
 * through Take. Counter templates are split once when stored, so CounterText only joins the
 * prefix, the two numbers and the middle.
 */
#include "i18n/fixed_texts.h"

#include "i18n/message_catalogue.h"
#include "i18n/message_lines.h"

namespace qv {

std::optional<FixedTableEntry> FixedTableEntryOfLine(int line) {
    // Months and weekdays are contiguous runs, so kMsgJanuary+2 gives Months entry 2. Roles and
    // counters are searched one by one in their lists.
    if (line >= kMsgJanuary && line < kMsgJanuary + 12) {
        return FixedTableEntry{FixedTable::Months, line - kMsgJanuary};
    }
    if (line >= kMsgMonday && line < kMsgMonday + 7) {
        return FixedTableEntry{FixedTable::Weekdays, line - kMsgMonday};
    }
    for (std::size_t i = 0; i < kRoleLines.size(); ++i) {
        if (kRoleLines[i] == line) {
            return FixedTableEntry{FixedTable::Roles, static_cast<int>(i)};
        }
    }
    for (std::size_t i = 0; i < kCounterLines.size(); ++i) {
        if (kCounterLines[i] == line) {
            return FixedTableEntry{FixedTable::Counters, static_cast<int>(i)};
        }
    }
    return std::nullopt;
}

QString FixedTableName(FixedTable table) {
    switch (table) {
        case FixedTable::Months:
            return QStringLiteral("months");
        case FixedTable::Weekdays:
            return QStringLiteral("weekdays");
        case FixedTable::Roles:
            return QStringLiteral("roles");
        case FixedTable::Counters:
            return QStringLiteral("counters");
    }
    // Reached only for a value outside the four tables.
    return {};
}

// Works as the reverse of FixedTableName, so each name is spelled in one place; an unknown name
// gives nullopt.
std::optional<FixedTable> FixedTableFromName(const QString& name) {
    for (const FixedTable table :
         {FixedTable::Months, FixedTable::Weekdays, FixedTable::Roles, FixedTable::Counters}) {
        if (FixedTableName(table) == name) {
            return table;
        }
    }
    return std::nullopt;
}

CounterTemplate SplitCounterTemplate(const QString& text) {
    const qsizetype one = text.indexOf(QLatin1Char('1'));
    // The 5 is searched only after the 1. "Блюдо 1 из 5" gives prefix "Блюдо " and middle " из ",
    // so CounterText with 3 and 12 yields "Блюдо 3 из 12". Anything after the 5 is dropped.
    const qsizetype five = one < 0 ? -1 : text.indexOf(QLatin1Char('5'), one + 1);
    // Without the pair, "Dish" becomes prefix "Dish " and middle "/", giving "Dish 3/12". An empty
    // text gets no blank and gives "3/12".
    if (five < 0) {
        QString prefix = text;
        if (!prefix.isEmpty() && !prefix.endsWith(QLatin1Char(' '))) {
            prefix += QLatin1Char(' ');
        }
        return {prefix, QStringLiteral("/")};
    }
    return {text.left(one), text.mid(one + 1, five - one - 1)};
}

QString CounterText(const CounterTemplate& counter, int n, int total) {
    return counter.prefix + QString::number(n) + counter.middle + QString::number(total);
}

bool FixedTexts::Take(int line, const QString& text) {
    const std::optional<FixedTableEntry> place = FixedTableEntryOfLine(line);
    if (!place) {
        return false;
    }
    // The entry fits its array: months run 0..11, weekdays 0..6, and the role and counter lists
    // match their arrays in size.
    const auto entry = static_cast<std::size_t>(place->entry);
    switch (place->table) {
        case FixedTable::Months:
            monthsGenitive[entry] = text;
            break;
        case FixedTable::Weekdays:
            weekdays[entry] = text;
            break;
        case FixedTable::Roles:
            roleNames[entry] = text;
            break;
        case FixedTable::Counters:
            counters[entry] = SplitCounterTemplate(text);
            break;
    }
    return true;
}

FixedTexts FixedTexts::FromCatalogue(const MessageCatalogue& catalogue) {
    FixedTexts texts;
    // Every line is tried and those outside the tables are skipped. No limit is checked here,
    // unlike the caption-target path.
    for (int line = 0; line < kCatalogueLines; ++line) {
        if (FixedTableEntryOfLine(line)) {
            texts.Take(line, catalogue.Message(line));
        }
    }
    return texts;
}

}  // namespace qv
