/*
 * Turns the clock, stored settings or a locale name into values the terminal uses at startup,
 * without touching any window. StartupReportPeriod and StatusClockText read a TDateTime.
 * ChooseStartupMode reads Settings, and ForceFileModeKitchenOptions both reads and rewrites it.
 * The keyboard functions map layout ids and locale names. No state is kept between calls, so the
 * functions can be called in any order.
 */
#include "model/startup_rules.h"

#include <QLocale>
#include <cmath>

#include "i18n/fixed_texts.h"
#include "i18n/message_catalogue.h"
#include "i18n/message_lines.h"
#include "model/date_time.h"
#include "model/settings.h"

namespace qv {

namespace {
// The last moment of a day: the next midnight minus this part of a day.
constexpr double kEndOfDayGap = 0.00001;
constexpr std::uint16_t kEnglishUs = 1033;
constexpr std::uint16_t kRussian = 1049;
constexpr std::uint16_t kUkrainian = 1058;
constexpr std::uint16_t kBelarusian = 1059;
}  // namespace

// Works on the day-count form of TDateTime. With now 10.25 and workDayStart 0.375, today is 10, to
// is 10.99999 and from is 10.375. Because now is earlier than that, from drops to 9.375, which is
// the previous working day.
ReportPeriod StartupReportPeriod(TDateTime now, double workDayStart) {
    const double today = std::floor(now);
    ReportPeriod period;
    period.to = today + 1.0 - kEndOfDayGap;
    period.from = today + workDayStart;
    if (now < period.from) {
        period.from -= 1.0;
    }
    return period;
}

// Bit n of `bits` gives role n, and bits above the fourth are ignored. With bits 0 every role is
// off, so kitchen is forced on. With bits 4 only the waiter role is set, and kitchen stays off.
std::array<bool, 4> KitchenScreenRoles(std::uint8_t bits) {
    std::array<bool, 4> roles{};
    for (int role = 0; role < 4; ++role) {
        roles[role] = (bits >> role) & 1U;
    }
    if (!roles[1] && !roles[2] && !roles[3]) {
        roles[0] = true;
    }
    return roles;
}

QString ApplicationTitle(const QString& establishmentName) {
    QString title = QString::fromLatin1(kApplicationTitle);
    // A name made only of blanks counts as unset, but a set name is appended untrimmed.
    if (!establishmentName.trimmed().isEmpty()) {
        title += QStringLiteral(" - ") + establishmentName;
    }
    return title;
}

QString MainWindowCaption(const QString& establishmentName) {
    return QLatin1Char(' ') + ApplicationTitle(establishmentName);
}

QString StatusClockText(const MessageCatalogue& texts, const FixedTexts& fixedTexts, TDateTime now) {
    const QDateTime moment = ToQDateTime(now);
    const int weekday = moment.date().dayOfWeek();  // 1 = Monday
    const QString gap(2, QLatin1Char(' '));
    // dayOfWeek runs from 1 to 7, so weekday - 1 indexes the weekday texts with Monday at 0.
    return QLatin1Char(' ') + texts.Message(kMsgToday) + gap + fixedTexts.weekdays[weekday - 1] + gap +
           moment.date().toString(QStringLiteral("dd.MM.yyyy")) + gap +
           moment.time().toString(QStringLiteral("HH:mm:ss"));
}

std::uint16_t NativeKeyboardLayoutFor(std::uint16_t currentLayout, int languageIndex) {
    if (currentLayout != kEnglishUs) {
        return currentLayout;
    }
    // Any index other than 3 or 4, including a negative one, gives Russian.
    if (languageIndex == 3) {
        return kBelarusian;
    }
    if (languageIndex == 4) {
        return kUkrainian;
    }
    return kRussian;
}

std::uint16_t KeyboardLayoutIdOfLanguage(const QString& localeName) {
    const QLocale locale(localeName);
    switch (locale.language()) {
        case QLocale::Russian:
            return kRussian;
        case QLocale::Ukrainian:
            return kUkrainian;
        case QLocale::Belarusian:
            return kBelarusian;
        case QLocale::English:
            // British English gives 2057. English of any other territory, and every language not
            // listed here, gives English US.
            return locale.territory() == QLocale::UnitedKingdom ? 2057 : kEnglishUs;
        case QLocale::Uzbek:
            return 1091;
        case QLocale::Mongolian:
            return 1104;
        case QLocale::Polish:
            return 1045;
        case QLocale::Armenian:
            return 1067;
        case QLocale::Bulgarian:
            return 1026;
        case QLocale::Kazakh:
            return 1087;
        case QLocale::Azerbaijani:
            return 1068;
        case QLocale::Georgian:
            return 1079;
        default:
            return kEnglishUs;
    }
}

bool ForceFileModeKitchenOptions(Settings& settings) {
    // Computed before the writes, so it tells whether any of the four settings differed from the
    // forced values. A second call in a row returns false.
    const bool changed = settings.CheckBox_OtmKuh || settings.CheckBox_ZakrZak ||
                         settings.CheckBox_ZakrZakSoob || !settings.CheckBox_AvtoDobav;
    settings.CheckBox_OtmKuh = false;
    settings.CheckBox_ZakrZak = false;
    settings.CheckBox_ZakrZakSoob = false;
    settings.CheckBox_AvtoDobav = true;
    return changed;
}

StartupModeChoice ChooseStartupMode(const Settings& settings) {
    StartupModeChoice choice;
    int storedMode = settings.WorkMode;
    // A dedicated workplace overrides WorkMode: kind 2 means kitchen and any other kind means
    // hall. Only that mode's own tool-bar item stays on, along with item 4, which the loop never
    // reaches.
    if (settings.FixedWorkplace) {
        storedMode = settings.FixedWorkplaceKind == 2 ? 2 : 1;
        for (int item = 0; item < 4; ++item) {
            choice.toolBarItemsEnabled[item] = false;
        }
        choice.toolBarItemsEnabled[storedMode] = true;
        if (storedMode == 1 && settings.CheckBox_ParolZ && !settings.PasEdit_ParolZ.isEmpty()) {
            choice.toolBarItemsEnabled[3] = true;
        }
        choice.rollUpToolBar = settings.CheckBox_PanelUprvl;
    } else if (settings.CheckBox_PokPriv) {
        choice.showWelcomePage = true;
        choice.mode = 1;
        return choice;
    }
    if (storedMode == 0 && !settings.CheckBox_ParolA) {
        choice.mode = 0;
    } else if (storedMode == 2) {
        choice.mode = 2;
    } else if (storedMode == 3 && !settings.CheckBox_ParolZ) {
        choice.mode = 3;
    } else if (storedMode == 4 && !settings.CheckBox_ParolN) {
        choice.mode = 4;
    } else {
        choice.mode = 1;
    }
    return choice;
}

}  // namespace qv
