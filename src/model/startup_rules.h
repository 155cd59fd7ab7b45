#pragma once

#include <QString>
#include <array>
#include <cstdint>

#include "model/types.h"
#include "ports/sales_ledger.h"

namespace qv {

class FixedTexts;
class MessageCatalogue;
struct Settings;

inline constexpr char kApplicationTitle[] = "Quorvel 2.09";

// The report period a terminal starts with: from the beginning of the current working day
// (today at `workDayStart`, or yesterday when that moment has not come yet) to the last
// moment of today.
ReportPeriod StartupReportPeriod(TDateTime now, double workDayStart);

// The four kitchen-screen role flags (kitchen, barman, waiter, cashier) of the stored bits;
// kitchen counts as ticked when none of barman, waiter, cashier is.
std::array<bool, 4> KitchenScreenRoles(std::uint8_t bits);

// "Quorvel 2.09", followed by " - " and the establishment name when one is set.
QString ApplicationTitle(const QString& establishmentName);
// The main window caption: one blank and the application title.
QString MainWindowCaption(const QString& establishmentName);

// The status clock: a blank, message 50, two blanks, the weekday, two blanks, the date,
// two blanks and the time.
QString StatusClockText(const MessageCatalogue& texts, const FixedTexts& fixedTexts, TDateTime now);

// The keyboard layout used for text entry: the current one, except that an English (US) layout
// gives way to the layout of the program's language (Belarusian, Ukrainian, else Russian).
std::uint16_t NativeKeyboardLayoutFor(std::uint16_t currentLayout, int languageIndex);
// The Windows-style layout id of a locale's language (1033 English US, 1049 Russian, ...).
std::uint16_t KeyboardLayoutIdOfLanguage(const QString& localeName);

// In file mode the kitchen options that need the shared database are switched off and
// automatic adding of orders is on. Returns true when a setting changed.
bool ForceFileModeKitchenOptions(Settings& settings);

// What the terminal shows first: the welcome page, or the work mode it resumes.
struct StartupModeChoice {
    bool showWelcomePage = false;
    int mode = 1;  // 0 administrator, 1 hall, 2 kitchen, 3 cash closing, 4 settings
    // Tool-bar items enabled; a dedicated workplace disables the others.
    std::array<bool, 5> toolBarItemsEnabled{true, true, true, true, true};
    bool rollUpToolBar = false;
};
StartupModeChoice ChooseStartupMode(const Settings& settings);

}  // namespace qv
