/*
 * Sets notes and modifiers on the selected lines of the current order. Each command gets the
 * selection through EditableSelection, which gives no order when the current check may not be
 * edited. It then checks the order rule, marks the order changed as details, stamps every line it
 * touches and ends with FinishOrderCommand. Notes are bits OR-ed into a line's Prim, and Cancel
 * clears them together with the modifier. A modifier, picked in the modifier window or by its list
 * number, must pass ModifierUsable before PutModifier writes its text and id onto the lines.
 */
#include "hall/orders/order_notes.h"

#include <optional>

#include "hall/access/access.h"
#include "hall/orders/order_editing.h"
#include "i18n/message_lines.h"
#include "model/clock.h"
#include "model/data_mode_policy.h"
#include "model/record_operations.h"
#include "model/settings.h"
#include "model/terminal.h"
#include "model/user_prompts.h"

namespace qv {

namespace {

// Maps a note command to its bit in a line's Prim. Cancel has no bit and gives 0, because
// SetLineNote clears the notes for it instead of OR-ing a bit in.
Byte NoteBit(LineNoteCommand command) {
    switch (command) {
        case LineNoteCommand::CookLater:
            return kNoteCookLater;
        case LineNoteCommand::TakeAway:
            return kNoteTakeAway;
        case LineNoteCommand::Served:
            return kNoteServed;
        case LineNoteCommand::Cancel:
            break;
    }
    return 0;
}

// The current order and its selected lines, when a line command may change them.
struct SelectedLines {
    // Null when the current check may not be edited; callers test this before looking at `lines`.
    AListStol* order = nullptr;
    std::vector<int> lines;
};
SelectedLines EditableSelection(Terminal& terminal, const std::vector<int>& selectedRows) {
    const OrderRef ref = EditableCurrentOrder(terminal);
    if (!ref) {
        return {};
    }
    return SelectedLines{ref.order, SelectedLineIndexes(*ref.order, selectedRows)};
}

// Whether the modifier may go onto lines. One the database does not hold yet cannot be written
// with them: the local data are saved so that it gets stored, and the person tries again.
bool ModifierUsable(Terminal& terminal, const ModifierChoice& modifier) {
    if (!ModifierWaitsForStoring(terminal.settings, modifier.id)) {
        return true;
    }
    ShowWarning(terminal, terminal.Message(kMsgModifierNotStored));
    // Publishing the catalogue is what gets the modifier stored, so a later try can pass this
    // check.
    terminal.services.catalogueStore().PublishCatalogue(terminal);
    return false;
}

void PutModifier(Terminal& terminal, AListStol& order, const std::vector<int>& lines,
                 const ModifierChoice& modifier) {
    // The order is marked changed before any line is touched. Each line is then stamped and given
    // the modifier's text and id, which replace any modifier it had.
    MarkOrderChanged(terminal, terminal.hall.CurrentTableIndex, order, OrderChange::Details);
    for (const int index : lines) {
        AListStolB& line = *order.PLStol[index];
        StampLine(order, line);
        line.Modif = modifier.text;
        line.IDModif = modifier.id;
    }
    FinishOrderCommand(terminal);
}

}  // namespace

bool SetLineNote(Terminal& terminal, LineNoteCommand command, const std::vector<int>& selectedRows,
                 bool allLines) {
    const SelectedLines selection = EditableSelection(terminal, selectedRows);
    if (selection.order == nullptr || selection.lines.empty()) {
        return false;
    }
    // Asked only once a selection exists, so no password is asked for a command that would change
    // nothing.
    if (OrderRuleDenied(terminal, PasswordSwitch::LineNotes)) {
        return false;
    }
    AListStol& order = *selection.order;
    MarkOrderChanged(terminal, terminal.hall.CurrentTableIndex, order, OrderChange::Details);
    const auto apply = [&](AListStolB& line) {
        if (command == LineNoteCommand::Cancel) {
            line.Prim = 0;
            line.Modif.clear();
            line.IDModif = 0;
        } else {
            // Notes add up: setting TakeAway on a line already marked CookLater keeps both bits.
            line.Prim = static_cast<Byte>(line.Prim | NoteBit(command));
        }
        StampLine(order, line);
    };
    // With `allLines` every non-null line gets the note; the selection served only as the
    // precondition.
    if (allLines) {
        for (const auto& line : order.PLStol) {
            if (line != nullptr) {
                apply(*line);
            }
        }
    } else {
        for (const int index : selection.lines) {
            apply(*order.PLStol[index]);
        }
    }
    FinishOrderCommand(terminal);
    return true;
}

bool AddModifierToLines(Terminal& terminal, const std::vector<int>& selectedRows) {
    const SelectedLines selection = EditableSelection(terminal, selectedRows);
    if (selection.order == nullptr || selection.lines.empty() || OrderRuleDenied(terminal)) {
        return false;
    }
    const std::optional<ModifierChoice> modifier = terminal.hallPrompts().ChooseModifier(terminal);
    if (!modifier || !ModifierUsable(terminal, *modifier)) {
        return false;
    }
    // The window is modal, yet the selection is taken again rather than trusted across it.
    const SelectedLines after = EditableSelection(terminal, selectedRows);
    // A different order, or an empty selection after the window, ends the command with no line
    // changed.
    if (after.order != selection.order || after.lines.empty()) {
        return false;
    }
    PutModifier(terminal, *after.order, after.lines, *modifier);
    return true;
}

bool ApplyModifierNumber(Terminal& terminal, int number, const std::vector<int>& selectedRows) {
    // `number` counts from 1, so 1 is the list's first entry. A 0, a number past the end or an
    // empty slot returns before the selection or the rule is checked.
    if (number < 1 || number > static_cast<int>(terminal.catalogue.ModifierList.size()) ||
        terminal.catalogue.ModifierList[number - 1] == nullptr) {
        return false;
    }
    const SelectedLines selection = EditableSelection(terminal, selectedRows);
    if (selection.order == nullptr || selection.lines.empty() || OrderRuleDenied(terminal)) {
        return false;
    }
    const AListModif& listed = *terminal.catalogue.ModifierList[number - 1];
    const ModifierChoice modifier{listed.Modif, listed.ID};
    if (!ModifierUsable(terminal, modifier)) {
        return false;
    }
    PutModifier(terminal, *selection.order, selection.lines, modifier);
    return true;
}

}  // namespace qv
