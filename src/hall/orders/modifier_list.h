#pragma once

// The rules of the modifier window over the terminal's `ModifierList`: adding a typed modifier,
// removing one after a question, moving a row by dragging and sorting by a column. Every change
// marks the local data for saving.

#include <QString>
#include <optional>

namespace qv {

class Terminal;

// Columns of the modifier window's list.
enum class ModifierColumn { Id = 0, Text = 1 };

// The sort order of the window's list: a second click on the same column reverses it.
struct ModifierSortState {
    std::optional<ModifierColumn> lastColumn;
    bool descending = false;
};

// Appends the cleaned text as a new modifier with id 0 and returns its row. Nothing for an empty
// text; a text already in the list (in any letter case) shows message 841 and adds nothing.
std::optional<int> AddModifier(Terminal& terminal, const QString& typed);

// Asks message 839 + " " + text + " " + message 460 and removes the row on Yes. False when the row
// does not exist or the person says no.
bool RemoveModifier(Terminal& terminal, int row);

// Moves the row onto the target row; a target outside the list (empty space) moves it to the end.
// False when nothing moved.
bool MoveModifier(Terminal& terminal, int from, int to);

// Sorts the list by id or by case-insensitive text, ascending on the first click on a column and
// reversing on each further click on the same one. Equal keys keep their order.
void SortModifiers(Terminal& terminal, ModifierSortState& state, ModifierColumn column);

}  // namespace qv
