#pragma once

#include <cstdint>

namespace qv {

class Terminal;

// The caption colours of occupied tables in the demo establishment (stored colour values: blue in
// the high byte, red in the low one): unpaid dark red, everything sent to the kitchen dark blue,
// bill printed dark green. A free table keeps the style's caption colour.
inline constexpr std::int32_t kDemoUnpaidColour = 0x0000B0;
inline constexpr std::int32_t kDemoServiceCheckColour = 0xB00000;
inline constexpr std::int32_t kDemoBillPrintedColour = 0x008000;

// Puts the demo establishment into a new terminal: its settings (file mode, 25 tables, the table
// colours above) and its catalogue (a menu of six dish types, units, modifiers, removal reasons, three
// staff members, two kitchen stations and a few discount-card clients).
void FillDemoEstablishment(Terminal& terminal);

}  // namespace qv
