/*
 * Asks staff for a code, tests it against the password switches of the settings, and cleans those
 * passwords up when the settings page is applied. A fixed table ties each PasswordSwitch to its
 * check box and password fields through member pointers. The guard lookup, the apply-time check,
 * the digit reduction and the restore from stored settings therefore all reach the same fields
 * without naming them. Every prompt goes through AskForCode and leaves the entered digits in the
 * hall's LastEnteredCode, which callers read afterwards. The CheckPassword overloads return true
 * on denial, and the order rule and the close-program check build on them.
 */
#include "hall/access/access.h"

#include <QObject>
#include <QScopeGuard>
#include <algorithm>
#include <utility>

#include "i18n/message_catalogue.h"
#include "i18n/message_lines.h"
#include "model/settings.h"
#include "model/terminal.h"

namespace qv {

namespace {

// Only the first seven bytes of a reader buffer make up a card code; the rest of the buffer is not
// read.
constexpr int kCardBytesUsed = 7;

// clang-format off
const std::array<PasswordSwitchEntry, kPasswordSwitches.size()> kSwitchTable = {{
    {PasswordSwitch::Administrator, &Settings::CheckBox_ParolA, &Settings::PasEdit_ParolA,
     &Settings::PasEdit_ParolA2, "CheckBox_ParolA", "PasEdit_ParolA", "PasEdit_ParolA2", 658},
    {PasswordSwitch::CashClosing, &Settings::CheckBox_ParolZ, &Settings::PasEdit_ParolZ,
     &Settings::PasEdit_ParolZ2, "CheckBox_ParolZ", "PasEdit_ParolZ", "PasEdit_ParolZ2", 659},
    {PasswordSwitch::Settings, &Settings::CheckBox_ParolN, &Settings::PasEdit_ParolN,
     &Settings::PasEdit_ParolN2, "CheckBox_ParolN", "PasEdit_ParolN", "PasEdit_ParolN2", 660},
    {PasswordSwitch::Order, &Settings::CheckBox_ParolZakaz, &Settings::Password_ParolZakaz,
     &Settings::Password_ParolZakaz2, "CheckBox_ParolZakaz", "Password_ParolZakaz", "Password_ParolZakaz2", 661},
    {PasswordSwitch::RemoveDishes, &Settings::CheckBox_ParolUdalBl, &Settings::Password_ParolUdalBl,
     &Settings::Password_ParolUdalBl2, "CheckBox_ParolUdalBl", "Password_ParolUdalBl", "Password_ParolUdalBl2", 662},
    {PasswordSwitch::MoveDishes, &Settings::CheckBox_ParolPerenosBl, &Settings::Password_ParolPerenosBl,
     &Settings::Password_ParolPerenosBl2, "CheckBox_ParolPerenosBl", "Password_ParolPerenosBl",
     "Password_ParolPerenosBl2", 663},
    {PasswordSwitch::DiscountService, &Settings::CheckBox_ParolSkidkObsl, &Settings::Password_ParolSkidkObsl,
     &Settings::Password_ParolSkidkObsl2, "CheckBox_ParolSkidkObsl", "Password_ParolSkidkObsl",
     "Password_ParolSkidkObsl2", 664},
    {PasswordSwitch::LineNotes, &Settings::CheckBox_ParolUstPrim, &Settings::Password_ParolUstPrim,
     &Settings::Password_ParolUstPrim2, "CheckBox_ParolUstPrim", "Password_ParolUstPrim", "Password_ParolUstPrim2", 665},
    {PasswordSwitch::PrintCheck, &Settings::CheckBox_ParolPetChek, &Settings::Password_ParolPetChek,
     &Settings::Password_ParolPetChek2, "CheckBox_ParolPetChek", "Password_ParolPetChek", "Password_ParolPetChek2", 666},
    {PasswordSwitch::Payment, &Settings::CheckBox_ParolOpZak, &Settings::Password_ParolOpZak,
     &Settings::Password_ParolOpZak2, "CheckBox_ParolOpZak", "Password_ParolOpZak", "Password_ParolOpZak2", 668},
    {PasswordSwitch::IgnoreFiscalRegistrar, &Settings::Check_IgnorFisReg, &Settings::Password_IgnorFisReg,
     &Settings::Password_IgnorFisReg2, "Check_IgnorFisReg", "Password_IgnorFisReg", "Password_IgnorFisReg2", 669},
    {PasswordSwitch::CloseDay, &Settings::CheckBox_ParolZakDen, &Settings::Password_ParolZakDen,
     &Settings::Password_ParolZakDen2, "CheckBox_ParolZakDen", "Password_ParolZakDen", "Password_ParolZakDen2", 670},
    {PasswordSwitch::Returns, &Settings::CheckBox_ParolVozvrBl, &Settings::Password_ParolVozvrBl,
     &Settings::Password_ParolVozvrBl2, "CheckBox_ParolVozvrBl", "Password_ParolVozvrBl", "Password_ParolVozvrBl2", 671},
    {PasswordSwitch::CloseProgram, &Settings::CheckBox_ParolZakProg, &Settings::Password_ParolZakProg,
     &Settings::Password_ParolZakProg2, "CheckBox_ParolZakProg", "Password_ParolZakProg", "Password_ParolZakProg2", 672},
    {PasswordSwitch::Booking, &Settings::CheckBox_ParolBron, &Settings::Password_ParolBron, nullptr,
     "CheckBox_ParolBron", "Password_ParolBron", nullptr, 651},
}};
// clang-format on

// The code the person gives: typed, or read from a staff card. Nothing on cancel.
std::optional<QString> AskForCode(Terminal& terminal) {
    const Settings& settings = terminal.settings;
    // With touch control the password keypad wins: the prompts show it for a typed password.
    if (!settings.CheckBox_IspSensor && settings.CheckBox_IspPaswPK) {
        const QString caption = terminal.Message(kMsgStaffIdentification);
        TerminalServices& services = terminal.services;
        // The card window reads the reader itself while it is open.
        const bool wasOpen = std::exchange(terminal.hall.CardWindowOpen, true);
        const auto closed = qScopeGuard([&terminal, wasOpen] { terminal.hall.CardWindowOpen = wasOpen; });
        // Without a card reader, the staff-card prompt gets a null reader.
        return terminal.prompts().AskStaffCard(caption,
                                               services.HasCardReader() ? &services.cardReader() : nullptr);
    }
    // In every other setting the password box is shown. Its caption comes through CheckedCaption
    // with kDialogCaptionLimit and a built-in text.
    return terminal.prompts().AskPassword(terminal.texts.CheckedCaption(
        kMsgEnterPassword, kDialogCaptionLimit, QStringLiteral("Введите пароль")));
}

// True for a password that has characters but no digit, e.g. "abc"; empty text and "a1" give
// false. Such a password would reduce to empty, so the apply step refuses it instead.
bool HasTextButNoDigit(const QString& text) {
    return !text.isEmpty() && DigitsOnly(text).isEmpty();
}

// A linear search of the refused list; duplicates do not matter.
bool Refused(const PasswordApplyResult& result, PasswordSwitch which) {
    return std::find(result.refused.begin(), result.refused.end(), which) != result.refused.end();
}

// Every password and the service code keep their digits, and a switch left without passwords is
// stored as off; the guards that `result` refused are left as they are.
void ReducePasswordsToDigits(Settings& settings, PasswordApplyResult& result) {
    // Refused switches are skipped entirely, so their text and their check box stay as the person
    // typed them.
    for (const PasswordSwitchEntry& entry : kSwitchTable) {
        if (Refused(result, entry.which)) {
            continue;
        }
        // Example: "12-34" becomes "1234".
        settings.*entry.first = DigitsOnly(settings.*entry.first);
        if (entry.second != nullptr) {
            settings.*entry.second = DigitsOnly(settings.*entry.second);
        }
        // A missing second password (the booking switch) counts as empty.
        const bool bothEmpty = (settings.*entry.first).isEmpty() &&
                               (entry.second == nullptr || (settings.*entry.second).isEmpty());
        // A switch that is on but would guard with no password is turned off and listed in
        // switchedOff; a switch that is already off is not listed.
        if (settings.*entry.enabled && bothEmpty) {
            settings.*entry.enabled = false;
            result.switchedOff.push_back(entry.which);
        }
    }
    // A refused service code is left untouched, like a refused switch.
    if (!result.serviceCodeRefused) {
        settings.ServiceCode = DigitsOnly(settings.ServiceCode);
    }
}

}  // namespace

// Builds a new string, so an empty or digit-free input gives an empty result. Only ASCII '0'..'9'
// count; other digit characters are dropped.
QString DigitsOnly(const QString& text) {
    QString digits;
    digits.reserve(text.size());
    for (const QChar c : text) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            digits += c;
        }
    }
    return digits;
}

