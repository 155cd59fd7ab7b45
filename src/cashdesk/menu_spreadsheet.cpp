#include "cashdesk/menu_spreadsheet.h"

#include "model/terminal.h"

namespace qv {

// Filled in by the menu's own change.
std::optional<SpreadsheetSheet> BuildSimpleMenu(Terminal&) {
    return std::nullopt;
}

}  // namespace qv
