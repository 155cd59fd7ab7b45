// Paging the menu lists on a touch screen: page buttons, the picture strip and the wrapping arrows.
#include <gtest/gtest.h>

#include "hall/menu/menu_paging.h"

namespace qv {
namespace {

// 20 types, rows of 30 pixels, 200 pixels shown: 6 whole rows a page.
constexpr ListGeometry kTwentyTypes{20, 200, 30};

TEST(MenuPagingTest, PageUpMovesTopAndSelectionTogether) {
    struct Case {
        ListGeometry geometry;
        ListPosition before;
        ListPosition after;
    };
    const Case cases[] = {
        {kTwentyTypes, {10, 12}, {4, 4}}, {kTwentyTypes, {3, 5}, {0, 0}},  // not above the first row
        {kTwentyTypes, {0, 5}, {0, 5}},  // already at the top: nothing moves
        {{5, 200, 30}, {1, 3}, {1, 3}},  // everything fits: nothing moves
        {{20, 10, 30}, {5, 5}, {4, 4}},  // less than a row shown: a page is one row
        {{20, 200, 0}, {5, 5}, {5, 5}},  // no row height: nothing overflows
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PageUp(c.geometry, c.before), c.after) << c.before.top << "/" << c.before.selected;
    }
}

TEST(MenuPagingTest, PageDownSelectsTheLastRowAtTheEnd) {
    struct Case {
        ListGeometry geometry;
        ListPosition before;
        ListPosition after;
    };
    const Case cases[] = {
        {kTwentyTypes, {0, 2}, {6, 6}},     {kTwentyTypes, {12, 13}, {18, 18}},
        {kTwentyTypes, {14, 14}, {14, 19}},  // past the end: the last row, the top stays
        {{5, 200, 30}, {0, 1}, {0, 1}},      // everything fits
        {{0, 10, 30}, {0, 0}, {0, 0}},       // empty list
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PageDown(c.geometry, c.before), c.after) << c.before.top << "/" << c.before.selected;
    }
}

TEST(MenuPagingTest, PictureStripMovesItsTopByWholePictures) {
    // 10 pictures of 100 pixels in a strip of 350: three a page.
    EXPECT_EQ(PicturePageDown(0, 10, 350, 100), 3);
    EXPECT_EQ(PicturePageDown(8, 10, 350, 100), 9);
    EXPECT_EQ(PicturePageUp(5, 10, 350, 100), 2);
    EXPECT_EQ(PicturePageUp(2, 10, 350, 100), 0);
    EXPECT_EQ(PicturePageDown(0, 10, 50, 100), 1) << "a strip lower than a picture still moves";
    EXPECT_EQ(PicturePageDown(0, 0, 350, 100), 0);
}

TEST(MenuPagingTest, SmallArrowsWrapAroundAtBothEnds) {
    EXPECT_EQ(StepUpWrapping(0, 4), 3);
    EXPECT_EQ(StepUpWrapping(2, 4), 1);
    EXPECT_EQ(StepDownWrapping(3, 4), 0);
    EXPECT_EQ(StepDownWrapping(1, 4), 2);
    EXPECT_EQ(StepDownWrapping(-1, 4), 0);
    EXPECT_EQ(StepUpWrapping(0, 0), -1);
    EXPECT_EQ(StepDownWrapping(0, 0), -1);
}

TEST(MenuPagingTest, PageButtonsOnlyOnTouchScreensWhenTheEntriesDoNotFit) {
    EXPECT_TRUE(PagingButtonsVisible(true, 400, 30, 13, 30));   // 370 < 390
    EXPECT_FALSE(PagingButtonsVisible(true, 400, 30, 12, 30));  // 370 >= 360
    EXPECT_FALSE(PagingButtonsVisible(false, 400, 30, 13, 30));
}

}  // namespace
}  // namespace qv
