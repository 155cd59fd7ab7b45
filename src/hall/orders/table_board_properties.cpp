/*
 * Reads and writes the per-table properties held in the hall's table records, for the board's list
 * and editor, and changes how many tables the board shows. Reading and applying properties act
 * only on tables IsBoardTable accepts; applying and changing the count mark the data changed and
 * emit the terminal's table notifications, and a count change ends by opening table 0.
 * TableCountChangeNeedsConsent repeats the checks ChangeTableCount makes before it empties orders.
 */
#include "hall/orders/table_board_properties.h"

#include <algorithm>

#include "model/data_mode_policy.h"
#include "model/text_cleaning.h"

#include <QtGlobal>

#include "i18n/message_lines.h"
#include "model/colour.h"
#include "model/record_operations.h"
#include "model/terminal.h"
#include "model/text_fit.h"

namespace qv {

namespace {

constexpr int kMaxDiscount = 100;
// Upper bound for a requested table count.
constexpr int kMaxBoardTables = kTableCount - 1;

// Exact, case-sensitive match on the trimmed name; with duplicate names the first in StaffList
// wins, and no match gives nullptr.
const AListOB* StaffMemberNamed(const Terminal& terminal, const QString& name) {
    for (const auto& member : terminal.catalogue.StaffList) {
        if (member->Naim_OB.trimmed() == name) {
            return member.get();
        }
    }
    return nullptr;
}

}  // namespace

std::vector<TablePropertiesRow> TablePropertiesRows(const Terminal& terminal) {
    std::vector<TablePropertiesRow> rows;
    const int count = BoardTableCount(terminal.settings);
    // Indexes below the board count that IsBoardTable rejects get no row, so a row's index can
    // differ from its position in the result.
    for (int i = 0; i < count; ++i) {
        if (!IsBoardTable(terminal, i)) {
            continue;
        }
        const AListStolK& table = *terminal.hall.TableList[i];
        TablePropertiesRow row;
        row.tableIndex = i;
        row.number = QString::number(i + 1);
        row.name = table.NameStol;
        row.staffName = table.Naim_OB;
        // A zero discount shows blank and colour 0 leaves the colour invalid, so the row keeps the
        // default paint.
        row.discount = table.Skidka > 0 ? QString::number(table.Skidka) : QString();
        if (table.Color != 0) {
            row.colour = ToQColor(table.Color);
        }
        rows.push_back(row);
    }
    return rows;
}

std::optional<TableProperties> TablePropertiesOf(const Terminal& terminal, int tableIndex) {
    if (!IsBoardTable(terminal, tableIndex)) {
        return std::nullopt;
    }
    const AListStolK& table = *terminal.hall.TableList[tableIndex];
    return TableProperties{table.NameStol, table.Color, table.Skidka, table.Naim_OB.trimmed(), table.Prim};
}

QStringList TableStaffChoices(const Terminal& terminal) {
    // The leading empty entry lets the editor unassign the staff member.
    QStringList choices{QString()};
    for (const auto& member : terminal.catalogue.StaffList) {
        choices << member->Naim_OB.trimmed();
    }
    return choices;
}

bool ApplyTableProperties(Terminal& terminal, int tableIndex, const TableProperties& properties) {
    if (!IsBoardTable(terminal, tableIndex)) {
        return false;
    }
    AListStolK& table = *terminal.hall.TableList[tableIndex];
    table.NameStol = CutToLimit(CleanTypedName(terminal.settings, properties.name), kTableNameLimit);
    table.Color = properties.colour;
    // Clamped before the Byte cast, so 150 stores 100 and -5 stores 0 rather than wrapping.
    table.Skidka = static_cast<Byte>(qBound(0, properties.discount, kMaxDiscount));

    const QString staffName = CutToLimit(properties.staffName.trimmed(), kTableStaffNameLimit);
    // A blank name unassigns; a name matching no staff member is still kept, with ID_OB 0.
    if (staffName.isEmpty()) {
        table.ID_OB = 0;
        table.Naim_OB.clear();
    } else {
        const AListOB* member = StaffMemberNamed(terminal, staffName);
        table.ID_OB = member != nullptr ? member->ID : 0;
        table.Naim_OB = staffName;
    }

    const QString note = CutToLimit(properties.note, kTableNoteLimit);
    // PrimT is set only when the note text changes, so applying the same note again keeps it.
    if (note != table.Prim) {
        table.Prim = note;
        table.PrimT = terminal.Message(kMsgNote);
    }

    terminal.MarkDataChanged();
    emit terminal.notifications.tableChanged(tableIndex);
    if (tableIndex == terminal.hall.CurrentTableIndex) {
        emit terminal.notifications.orderViewChanged();
    }
    return true;
}

bool TableCountChangeNeedsConsent(const Terminal& terminal, int newCount) {
    const Settings& settings = terminal.settings;
    // Compared after the same clamp ChangeTableCount applies, so a request equal to the board's
    // count once clamped needs nothing.
    if (qBound(1, newCount, kMaxBoardTables) == BoardTableCount(settings)) {
        return false;
    }
    // ChangeTableCount asks the person in this case, so consent is needed whatever the tables
    // hold; otherwise only when some table has lines to lose.
    if (TableCountChangeConfirmed(settings)) {
        return true;
    }
    return std::any_of(terminal.hall.TableList.begin(), terminal.hall.TableList.end(),
                       [](const auto& table) { return table != nullptr && TableLineCount(*table) > 0; });
}

TableCountChange ChangeTableCount(Terminal& terminal, int newCount) {
    Settings& settings = terminal.settings;
    const int count = qBound(1, newCount, kMaxBoardTables);
    const int oldCount = BoardTableCount(settings);
    if (count == oldCount) {
        // The board keeps its tables; a stored count outside the range is only put right.
        if (settings.TableCount != count) {
            settings.TableCount = count;
            terminal.MarkDataChanged();
        }
        return TableCountChange::Unchanged;
    }
    // A refusal returns Cancelled before anything is touched.
    if (TableCountChangeConfirmed(settings) &&
        !ConfirmYesNo(terminal, terminal.Message(kMsgTableCountChanged))) {
        return TableCountChange::Cancelled;
    }
    // Every table record is emptied, including those beyond the new count: PozZak reset and each
    // check passed to InitOrder.
    for (const auto& table : terminal.hall.TableList) {
        if (table == nullptr) {
            continue;
        }
        table->PozZak = 0;
        for (const auto& check : table->PLStol) {
            if (check != nullptr) {
                InitOrder(settings, *check, false, true);
            }
        }
    }
    settings.TableCount = count;
    terminal.MarkDataChanged();
    // Uses the old count, so buttons of tables a smaller board drops are told to repaint too.
    for (int i = 0; i < oldCount; ++i) {
        emit terminal.notifications.tableChanged(i);
    }
    // Runs after TableCount is stored, so table 0 is checked against the new board; its result is
    // ignored.
    SelectTable(terminal, 0);
    return TableCountChange::Changed;
}

}  // namespace qv
