// Font choices of the settings and the fonts Qt draws with.
#include <gtest/gtest.h>

#include <QFont>

#include "model/font_choice.h"

namespace qv {
namespace {

// Fills every field of a TFon and derives the height He from the size through FontHeightForSize,
// so the result can equal what FromQFont gives back. Charset and colour default to kDefaultCharset
// and 0.
TFon MakeFont(const QString& name, std::int32_t size, std::uint8_t style, std::uint8_t pitch,
              std::uint8_t charset = kDefaultCharset, TColor colour = 0) {
    TFon font;
    font.Ch = charset;
    font.Co = colour;
    font.He = FontHeightForSize(size);
    font.Na = name;
    font.Pi = pitch;
    font.Si = size;
    font.St = style;
    return font;
}

TEST(FontChoice, HeightFollowsTheSizeOnA96DpiScreen) {
    // Heights are negative and match -round(size × 96 / 72). For example, 8 gives -10.67, which
    // rounds to -11; 72 gives -96; 0 gives 0.
    const std::pair<std::int32_t, std::int32_t> cases[] = {{8, -11},  {9, -12},  {10, -13},
                                                           {12, -16}, {72, -96}, {0, 0}};
    for (const auto& [size, height] : cases) {
        EXPECT_EQ(FontHeightForSize(size), height) << size;
    }
    // DefaultFont takes a size and style and fills in the rest, and the family name it chooses
    // must not be empty.
    const TFon font = DefaultFont(12, kFontBold);
    EXPECT_EQ(font.He, -16);
    EXPECT_EQ(font.St, kFontBold);
    EXPECT_EQ(font.Pi, kPitchDefault);
    EXPECT_EQ(font.Co, 0);
    EXPECT_FALSE(font.Na.isEmpty());
}

TEST(FontChoice, StoredPitchIsFixedVariableOrDefault) {
    // Only the stored values 1, 2 and 4 are kept; every other stored byte in this table reads as
    // 1.
    const std::pair<std::uint8_t, std::uint8_t> cases[] = {{0, 1}, {1, 1}, {2, 2},  {3, 1},
                                                           {4, 4}, {5, 1}, {255, 1}};
    for (const auto& [stored, pitch] : cases) {
        EXPECT_EQ(PitchFromStored(stored), pitch) << int(stored);
    }
}

TEST(FontChoice, StyleBitsBecomeFontAttributes) {
    // Tries all 16 combinations of the four style bits, and none of them may produce a fixed-pitch
    // font.
    for (std::uint8_t style = 0; style < 16; ++style) {
        const QFont font = ToQFont(MakeFont(QStringLiteral("Liberation Serif"), 11, style, kPitchDefault));
        EXPECT_EQ(font.family(), QStringLiteral("Liberation Serif"));
        EXPECT_EQ(font.pointSize(), 11);
        EXPECT_EQ(font.bold(), (style & kFontBold) != 0) << int(style);
        EXPECT_EQ(font.italic(), (style & kFontItalic) != 0) << int(style);
        EXPECT_EQ(font.underline(), (style & kFontUnderline) != 0) << int(style);
        EXPECT_EQ(font.strikeOut(), (style & kFontStrikeOut) != 0) << int(style);
        EXPECT_FALSE(font.fixedPitch());
    }
}

TEST(FontChoice, ChoicesSurviveTheWayThroughQFont) {
    // QFont does not carry colour, so the round trip relies on FromQFont taking what it cannot
    // read from its second argument.
    const TFon cases[] = {
        MakeFont(QStringLiteral("Liberation Mono"), 9, kFontItalic | kFontUnderline, kPitchFixed, 204,
                 0x0000FF),
        MakeFont(QStringLiteral("Sans Serif"), 10, 0, kPitchDefault),
        MakeFont(QStringLiteral("DejaVu Serif"), 14, kFontBold | kFontStrikeOut, kPitchVariable, 0, 0xFFFFFF),
    };
    for (const TFon& font : cases) {
        EXPECT_EQ(FromQFont(ToQFont(font), font), font) << font.Na.toStdString();
    }
}

TEST(FontChoice, PickedFontKeepsCharsetAndColourOfTheOldChoice) {
    const TFon old = MakeFont(QStringLiteral("Liberation Mono"), 9, 0, kPitchFixed, 204, 0x00FF00);
    QFont picked(QStringLiteral("Liberation Sans"));
    picked.setPointSize(13);
    picked.setBold(true);
    // Family, size and bold come from the picked QFont, while charset and colour are carried over
    // from old. The pitch comes out as kPitchDefault.
    const TFon choice = FromQFont(picked, old);
    EXPECT_EQ(choice,
              MakeFont(QStringLiteral("Liberation Sans"), 13, kFontBold, kPitchDefault, 204, 0x00FF00));
}

TEST(FontChoice, FontsWithoutPointSize) {
    QFont pixels(QStringLiteral("Sans Serif"));
    pixels.setPixelSize(16);
    // A pixel size of 16 gives point size 12 (16 × 72 / 96) and height -16.
    const TFon fromPixels = FromQFont(pixels);
    EXPECT_EQ(fromPixels.Si, 12);
    EXPECT_EQ(fromPixels.He, -16);

    // Size 0 with only a height set: ToQFont uses the magnitude of the height as the pixel size,
    // so -20 gives 20.
    TFon heightOnly = MakeFont(QString(), 0, 0, kPitchDefault);
    heightOnly.He = -20;
    const QFont font = ToQFont(heightOnly);
    EXPECT_EQ(font.pixelSize(), 20);
    EXPECT_EQ(font.family(), QString::fromLatin1(kDefaultFontFamily));  // no name: the default family
}

TEST(FontChoice, LongFamilyNameIsCutToTheLimit) {
    QFont font(QString(60, QChar(u'F')));
    font.setPointSize(10);
    // A 60-character family name is cut to kFontNameLimit characters.
    EXPECT_EQ(FromQFont(font).Na, QString(kFontNameLimit, QChar(u'F')));
}

}  // namespace
}  // namespace qv
