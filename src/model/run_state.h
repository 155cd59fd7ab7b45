#pragma once

// How the program is running: the work mode, start-up and closing, what is waiting to be saved,
// and the devices switched off for this run.

#include <QString>
#include <cstdint>

namespace qv {

// How the guest paid: the payment dialog offers the whole due in the method chosen last.
enum class PaymentMethod : std::uint8_t { Cash, Cashless };

struct RunState {
    int CurrentMode = -1;     // work mode, -1 before the first one is entered
    bool StartupFlag = true;  // until the window has been shown the first time
    bool ClosingFlag = false;

    // A saved value changed: the local data file is to be rewritten.
    bool DataChanged = false;
    // The open orders or the cash drawer changed in a way that asks for the table-state file to be
    // rewritten (payment, closing the cash day, an explicit save, closing the program).
    bool TableStateDirty = false;

    // Devices whose driver could not be created at start: they stay off until the program ends,
    // while their settings keep what the person chose.
    struct SwitchedOffDevices {
        bool fiscalRegistrar = false;
        bool paymentSystemDriver = false;
        bool customerDisplay = false;
    } DevicesOff;

    // The template files the guest's checks print from, as chosen at start, when the settings are
    // applied and when the menu language changes; empty while the built-in template prints.
    struct CheckTemplateFiles {
        QString hall;      // `frxReport_ChekZal`
        QString delivery;  // `frxReport_ChekDost`
    } ClientCheckFiles;

    std::uint16_t NativeKeyboardLayout = 0;

    // The method last chosen in the payment dialog (F11 / F12). The settings file has no place for
    // it, so it lasts for the run of the program.
    PaymentMethod LastPaymentMethod = PaymentMethod::Cash;

    // The report font when `ReportFontIndex` names no installed font.
    QString ReportFontName = QStringLiteral("MS Sans Serif");
};

}  // namespace qv
