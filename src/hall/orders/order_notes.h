#pragma once

// Notes and modifiers of the lines of the current order.

#include <vector>

#include "model/services.h"

namespace qv {

class Terminal;

// The note commands of the order list.
enum class LineNoteCommand {
    CookLater,  // "Приготовить попозже"
    TakeAway,   // "На вынос"
    Served,     // "Подано"
    Cancel,     // "Отмена": notes and modifier cleared
};

// Sets a note on the selected lines, or on every line of the check with `allLines` (the Ctrl key
// held); a line must be selected either way. Asks the notes password when its switch is on, else
// the order rule. The bill stays valid: notes do not change what the order costs. Returns whether
// lines changed.
bool SetLineNote(Terminal& terminal, LineNoteCommand command, const std::vector<int>& selectedRows,
                 bool allLines);

// "Добавить модификатор": the modifier chosen in the modifier window goes onto the selected lines.
// In database mode a modifier not yet stored there is refused (message 842) and the local data are
// saved so that it gets stored. Returns whether lines changed.
bool AddModifierToLines(Terminal& terminal, const std::vector<int>& selectedRows);

// Modifier `number` of the modifier list (from 1), typed with Shift, goes onto the selected lines;
// a number outside the list is ignored. Same rules as AddModifierToLines.
bool ApplyModifierNumber(Terminal& terminal, int number, const std::vector<int>& selectedRows);

}  // namespace qv
