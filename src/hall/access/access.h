#pragma once

// Passwords of the terminal: the one password prompt, the password switches that guard single
// actions and modes, the rule that guards every change of an order, the check of the passwords
// when the settings are applied, and the close-program password.

#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "platform/card_reader.h"

namespace qv {

class MessageCatalogue;
class Terminal;
struct Settings;

// Keeps the characters '0'..'9' in their order and drops every other character.
QString DigitsOnly(const QString& text);

// The code of a card read by the RFID reader: the first seven bytes of the buffer as two-digit
// upper-case hexadecimal numbers, joined; every letter A..Z of that text replaced by its
// position counted from 0 (A "0", B "1", ... F "5"); then only the digits kept.
QString CardCodeFromReader(const CardReader::Buffer& buffer);

// The password switches of the settings, each guarding one action or mode.
enum class PasswordSwitch {
    Administrator,          // CheckBox_ParolA: entering the administrator mode
    CashClosing,            // CheckBox_ParolZ: entering the cash closing and reports mode
    Settings,               // CheckBox_ParolN: entering the settings mode
    Order,                  // CheckBox_ParolZakaz: changing an order without a personal sign-in
    RemoveDishes,           // CheckBox_ParolUdalBl: removing sent lines, or lines of a printed bill
    MoveDishes,             // CheckBox_ParolPerenosBl: moving lines or orders to another table
    DiscountService,        // CheckBox_ParolSkidkObsl: a discount or the service charge of an order
    LineNotes,              // CheckBox_ParolUstPrim: setting or cancelling line notes
    PrintCheck,             // CheckBox_ParolPetChek: printing the bill
    Payment,                // CheckBox_ParolOpZak: paying an order; also marks the cashier
    IgnoreFiscalRegistrar,  // Check_IgnorFisReg: paying without the fiscal registrar
    CloseDay,               // CheckBox_ParolZakDen: closing the day, clearing the cash drawer, cash moves
    Returns,                // CheckBox_ParolVozvrBl: returns of sold dishes
    CloseProgram,           // CheckBox_ParolZakProg: closing the program
    Booking,                // CheckBox_ParolBron: booking a table (one password only)
};

inline constexpr std::array<PasswordSwitch, 15> kPasswordSwitches = {
    PasswordSwitch::Administrator,
    PasswordSwitch::CashClosing,
    PasswordSwitch::Settings,
    PasswordSwitch::Order,
    PasswordSwitch::RemoveDishes,
    PasswordSwitch::MoveDishes,
    PasswordSwitch::DiscountService,
    PasswordSwitch::LineNotes,
    PasswordSwitch::PrintCheck,
    PasswordSwitch::Payment,
    PasswordSwitch::IgnoreFiscalRegistrar,
    PasswordSwitch::CloseDay,
    PasswordSwitch::Returns,
    PasswordSwitch::CloseProgram,
    PasswordSwitch::Booking,
};

// Where a switch and its passwords live in the settings, and how the settings page names them.
struct PasswordSwitchEntry {
    PasswordSwitch which;
    bool Settings::*enabled;
    QString Settings::*first;
    QString Settings::*second;  // null for the booking switch, which has one password
    const char* switchName;     // object name of the check box
    const char* firstName;      // object names of the password edits
    const char* secondName;     // null when there is no second password
    int captionLine;            // catalogue line of the check box caption
};
const PasswordSwitchEntry& SwitchEntry(PasswordSwitch which);

// A switch with its two passwords, as a guarded step asks them.
struct PasswordGuard {
    bool enabled = false;
    QString first;
    QString second;
};
PasswordGuard GuardFor(const Settings& settings, PasswordSwitch which);

// Whether an entered code opens a password: equal to the upper-cased password, which is not empty.
bool CodeMatchesPassword(const QString& code, const QString& password);
bool CodeMatchesGuard(const QString& code, const PasswordGuard& guard);

// The password prompt of the program. Returns true when access is DENIED.
// With the switch off nothing is asked and access is given. Otherwise the last entered code is
// cleared and a code is asked: typed (on the keypad with touch control, else in the password box)
// or, with cards for staff identification, read from a card (the prompts' staff card). The code's digits
// become the last entered code (empty on cancel). Either password opens; an empty entry never does. A refusal
// shows no message: the caller simply does not go on.
bool CheckPassword(Terminal& terminal, bool enabled, const QString& first, const QString& second);
bool CheckPassword(Terminal& terminal, const PasswordGuard& guard);
bool CheckPassword(Terminal& terminal, PasswordSwitch which);

// Asks one code only to read it, whatever the switches say: the last entered code afterwards.
QString AskCode(Terminal& terminal);

// Staff data are recorded in orders and staff sign in with their own passwords: the signed-in
// user is trusted with orders.
bool PersonalSignInInForce(const Settings& settings);

// The rule that guards every command changing an order. When the command's own switch is on and
// its condition holds (for removal: the line was sent or the bill printed), that switch's
// password is asked; otherwise the order password is asked unless a personal sign-in is in
// force. Returns true when the command is DENIED.
bool OrderRuleDenied(Terminal& terminal, std::optional<PasswordSwitch> own = std::nullopt,
                     bool ownConditionHolds = true);

// What applying the passwords of the settings page did.
struct PasswordApplyResult {
    bool accepted = true;
    QStringList messages;                     // one per refused password, to show the person
    std::vector<PasswordSwitch> refused;      // switches with a password that has no digit
    bool serviceCodeRefused = false;          // the service code has text but no digit
    std::vector<PasswordSwitch> switchedOff;  // on with both passwords empty: stored as off
};

// Applies the passwords as the settings page is left. A password (or the service code) that has
// characters but not one digit is refused: `settings` stay exactly as they were and the
// messages say which guard is wrong, so nothing typed is lost and no guard is switched off
// behind the person's back. Otherwise every password and the service code are reduced to their
// digits, and a switch whose passwords are both empty is stored as off.
PasswordApplyResult ValidatePasswordsOnApply(Settings& settings, const MessageCatalogue& texts);

// The same without refusing the whole page, for a close that asks nothing: a guard with a password
// that has no digit keeps what `stored` holds (its switch and both passwords), and so does the
// service code; every other password is applied as above. `refused` (and `messages`) name what was
// kept back; `accepted` is false when anything was.
PasswordApplyResult ApplyPasswordsKeepingRefused(Settings& edited, const Settings& stored,
                                                 const MessageCatalogue& texts);

// Whether the program may close now. A close requested by the system (SIGTERM, SIGINT) is never
// held up; otherwise the close-program password is asked when its switch is on.
bool CloseProgramAllowed(Terminal& terminal, bool requestedBySignal);

}  // namespace qv
