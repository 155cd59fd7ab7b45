#include "model/settings.h"

#include <cmath>
#include <type_traits>

#include "model/settings_table.h"

namespace qv {

namespace {

// The highest check number the counter may hold.
constexpr std::int64_t kLastCheckNumber = 999999;

// The stored window position is dropped when it lies beyond these.
constexpr std::int32_t kWindowLeftLimit = 1200;
constexpr std::int32_t kWindowTopLimit = 800;

// The on-screen keyboard keeps at least this size and this much of itself on screen.
constexpr std::int32_t kKeyboardMinimumHeight = 350;
constexpr std::int32_t kKeyboardMinimumWidth = 700;
constexpr std::int32_t kKeyboardVisibleMargin = 100;

template <class T>
void ClampTo(T& value, std::int64_t low, std::int64_t high) {
    const auto wide = static_cast<std::int64_t>(value);
    if (wide < low) {
        value = static_cast<T>(low);
    } else if (wide > high) {
        value = static_cast<T>(high);
    }
}

// A kind outside the values it can take gets its default.
template <class T>
void DefaultUnlessWithin(T& value, std::int64_t low, std::int64_t high, T fallback) {
    const auto wide = static_cast<std::int64_t>(value);
    if (wide < low || wide > high) {
        value = fallback;
    }
}

// Values that only the settings screens produce, so a value outside the range of
// its control can only come from a damaged file.
void ClampRanges(Settings& s) {
    ClampTo(s.SpinEdit_Portt, 0, 99999);
    ClampTo(s.MaxDelay, 5, 60);
    ClampTo(s.RefreshSeconds, 10, 600);
    ClampTo(s.SpinEdit_KolRad, 1, 10);
    ClampTo(s.TableCount, 1, 300);
    ClampTo(s.SpinEdit_Klient, 2, 99);
    ClampTo(s.SpinEdit_IstorZakz, 1, 180);
    ClampTo(s.SpinEdit_ZakrDanSekDK, 1, 255);
    ClampTo(s.SpinEdit_ProzKl, 20, 100);
    ClampTo(s.SpinEdit_KolCopChek, 0, 100);
    ClampTo(s.SpinEdit_VestiLogD, 1, 60);
    ClampTo(s.SpinEdit_AutVihStolsI, 10, 600);
    ClampTo(s.SpinEdit_PausMChek, 0, 9999);
    ClampTo(s.SpinEdit_PredBron, 1, 180);
    ClampTo(s.SpinEdit_KolCfVK, 3, 19);
    ClampTo(s.SpinEdit_CtepVes, 0, 6);
    ClampTo(s.SpinEdit_UmenRazmSrift, 5, 70);
    ClampTo(s.SpinEdit_NeSumBlDoZkI, 1, 300);
    ClampTo(s.Spin_TabelVremI, 1, 180);
}

// Kinds whose unknown values would give wrong amounts or an unusable mode.
void DefaultUnknownKinds(Settings& s) {
    const Settings defaults;
    if (s.DataMode != 0 && s.DataMode != 2) {
        s.DataMode = defaults.DataMode;
    }
    DefaultUnlessWithin(s.FixedWorkplaceKind, 1, 2, defaults.FixedWorkplaceKind);
    DefaultUnlessWithin(s.PriceRounding, 1, 6, defaults.PriceRounding);
    DefaultUnlessWithin(s.ServiceChargeKind, 0, 2, defaults.ServiceChargeKind);
    DefaultUnlessWithin(s.DiscountKind, 0, 1, defaults.DiscountKind);
    DefaultUnlessWithin(s.LanguageIndex, 0, 15, defaults.LanguageIndex);
    DefaultUnlessWithin(s.WorkMode, 0, 4, defaults.WorkMode);
}

bool IsTimeOfDay(double value) {
    return std::isfinite(value) && value >= 0.0 && value < 1.0;
}

void CorrectWorkingDay(Settings& s) {
    const Settings defaults;
    if (!IsTimeOfDay(s.WorkDayStart)) {
        s.WorkDayStart = defaults.WorkDayStart;
    }
    // A day that ends at midnight is stored as 0 and means 24:00.
    if (s.WorkDayEnd == 0.0) {
        s.WorkDayEnd = 1.0;
    } else if (!IsTimeOfDay(s.WorkDayEnd) && s.WorkDayEnd != 1.0) {
        s.WorkDayEnd = defaults.WorkDayEnd;
    }
}

void CorrectFont(TFon& font, std::int32_t minimumSize) {
    font.Pi = PitchFromStored(font.Pi);
    if (font.Si < minimumSize) {
        font.Si = minimumSize;
        font.He = FontHeightForSize(minimumSize);
    }
}

void CorrectFonts(Settings& s) {
    // The menu lists are touched, so their fonts stay larger.
    CorrectFont(s.FontA, 10);
    CorrectFont(s.FontB, 10);
    CorrectFont(s.FontC, 8);
    CorrectFont(s.FontD, 8);
    CorrectFont(s.FontE, 8);
    CorrectFont(s.FontF, 8);
}

void CorrectWindowPlacement(Settings& s) {
    if (s.WindowLeft > kWindowLeftLimit) {
        s.WindowLeft = 0;
    }
    if (s.WindowTop > kWindowTopLimit) {
        s.WindowTop = 0;
    }
}

// The kitchen screen always shows some role: without barman, waiter or cashier
// lines it shows the kitchen's.
void CorrectKitchenScreenRoles(Settings& s) {
    constexpr std::uint8_t kKitchen = 1;
    constexpr std::uint8_t kOtherRoles = 2 | 4 | 8;
    if ((s.KitchenScreenRoles & kOtherRoles) == 0) {
        s.KitchenScreenRoles |= kKitchen;
    }
}

void CorrectCheckCounter(Settings& s) {
    if (!s.AutoCheckNumber) {
        // The numbering would restart such a counter from 0 anyway.
        if (s.CurrentCheckNumber < 0 || s.CurrentCheckNumber > kLastCheckNumber) {
            s.CurrentCheckNumber = 0;
        }
        return;
    }
    // Worked out wide, so that no stored initial number can overflow.
    const std::int64_t counter = static_cast<std::int64_t>(s.SpinEdit_NNomCheta) - 1;
    if (counter < 0) {
        s.CurrentCheckNumber = 1;
    } else if (counter > kLastCheckNumber) {
        s.CurrentCheckNumber = 0;
    } else {
        s.CurrentCheckNumber = static_cast<std::int32_t>(counter);
    }
}

// Switches that cannot work in the current configuration.
void SwitchOffUnusable(Settings& s) {
    if (s.DataMode == 0) {
        s.CheckBox_FotoBD = false;  // pictures cannot come from a database in file mode
    }
    if (!s.CheckBox_IspDK) {
        s.CheckBox_PetDanDK = false;  // no card data to print without cards
    }
}

void CorrectColours(Settings& s) {
    if (s.ColorButton_IPrimPodano == 0) {
        s.ColorButton_IPrimPodano = Settings{}.ColorButton_IPrimPodano;
    }
}

// A spare slot holding the version text is a value never set.
void ReadVersionSlots(Settings& s) {
    const QString version = LocalDataVersionText();
    if (s.ServiceCode == version) {
        s.ServiceCode.clear();
    }
    if (s.CardReaderLibrary == version || s.CardReaderLibrary.isEmpty()) {
        s.CardReaderLibrary = QString::fromLatin1(kDefaultCardReaderLibrary);
    }
}

template <class T>
void DefaultIfNotFinite(T& value, const T& fallback) {
    if constexpr (std::is_same_v<T, double>) {
        if (!std::isfinite(value)) {
            value = fallback;
        }
    }
}

// Reserved entries are ignored: whatever the file held, they keep their defaults,
// and so does the table count marker, whose value is fixed. A real number that is
// no number at all (infinite or NaN, from a damaged file) takes its default too.
void ResetIgnoredValues(Settings& s) {
    const Settings defaults;
#define QV_RESET_IGNORED(number, name, width, type, limit, reserved, ...) \
    if (reserved) {                                                       \
        s.name = defaults.name;                                           \
    }                                                                     \
    DefaultIfNotFinite(s.name, defaults.name);
#define QV_RESET_IGNORED_ARRAY(number, name, width, type, count, limit, reserved, ...) \
    if (reserved) {                                                                    \
        s.name = defaults.name;                                                        \
    }
    QV_SETTINGS_ENTRIES(QV_RESET_IGNORED, QV_RESET_IGNORED_ARRAY)
#undef QV_RESET_IGNORED
#undef QV_RESET_IGNORED_ARRAY
    s.TableCountMarker = defaults.TableCountMarker;
}

}  // namespace

bool CutStringsToLimits(Settings& settings) {
    bool cut = false;
    VisitSettings(settings, [&cut](const SettingInfo& info, auto& value) {
        using T = std::remove_cvref_t<decltype(value)>;
        if constexpr (std::is_same_v<T, QString>) {
            if (value.size() > info.limit) {
                value = CutToLimit(value, info.limit);
                cut = true;
            }
        } else if constexpr (std::is_same_v<T, TFon>) {
            if (value.Na.size() > info.limit) {
                value.Na = CutToLimit(value.Na, info.limit);
                cut = true;
            }
        }
    });
    return cut;
}

Settings SettingsForWriting(const Settings& settings) {
    Settings stored = settings;
    CutStringsToLimits(stored);
    const QString version = LocalDataVersionText();
    if (stored.ServiceCode.isEmpty()) {
        stored.ServiceCode = version;
    }
    if (stored.CardReaderLibrary.isEmpty() ||
        stored.CardReaderLibrary == QString::fromLatin1(kDefaultCardReaderLibrary)) {
        stored.CardReaderLibrary = version;
    }
    return stored;
}

void CorrectSettingsAfterRead(Settings& settings) {
    ResetIgnoredValues(settings);
    ClampRanges(settings);
    DefaultUnknownKinds(settings);
    CorrectWorkingDay(settings);
    CorrectFonts(settings);
    CorrectWindowPlacement(settings);
    CorrectKitchenScreenRoles(settings);
    CorrectColours(settings);
    ReadVersionSlots(settings);
    SwitchOffUnusable(settings);
    CorrectCheckCounter(settings);
}

void CorrectKeyboardWindowAfterRead(Settings& settings, const QSize& screenSize) {
    const std::int32_t height = screenSize.height();
    const std::int32_t width = screenSize.width();
    if (settings.KeyboardTop < 0 || settings.KeyboardTop > height - kKeyboardVisibleMargin) {
        settings.KeyboardTop = 0;
    }
    if (settings.KeyboardLeft < 0 || settings.KeyboardLeft > width - kKeyboardVisibleMargin) {
        settings.KeyboardLeft = 0;
    }
    if (settings.KeyboardHeight < kKeyboardMinimumHeight || settings.KeyboardHeight > height) {
        settings.KeyboardHeight = kKeyboardMinimumHeight;
    }
    if (settings.KeyboardWidth < kKeyboardMinimumWidth || settings.KeyboardWidth > width) {
        settings.KeyboardWidth = kKeyboardMinimumWidth;
    }
}

}  // namespace qv
