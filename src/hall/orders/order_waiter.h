#pragma once

// Who serves an order and for how many guests, as a printed check needs them: taken from what the
// waiter and guest boxes show for the order (they follow the order).

namespace qv {

class Terminal;
struct AListStol;

// The waiter of the order: none without staff data; otherwise the one chosen for it, with the staff
// member's role (a waiter identified at sign-in is already on the order). False, after message 94,
// when a waiter is required and none is chosen.
bool TakeOrderWaiter(Terminal& terminal, AListStol& order);

// The guests: one, or the number chosen for the order when it must carry them. False, after message
// 96, when the number is required and none is chosen.
bool TakeOrderGuests(Terminal& terminal, AListStol& order);

}  // namespace qv
