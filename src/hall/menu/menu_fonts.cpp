/*
 * Turns the settings into the fonts of the hall lists. The three font choices are copied as they
 * are. Unless the skin's fonts are used, each is raised to the minimum size, and the row and
 * page-button heights are derived as twice those sizes.
 */
#include "hall/menu/menu_fonts.h"

#include <algorithm>

namespace qv {

namespace {

TFon AtLeastMinimumSize(TFon font) {
    if (font.Si < kMinimumHallFontSize) {
        font.Si = kMinimumHallFontSize;
        // The height is recomputed from the raised size so that size and height stay consistent.
        font.He = FontHeightForSize(font.Si);
    }
    return font;
}

}  // namespace

HallFonts HallFontsFor(const Settings& settings) {
    HallFonts fonts;
    fonts.typeFont = settings.FontA;
    fonts.dishFont = settings.FontB;
    fonts.orderFont = settings.FontC;
    if (settings.Check_IspFontUmolt) {
        // With the skin's fonts, the choices are kept unraised and every height stays 0.
        fonts.useDefaultFonts = true;
        return fonts;
    }
    fonts.typeFont = AtLeastMinimumSize(settings.FontA);
    fonts.dishFont = AtLeastMinimumSize(settings.FontB);
    fonts.orderFont = AtLeastMinimumSize(settings.FontC);
    fonts.typeItemHeight = 2 * fonts.typeFont.Si;
    fonts.dishItemHeight = 2 * fonts.dishFont.Si;
    // Type size 10 and dish size 14 give rows of 20 and 28 and page buttons of 28.
    fonts.pagingButtonHeight = 2 * std::max(fonts.typeFont.Si, fonts.dishFont.Si);
    return fonts;
}

}  // namespace qv
