#pragma once

#include <cstdint>

namespace qv {

// The settings of the terminal that the record operations read.
struct Settings {
    bool Panel_IspDanBO = false;       // record barman/waiter data in the order
    bool CheckBox_NeOchRab = false;    // keep the worker after the order is paid
    bool CheckBox_IspCvOfPar = false;  // personal passwords
    bool CheckBox_ZapOBStol = false;   // staff assigned to tables
    bool Panel_IspDopStol = false;     // extra table properties
    bool CheckBox_IspStopList = false;
    bool AutoCheckNumber = false;
    bool IspolZvuk = true;                 // sounds on
    std::uint8_t RadioBox_StopListBl = 1;  // 1 = the stop list counts dishes
    std::int32_t CurrentCheckNumber = 0;
};

}  // namespace qv
