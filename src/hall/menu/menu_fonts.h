#pragma once

// The fonts of the hall lists (`ApplyHallFonts`) as data for the widgets: the type list, the dish
// list and the picture strip, the order list, their row heights and the height of the page buttons.

#include "model/font_choice.h"
#include "model/settings.h"

namespace qv {

// The smallest font size the hall lists use.
inline constexpr int kMinimumHallFontSize = 8;

struct HallFonts {
    // The skin's fonts and row heights stay and nothing below applies (`Check_IspFontUmolt`).
    bool useDefaultFonts = false;
    TFon typeFont;               // type list items and caption, dish list caption
    TFon dishFont;               // dish list items, picture strip
    TFon orderFont;              // order list and the administrator's dish list
    int typeItemHeight = 0;      // 2 x type size
    int dishItemHeight = 0;      // 2 x dish size
    int pagingButtonHeight = 0;  // 2 x the larger of type and dish size

    bool operator==(const HallFonts&) const = default;
};

// The fonts of the hall from the settings: the font choices with their sizes raised to 8 when
// smaller, unless the skin's fonts are used.
HallFonts HallFontsFor(const Settings& settings);

}  // namespace qv
