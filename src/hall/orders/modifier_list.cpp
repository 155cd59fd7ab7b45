/*
 * Edits the terminal's catalogue ModifierList, a vector of owned AListModif records, where a row
 * is the position in that vector. Each operation checks its rows, changes the vector in place and
 * then calls MarkDataChanged. A refused operation returns before any change and marks nothing.
 * Sorting keeps its direction in a ModifierSortState that the caller holds between clicks.
 */
#include "hall/orders/modifier_list.h"

#include <algorithm>
#include <iterator>
#include <memory>

#include "i18n/message_lines.h"
#include "model/data_mode_policy.h"
#include "model/settings.h"
#include "model/terminal.h"
#include "model/text_cleaning.h"
#include "model/user_prompts.h"

namespace qv {

namespace {

bool ValidRow(const Terminal& terminal, int row) {
    return row >= 0 && row < static_cast<int>(terminal.catalogue.ModifierList.size());
}

}  // namespace

std::optional<int> AddModifier(Terminal& terminal, const QString& typed) {
    // The duplicate check runs on the cleaned text, so typed texts that clean to the same value,
    // in any letter case, count as duplicates.
    const QString text = CleanTypedName(terminal.settings, typed);
    if (text.isEmpty()) {
        return std::nullopt;
    }
    for (const auto& modifier : terminal.catalogue.ModifierList) {
        if (modifier->Modif.compare(text, Qt::CaseInsensitive) == 0) {
            ShowWarning(terminal, terminal.Message(kMsgModifierExists));
            return std::nullopt;
        }
    }
    auto modifier = std::make_unique<AListModif>();
    modifier->ID = 0;
    modifier->Modif = text;
    terminal.catalogue.ModifierList.push_back(std::move(modifier));
    terminal.MarkDataChanged();
    // The new modifier is appended, so its row is the new size minus one: with 4 modifiers before,
    // it returns 4.
    return static_cast<int>(terminal.catalogue.ModifierList.size()) - 1;
}

bool RemoveModifier(Terminal& terminal, int row) {
    if (!ValidRow(terminal, row)) {
        return false;
    }
    const QString question = terminal.Message(kMsgDeleteModifier) + QLatin1Char(' ') +
                             terminal.catalogue.ModifierList[static_cast<std::size_t>(row)]->Modif +
                             QLatin1Char(' ') + terminal.Message(kMsgFromTheList);
    if (!ConfirmYesNo(terminal, question)) {
        return false;
    }
    terminal.catalogue.ModifierList.erase(terminal.catalogue.ModifierList.begin() + row);
    terminal.MarkDataChanged();
    return true;
}

bool MoveModifier(Terminal& terminal, int from, int to) {
    if (!ValidRow(terminal, from)) {
        return false;
    }
    const int last = static_cast<int>(terminal.catalogue.ModifierList.size()) - 1;
    // A target of -1 or past the end becomes the last row. If from is already the last row, target
    // equals from and nothing moves.
    const int target = ValidRow(terminal, to) ? to : last;
    if (target == from) {
        return false;
    }
    auto& list = terminal.catalogue.ModifierList;
    const auto first = list.begin();
    // The moved row ends up at the target position; the rows between close up behind it.
    if (from < target) {
        // For from 1 to 3 on A,B,C,D, the rotate over rows 1..3 brings C and D forward and B to
        // row 3, giving A,C,D,B.
        std::rotate(first + from, first + from + 1, first + target + 1);
    } else {
        // For from 3 to 1 on A,B,C,D, the rotate over rows 1..3 puts D first, giving A,D,B,C.
        std::rotate(first + target, first + from, first + from + 1);
    }
    terminal.MarkDataChanged();
    return true;
}

void SortModifiers(Terminal& terminal, ModifierSortState& state, ModifierColumn column) {
    // A different column, including the first click when lastColumn is empty, starts ascending,
    // and the same column again flips the direction. Clicks Id, Id, Text give ascending,
    // descending, ascending.
    state.descending = state.lastColumn == column ? !state.descending : false;
    state.lastColumn = column;
    const bool descending = state.descending;
    const auto before = [column](const std::unique_ptr<AListModif>& a, const std::unique_ptr<AListModif>& b) {
        if (column == ModifierColumn::Id) {
            return a->ID < b->ID;
        }
        return a->Modif.compare(b->Modif, Qt::CaseInsensitive) < 0;
    };
    auto& list = terminal.catalogue.ModifierList;
    if (descending) {
        std::stable_sort(list.begin(), list.end(),
                         [&before](const auto& a, const auto& b) { return before(b, a); });
    } else {
        std::stable_sort(list.begin(), list.end(), before);
    }
    terminal.MarkDataChanged();
}

}  // namespace qv
