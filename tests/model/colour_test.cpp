// Stored colour values (0x00BBGGRR) and QColor.
#include <gtest/gtest.h>

#include "model/colour.h"

namespace qv {
namespace {

TEST(ColourTest, RedIsTheLowByte) {
    EXPECT_EQ(ToQColor(0x0000FF), QColor(255, 0, 0));
    EXPECT_EQ(ToQColor(0x00FF00), QColor(0, 255, 0));
    EXPECT_EQ(ToQColor(0xFF0000), QColor(0, 0, 255));
    EXPECT_EQ(ToQColor(0x123456), QColor(0x56, 0x34, 0x12));
    EXPECT_EQ(FromQColor(QColor(0x56, 0x34, 0x12)), 0x123456);
    EXPECT_EQ(FromQColor(QColor(255, 255, 255)), 0xFFFFFF);
    EXPECT_EQ(FromQColor(QColor(0, 0, 0)), 0);
}

TEST(ColourTest, EveryStoredColourRoundTrips) {
    for (TColor value = 0; value <= 0xFFFFFF; value += 0x010305) {
        ASSERT_EQ(FromQColor(ToQColor(value)), value);
    }
    // Alpha and other colour models are not stored.
    EXPECT_EQ(FromQColor(QColor(10, 20, 30, 40)), 0x1E140A);
    EXPECT_EQ(FromQColor(QColor::fromHsv(0, 255, 255)), 0x0000FF);
}

TEST(ColourTest, SystemColoursAndMarkers) {
    EXPECT_EQ(ToQColor(static_cast<TColor>(0xFF00000F)), QColor(0xF0, 0xF0, 0xF0));  // button face
    EXPECT_EQ(ToQColor(static_cast<TColor>(0xFF000005)), QColor(255, 255, 255));     // window
    EXPECT_EQ(ToQColor(static_cast<TColor>(0xFF000008)), QColor(0, 0, 0));           // window text
    EXPECT_TRUE(ToQColor(static_cast<TColor>(0xFF0000FE)).isValid());                // unknown index
    EXPECT_FALSE(ToQColor(kColourNone).isValid());
    EXPECT_FALSE(ToQColor(kColourDefault).isValid());
    EXPECT_EQ(FromQColor(QColor()), kColourNone);
    // Palette-relative values keep their RGB part.
    EXPECT_EQ(ToQColor(0x02102030), QColor(0x30, 0x20, 0x10));
}

}  // namespace
}  // namespace qv
