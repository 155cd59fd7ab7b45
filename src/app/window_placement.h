#pragma once

namespace qv {

class TAForm1;
class Terminal;

// The main window's place on the screen: the kiosk state fills the screen and remembers the normal
// window to come back to; the normal state takes the stored place and size.
void EnterKioskState(Terminal& terminal, TAForm1& window);
void EnterNormalState(const Terminal& terminal, TAForm1& window);
// The place and size the person gave the normal window, kept for the next start.
void RememberNormalWindow(Terminal& terminal, const TAForm1& window);

// A touch screen may work without the mouse cursor (`CheckBox_IspSensor` without `CheckBox_Kursor`).
// Keeps one override cursor while hidden; `hidden` tracks it between calls.
void ApplyCursorSetting(const Terminal& terminal, bool& hidden);

}  // namespace qv
