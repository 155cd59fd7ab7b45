#pragma once

// The one way a check is changed. Whatever changes a check (an order command of the hall, the
// kitchen send, the bill, the payment, signing in, the table board) ends its change here: the check
// gets its change stamp `DAT_IZM`, it is to be written again (`ZapBD` off), the table state is to
// be saved, and its table is to be redrawn. Which storage writes it and when is not the caller's
// business: the order book takes the checks marked here. The views are told once the command is
// over (TellViewsOfChangedTables), so that a table is redrawn once, as the command left it.

#include <cstdint>
#include <optional>

#include "model/types.h"

namespace qv {

class Terminal;
struct AListStol;
struct AListStolB;
struct Settings;

// What a change touched, and so what the printed bill still is worth.
enum class OrderChange : std::uint8_t {
    // The order of its lines only: it is written again, and keeps its change stamp, so that
    // sorting a check on one terminal never wins over lines another terminal added meanwhile.
    Arrangement,
    // Who serves the check, its guests, its kitchen marks, its bill being printed: the bill stays
    // as it is.
    Details,
    // What the bill shows beside the lines (the discount, the service charge): the bill is to be
    // printed again.
    Bill,
    // Its lines: the bill is to be printed again, and with the percent service method a charge set
    // by hand gives way to the computed one.
    Lines,
};

// Marks check `order` of table `tableIndex` changed now, or at `at` (the moment of a payment); a
// new arrangement of its lines keeps the stamp it had.
void MarkOrderChanged(Terminal& terminal, int tableIndex, AListStol& order, OrderChange change,
                      std::optional<TDateTime> at = std::nullopt);

// Asks for table `tableIndex` to be redrawn with the changed ones, when no check of it was marked
// (a check emptied as new, the current table at the end of a command).
void RedrawTable(Terminal& terminal, int tableIndex);

// Redraws every table marked since the last time, each once, and forgets them.
void TellViewsOfChangedTables(Terminal& terminal);

// A line that was added or changed carries the stamp of its check's change.
void StampLine(const AListStol& order, AListStolB& line);

// The service charge is a percent of the order (EffectiveServiceMethod: per guest without guests
// counts as percent).
bool PercentServiceMethod(const Settings& settings);

}  // namespace qv
