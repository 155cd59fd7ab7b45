#pragma once

#include <cstdint>

namespace qv {

class Terminal;

// The fewest and most days of history the demo makes. The history keeps at most 180 days, and
// the oldest demo day is still kept on the day after yesterday only when one more day is kept.
inline constexpr int kDemoHistoryFewestDays = 1;
inline constexpr int kDemoHistoryMostDays = 179;

// Fills the order history of a terminal that holds the demo establishment (FillDemoEstablishment,
// its dishes numbered by a save) with `days` cash days of plausible sales, the last of them
// ending yesterday evening by the terminal's clock. Each day: a change deposit in the morning,
// paid orders at the demo's tables (some with a discount card, some with a service charge, paid in
// cash or by card), a few removed dishes, the evening collection as a withdrawal, the closed cash
// day with its counters added up from that day's records, and the staff's arrivals and
// departures. The days kept (`SpinEdit_IstorZakz`, `Spin_TabelVremI`) grow to hold them all. The
// same `seed` and clock give the same history.
void FillDemoHistory(Terminal& terminal, int days, std::uint32_t seed = 20240727);

}  // namespace qv
