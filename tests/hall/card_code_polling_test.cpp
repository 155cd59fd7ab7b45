// Which clock ticks ask the card reader, and where the card read goes.
#include <gtest/gtest.h>

#include "hall/access/work_modes.h"
#include "hall/devices/card_code_polling.h"
#include "model/terminal.h"

namespace qv {
namespace {

// A card read goes to the hall's bar-code field only from tick 4 on, in hall mode, with bar codes
// on, with the reader feeding the field and with no card window open. Each later case breaks one
// of these conditions; -1 is the case of no mode chosen yet.
TEST(CardCodePolling, TheHallsBarCodeFieldTakesCardsFromTheFourthTickWhileNoCardWindowIsOpen) {
    struct Case {
        const char* name;
        int tick;
        int mode;
        bool barCodes;     // CheckBox_IspStrih
        bool readerFeeds;  // Check_IspRFID_BL
        bool cardWindowOpen;
        CardCodeTarget target;
    };
    const Case cases[] = {
        {"first tick", 1, kModeHall, true, true, false, CardCodeTarget::None},
        {"third tick", 3, kModeHall, true, true, false, CardCodeTarget::None},
        {"fourth tick", 4, kModeHall, true, true, false, CardCodeTarget::BarCodeField},
        {"later tick", 250, kModeHall, true, true, false, CardCodeTarget::BarCodeField},
        {"no bar codes", 4, kModeHall, false, true, false, CardCodeTarget::None},
        {"reader does not feed the field", 4, kModeHall, true, false, false, CardCodeTarget::None},
        {"card window open", 4, kModeHall, true, true, true, CardCodeTarget::None},
        {"administrator", 4, kModeAdministrator, true, true, false, CardCodeTarget::None},
        {"kitchen", 4, kModeKitchen, true, true, false, CardCodeTarget::None},
        {"cash closing", 4, kModeCashClosing, true, true, false, CardCodeTarget::None},
        {"settings", 4, kModeSettings, true, true, false, CardCodeTarget::None},
        {"before any mode", 4, -1, true, true, false, CardCodeTarget::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh Terminal per case keeps one case's settings out of the next.
        Terminal terminal;
        terminal.run.CurrentMode = c.mode;
        terminal.settings.CheckBox_IspStrih = c.barCodes;
        terminal.settings.Check_IspRFID_BL = c.readerFeeds;
        terminal.hall.CardWindowOpen = c.cardWindowOpen;
        EXPECT_EQ(CardCodeTargetOnClockTick(terminal, c.tick), c.target);
    }
}

}  // namespace
}  // namespace qv
