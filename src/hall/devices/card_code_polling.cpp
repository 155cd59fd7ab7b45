/*
 * On each main-clock tick, decides whether a card is read for the hall's bar-code field. Nothing
 * is read on early ticks, while a card window is open, or when the hall's bar-code and RFID
 * options are not both on.
 */
#include "hall/devices/card_code_polling.h"

#include "hall/access/work_modes.h"
#include "model/terminal.h"

namespace qv {

CardCodeTarget CardCodeTargetOnClockTick(const Terminal& terminal, int tick) {
    if (tick < kFirstCardPollingTick || terminal.hall.CardWindowOpen) {
        return CardCodeTarget::None;
    }
    const Settings& s = terminal.settings;
    if (terminal.run.CurrentMode == kModeHall && s.CheckBox_IspStrih && s.Check_IspRFID_BL) {
        return CardCodeTarget::BarCodeField;
    }
    return CardCodeTarget::None;
}

}  // namespace qv
