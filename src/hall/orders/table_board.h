#pragma once

#include "files/action_log_codes.h"

// The table board of the hall: which tables it shows, their captions and colours, choosing a table
// and one of its checks, adding a check to a table and the number of guests of the current check.
// Everything here decides over the terminal's state; the widgets only show what it says and pass
// the person's clicks in.

#include <QColor>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "hall/orders/discount_service.h"
#include "model/hall_state.h"
#include "model/records.h"
#include "model/settings.h"

namespace qv {

class Terminal;

// The two kinds of table buttons: the board of the hall page and the freely arranged scheme.
enum class TableButtonKind { Board, Scheme };

// Object names of the table buttons: "SpeedButtonN" + index on the board, "SpeedButtonS" + index on
// the scheme. Both prefixes are 12 characters long.
QString TableButtonName(TableButtonKind kind, int tableIndex);
// The table index a button name carries after its 12-character prefix; nothing when no number
// follows (such a button is ignored on click).
std::optional<int> TableIndexFromButtonName(const QString& name);

// Number of tables on the board: the table count setting, kept within 1..300.
int BoardTableCount(const Settings& settings);
// Whether the table index is one of the tables the board shows.
bool IsBoardTable(const Terminal& terminal, int tableIndex);

// The caption of a table: its name when the extra table properties are on and the name is set,
// otherwise its number (index + 1).
QString TableCaption(const Settings& settings, const AListStolK& table, int tableIndex);

// Lines of one check and of all ten checks of a table.
int CheckLineCount(const AListStol& check);
int TableLineCount(const AListStolK& table);

// How a table button looks. An invalid colour leaves the style's own colour.
struct TableButtonLook {
    QString caption;
    int lineCount = 0;     // lines in all ten checks; 0 for a free table
    QColor captionColour;  // invalid for a free table without booking or delivery
    bool bold = true;
    bool underline = false;  // staff colours: the bill of the check was printed
    QColor background;       // the table's own colour, when it is painted as the background
    int fontReductionPercent = 0;
    // A disabled button keeps its caption colour instead of the greyed text (staff colours on an
    // occupied table show whose table it is even while the board is locked).
    bool colourWhenDisabled = false;

    bool operator==(const TableButtonLook&) const = default;
};

// The look of a table's buttons from the state of one of its checks: the current check for the
// current table, check 0 for every other one. A free table keeps the style's colour; an occupied one
// is coloured by its waiter (staff colours) or by the state of the check: not paid, everything sent
// to the kitchen, bill printed (which wins). A delivery check and a booking colour the caption over
// that, the booking winning.
TableButtonLook ShowTableState(const Terminal& terminal, int tableIndex);

// The tooltip of a table button: the table note, then the booking or delivery text after a blank
// line. Empty when the table has none of them.
QString TableHintText(const AListStolK& table);

// One check tab as shown.
struct CheckTab {
    int checkIndex = 0;
    QString caption;  // " " + table caption + "." + check number + " "
    bool printed = false;
    QColor textColour;  // "after the bill" colour for a printed check, else "not paid"
};
std::vector<CheckTab> CheckTabs(const Terminal& terminal, const CheckTabStrip& strip);

// The tabs a table gets when it is opened: every check with lines and the one it remembers.
CheckTabStrip TabsForTable(const Terminal& terminal, int tableIndex);

// Opens a table on the board (`SelectTable`): the table's remembered check becomes current, the tabs
// are made for every check with lines and for the remembered one, and the table becomes current.
// Returns false, changing nothing, for a table the board does not show.
bool SelectTable(Terminal& terminal, int tableIndex);

// A click on a table button (`ButtonClicked`): the table of the button name is opened and a beep
// sounds. A name without a number is ignored. Returns whether a table was opened.
bool ButtonClicked(Terminal& terminal, const QString& buttonName);

// A click on a check tab (`PageControlKZChange`): the check becomes current and is remembered as the
// table's shown check. Returns false for a check index outside 0..9.
bool SelectCheck(Terminal& terminal, int checkIndex);

// What adding a check came to.
enum class AddCheckResult {
    Added,           // a new check is current and has its tab
    SameCheck,       // the table was empty: its first check is the new one, nothing to show
    Locked,          // order editing is locked
    PasswordDenied,  // the order password was refused
    AllChecksUsed,   // all ten checks have lines; the person was told
    NoTable,         // the current table is not on the board
};

// Adds a check to the current table (`AddCheck`): the new check is the first without lines.
AddCheckResult AddCheck(Terminal& terminal);

// The entries of the guests combo: two blanks and the numbers 1 .. SpinEdit_Klient.
QStringList GuestItems(const Settings& settings);
// The entry showing the check's guests (Klient - 1); -1 when that is not an entry.
int GuestItemOf(const Settings& settings, const AListStol& check);
// Choosing entry `item` of the guests combo (`OfficeComboBox_KlientCloseUp`): the current check gets
// item + 1 guests and is marked to be written; the order view is rebuilt when the service charge is
// taken per guest. Refused (false) for an entry outside the list, while order editing is locked and
// for a delivery check.
bool ChooseGuests(Terminal& terminal, int item);

}  // namespace qv
