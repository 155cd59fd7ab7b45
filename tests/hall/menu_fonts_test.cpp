// The fonts of the hall lists: sizes raised to the minimum, row and button heights.
#include <gtest/gtest.h>

#include "hall/menu/menu_fonts.h"

namespace qv {
namespace {

// Each case expects an item height of twice the size once the size is raised to 8, and a paging
// button as high as the taller of the two items. For 6 and 9 the sizes become 8 and 9, the heights
// 16 and 18, and the button 18. An order size of 4 is shown as 8.
TEST(MenuFontsTest, SizesAreRaisedToEightAndHeightsFollowThem) {
    struct Case {
        int typeSize;
        int dishSize;
        int orderSize;
        int typeHeight;
        int dishHeight;
        int buttonHeight;
        int orderShown;
    };
    const Case cases[] = {
        {12, 14, 10, 24, 28, 28, 10},
        {6, 9, 4, 16, 18, 18, 8},
        {20, 7, 8, 40, 16, 40, 8},
    };
    for (const Case& c : cases) {
        Settings settings;
        settings.FontA = DefaultFont(c.typeSize);
        settings.FontB = DefaultFont(c.dishSize);
        settings.FontC = DefaultFont(c.orderSize);
        const HallFonts fonts = HallFontsFor(settings);
        EXPECT_FALSE(fonts.useDefaultFonts);
        EXPECT_EQ(fonts.typeItemHeight, c.typeHeight) << c.typeSize;
        EXPECT_EQ(fonts.dishItemHeight, c.dishHeight) << c.dishSize;
        EXPECT_EQ(fonts.pagingButtonHeight, c.buttonHeight);
        EXPECT_EQ(fonts.orderFont.Si, c.orderShown);
        // The type font's height must match the raised size, not the size that was set.
        EXPECT_EQ(fonts.typeFont.He, FontHeightForSize(fonts.typeFont.Si));
    }
}

// With Check_IspFontUmolt set, useDefaultFonts is true, the heights stay 0 and a size of 5 is not
// raised to 8.
TEST(MenuFontsTest, SkinFontsLeaveEverythingAsItIs) {
    Settings settings;
    settings.Check_IspFontUmolt = true;
    settings.FontA = DefaultFont(5);
    const HallFonts fonts = HallFontsFor(settings);
    EXPECT_TRUE(fonts.useDefaultFonts);
    EXPECT_EQ(fonts.typeItemHeight, 0);
    EXPECT_EQ(fonts.typeFont.Si, 5);
}

}  // namespace
}  // namespace qv