// Example: the bytes 0x1F, 0xA0 give "1F" and "A0", then "15" and "00", so the code begins "1500".
// The buffer must hold at least seven bytes.
QString CardCodeFromReader(const CardReader::Buffer& buffer) {
    QString joined;
    // Each byte becomes exactly two upper-case hex characters, zero-padded; e.g. 0x0A gives "0A".
    for (int index = 0; index < kCardBytesUsed; ++index) {
        joined +=
            QStringLiteral("%1").arg(static_cast<uint>(buffer[index]), 2, 16, QLatin1Char('0')).toUpper();
    }
    QString replaced;
    for (const QChar c : joined) {
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) {
            // c.unicode() - u'A' gives 0 for A up to 5 for F, and hex text holds no other letters,
            // so each letter becomes one digit.
            replaced += QString::number(c.unicode() - u'A');
        } else {
            replaced += c;
        }
    }
    return DigitsOnly(replaced);
}

// A linear search over the fifteen rows of kSwitchTable.
const PasswordSwitchEntry& SwitchEntry(PasswordSwitch which) {
    for (const PasswordSwitchEntry& entry : kSwitchTable) {
        if (entry.which == which) {
            return entry;
        }
    }
    // Every enumerator has its row; the table above is checked against the list by the tests.
    return kSwitchTable.front();
}

