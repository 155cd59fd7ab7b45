#pragma once

// The main clock asks the RFID reader for a card once a tick and hands what it reads to the screen
// that takes card codes now. The first ticks after the start read nothing, and nothing is read while
// a card window is open, since that window reads the reader itself.

namespace qv {

class Terminal;

// Where a card read on a clock tick goes.
enum class CardCodeTarget {
    None,          // the reader is not asked
    BarCodeField,  // the hall's bar-code field, handled there as a scanned code
};

// The first clock tick (counted from 1) on which the reader is asked.
inline constexpr int kFirstCardPollingTick = 4;

// Where the card read on clock tick `tick` goes: the bar-code field in the hall mode while dishes
// are added by bar code (`CheckBox_IspStrih`), the reader feeds that field (`Check_IspRFID_BL`) and
// no card window is open; nowhere before tick `kFirstCardPollingTick`.
CardCodeTarget CardCodeTargetOnClockTick(const Terminal& terminal, int tick);

}  // namespace qv
