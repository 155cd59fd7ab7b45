#pragma once

// The properties of the board's tables kept in their records: name, colour, discount, the staff
// member a table is assigned to and the table's note; and changing how many tables the board has.

#include <QColor>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "hall/orders/table_board.h"
#include "model/types.h"

namespace qv {

class Terminal;

// Longest texts a table record keeps.
inline constexpr int kTableNameLimit = 29;
inline constexpr int kTableStaffNameLimit = 149;
inline constexpr int kTableNoteLimit = 299;

// One row of the properties list (`ListView_NStol`).
struct TablePropertiesRow {
    int tableIndex = 0;
    QString number;     // index + 1
    QString name;       // NameStol
    QString staffName;  // the staff member the table is assigned to
    QString discount;   // blank when the table has none
    QColor colour;      // the row is painted in the table's colour; invalid when it has none
};
// A row for every table of the board, in order.
std::vector<TablePropertiesRow> TablePropertiesRows(const Terminal& terminal);

// What the properties editor shows and takes for one table.
struct TableProperties {
    QString name;
    TColor colour = 0;  // 0: no colour of its own
    int discount = 0;   // percent, 0..100
    QString staffName;  // empty: no staff member assigned
    QString note;

    bool operator==(const TableProperties&) const = default;
};
// The properties of a board table; nothing for a table the board does not show.
std::optional<TableProperties> TablePropertiesOf(const Terminal& terminal, int tableIndex);

// The entries of the staff chooser (`ComboBoxEx_FIO_Rab`): an empty first entry, then every staff
// member's trimmed name.
QStringList TableStaffChoices(const Terminal& terminal);

// Stores the properties ("Применить", `Button_IspDopStolClick`): the cleaned name, the colour, the
// discount kept within 0..100, the staff member (the trimmed name with the id of the staff member of
// that name, or none), the note. Texts are cut to what the record keeps. Marks the data changed and
// repaints the table. Returns false, changing nothing, for a table the board does not show.
bool ApplyTableProperties(Terminal& terminal, int tableIndex, const TableProperties& properties);

// What changing the number of tables came to.
enum class TableCountChange { Unchanged, Cancelled, Changed };

// Sets how many tables the board shows (1..300). Every order of every table is emptied: in file mode
// only after the person agrees (message 90), in database mode without asking, the orders coming back
// with the next refresh. Table 0 is then opened.
TableCountChange ChangeTableCount(Terminal& terminal, int newCount);

// Whether ChangeTableCount to `newCount` needs more than the change itself: in file mode it asks the
// person, in database mode it empties the tables, which matters when one of them holds lines. A
// count the board already shows needs nothing.
bool TableCountChangeNeedsConsent(const Terminal& terminal, int newCount);

}  // namespace qv