// Copies the switch and its passwords out of the settings, so the guard does not follow later
// edits. For the booking switch the second password stays empty, and an empty password never
// matches.
PasswordGuard GuardFor(const Settings& settings, PasswordSwitch which) {
    const PasswordSwitchEntry& entry = SwitchEntry(which);
    PasswordGuard guard;
    guard.enabled = settings.*entry.enabled;
    guard.first = settings.*entry.first;
    if (entry.second != nullptr) {
        guard.second = settings.*entry.second;
    }
    return guard;
}

// Only the password is upper-cased, not the code. Example: the code "1234" opens the password
// "1234", but no code opens an empty password.
bool CodeMatchesPassword(const QString& code, const QString& password) {
    return !password.isEmpty() && code == password.toUpper();
}

bool CodeMatchesGuard(const QString& code, const PasswordGuard& guard) {
    return CodeMatchesPassword(code, guard.first) || CodeMatchesPassword(code, guard.second);
}

// With the switch off, access is given at once and LastEnteredCode keeps its earlier value.
bool CheckPassword(Terminal& terminal, bool enabled, const QString& first, const QString& second) {
    if (!enabled) {
        return false;
    }
    // The code is cleared before the prompt, so a prompt that ends without a code never leaves an
    // older code behind for readers of LastEnteredCode.
    terminal.hall.LastEnteredCode.clear();
    const std::optional<QString> entered = AskForCode(terminal);
    // A cancel stores an empty code. An empty code opens no password, so a cancel always denies.
    terminal.hall.LastEnteredCode = entered ? DigitsOnly(*entered) : QString();
    // The guard is built with enabled true because the switch was already tested above; a true
    // result means denied.
    return !CodeMatchesGuard(terminal.hall.LastEnteredCode, PasswordGuard{true, first, second});
}

bool CheckPassword(Terminal& terminal, const PasswordGuard& guard) {
    return CheckPassword(terminal, guard.enabled, guard.first, guard.second);
}

bool CheckPassword(Terminal& terminal, PasswordSwitch which) {
    return CheckPassword(terminal, GuardFor(terminal.settings, which));
}

