#pragma once

#include <QString>

#include <cstdint>

namespace qv {

class Terminal;

// The caption colours of occupied tables in the demo establishment (stored colour values: blue in
// the high byte, red in the low one): unpaid dark red, everything sent to the kitchen dark blue,
// bill printed dark green. A free table keeps the style's caption colour.
inline constexpr std::int32_t kDemoUnpaidColour = 0x0000B0;
inline constexpr std::int32_t kDemoServiceCheckColour = 0xB00000;
inline constexpr std::int32_t kDemoBillPrintedColour = 0x008000;

// The demo's printers keep every check as a PDF file in a folder of the program folder: the kitchen
// and barman roles, and each kitchen station.
inline const QString kDemoKitchenPrinter = QStringLiteral("pdf:checks/kitchen");
inline const QString kDemoBarPrinter = QStringLiteral("pdf:checks/bar");
inline const QString kDemoKitchenStationPrinter = QStringLiteral("pdf:checks/station-kitchen");
inline const QString kDemoBarStationPrinter = QStringLiteral("pdf:checks/station-bar");

// Puts the demo establishment into a new terminal: its settings (file mode, 25 tables, the table
// colours above) and its catalogue (a menu of six dish types, units, modifiers, removal reasons, three
// staff members, two kitchen stations and a few discount-card clients), with the kitchen and barman
// checks printed to the folders above.
void FillDemoEstablishment(Terminal& terminal);

}  // namespace qv