// With both passwords empty the check always reports a denial. That result is ignored: only the
// stored code is returned, empty on cancel.
QString AskCode(Terminal& terminal) {
    CheckPassword(terminal, true, QString(), QString());
    return terminal.hall.LastEnteredCode;
}

// Both the staff-data panel and personal codes must be on.
bool PersonalSignInInForce(const Settings& settings) {
    return settings.Panel_IspDanBO && settings.CheckBox_IspCvOfPar;
}

bool OrderRuleDenied(Terminal& terminal, std::optional<PasswordSwitch> own, bool ownConditionHolds) {
    if (own) {
        const PasswordGuard guard = GuardFor(terminal.settings, *own);
        // When the command's own switch is on and its condition holds, only that switch's password
        // decides, and the order password is not asked as well.
        if (guard.enabled && ownConditionHolds) {
            return CheckPassword(terminal, guard);
        }
    }
    // With a personal sign-in in force, the signed-in user passes without a prompt.
    if (PersonalSignInInForce(terminal.settings)) {
        return false;
    }
    // When the order switch is off, CheckPassword gives access without asking, so the command goes
    // through.
    return CheckPassword(terminal, PasswordSwitch::Order);
}

PasswordApplyResult ValidatePasswordsOnApply(Settings& settings, const MessageCatalogue& texts) {
    PasswordApplyResult result;
    // Built once and appended to each refused guard's caption, giving lines of the form caption,
    // colon, the wrong-password text and the digits rule.
    const QString refusal =
        texts.Message(kMsgWrongPassword) + QLatin1Char(' ') + texts.Message(kMsgDigitsLimit);
    // Every row is checked before the function returns, so the messages name all the bad guards at
    // once, not only the first.
    for (const PasswordSwitchEntry& entry : kSwitchTable) {
        const bool firstBad = HasTextButNoDigit(settings.*entry.first);
        const bool secondBad = entry.second != nullptr && HasTextButNoDigit(settings.*entry.second);
        if (firstBad || secondBad) {
            result.refused.push_back(entry.which);
            result.messages << texts.Message(entry.captionLine) + QStringLiteral(": ") + refusal;
        }
    }
    if (HasTextButNoDigit(settings.ServiceCode)) {
        result.serviceCodeRefused = true;
        result.messages << texts.Message(kMsgSettings) + QStringLiteral(": ") + refusal;
    }
    // On any refusal, settings has not been changed yet, because the reduction below is never
    // reached.
    if (!result.messages.isEmpty()) {
        result.accepted = false;
        return result;
    }
    ReducePasswordsToDigits(settings, result);
    return result;
}

PasswordApplyResult ApplyPasswordsKeepingRefused(Settings& edited, const Settings& stored,
                                                 const MessageCatalogue& texts) {
    // An accepted result has already reduced edited, so it is returned as it is.
    PasswordApplyResult result = ValidatePasswordsOnApply(edited, texts);
    if (result.accepted) {
        return result;
    }
    // The refused guards get their switch and their passwords back from stored. result.refused is
    // kept, so the reduction below skips them.
    for (const PasswordSwitch which : result.refused) {
        const PasswordSwitchEntry& entry = SwitchEntry(which);
        edited.*entry.enabled = stored.*entry.enabled;
        edited.*entry.first = stored.*entry.first;
        if (entry.second != nullptr) {
            edited.*entry.second = stored.*entry.second;
        }
    }
    // Handled like a refused guard: the stored code comes back and serviceCodeRefused makes the
    // reduction skip it.
    if (result.serviceCodeRefused) {
        edited.ServiceCode = stored.ServiceCode;
    }
    // What is stored stays exactly as it is, even when it has no digit itself.
    ReducePasswordsToDigits(edited, result);
    return result;
}

// CheckPassword reports a denial, so its result is inverted; with the switch off nothing is asked
// and closing is allowed.
bool CloseProgramAllowed(Terminal& terminal, bool requestedBySignal) {
    if (requestedBySignal) {
        return true;
    }
    return !CheckPassword(terminal, PasswordSwitch::CloseProgram);
}

}  // namespace qv
