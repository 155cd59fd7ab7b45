#pragma once

#include <QFont>
#include <QString>
#include <cstdint>

namespace qv {

// A Windows colour value, 0x00BBGGRR, as the files and the database store it.
using TColor = std::int32_t;

// Style bits of a font choice.
inline constexpr std::uint8_t kFontBold = 1;
inline constexpr std::uint8_t kFontItalic = 2;
inline constexpr std::uint8_t kFontUnderline = 4;
inline constexpr std::uint8_t kFontStrikeOut = 8;

// Pitch codes of a font choice.
inline constexpr std::uint8_t kPitchDefault = 1;
inline constexpr std::uint8_t kPitchVariable = 2;
inline constexpr std::uint8_t kPitchFixed = 4;

// Character set code meaning "whatever the font offers".
inline constexpr std::uint8_t kDefaultCharset = 1;

// The longest font name a font choice keeps.
inline constexpr int kFontNameLimit = 49;

// The family of a font choice nobody has made yet: the system's sans-serif face.
inline constexpr char kDefaultFontFamily[] = "Sans Serif";

// Height in pixels of a font of `size` points on a 96-dpi screen, negative as the
// stored height is (a negative height is the character height without leading).
std::int32_t FontHeightForSize(std::int32_t size);

// One font choice of the settings (the fonts of the hall lists, the totals and the
// kitchen screen), stored field by field in this order.
struct TFon {
    std::uint8_t Ch = kDefaultCharset;                     // character set
    TColor Co = 0;                                         // text colour
    std::int32_t He = FontHeightForSize(10);               // height in pixels, negative
    QString Na = QString::fromLatin1(kDefaultFontFamily);  // family name, at most kFontNameLimit
    std::uint8_t Pi = kPitchDefault;                       // kPitchDefault, kPitchVariable or kPitchFixed
    std::int32_t Si = 10;                                  // size in points
    std::uint8_t St = 0;  // kFontBold | kFontItalic | kFontUnderline | kFontStrikeOut

    bool operator==(const TFon&) const = default;
};

// The default font choice of the given size and style bits, in black.
TFon DefaultFont(std::int32_t size = 10, std::uint8_t style = 0);

// Pitch as a stored byte is understood: 4 fixed, 2 variable, anything else default.
std::uint8_t PitchFromStored(std::uint8_t stored);

// The font a widget or painter uses for a choice. The colour is not part of a
// font; the charset is left to Qt, which picks glyphs per character.
QFont ToQFont(const TFon& font);

// The choice of a font picked in a font dialog: family, size, style bits and
// fixed pitch come from `font`; charset and colour stay those of `base`. A
// variable pitch in `base` stays variable unless the new font is fixed.
TFon FromQFont(const QFont& font, const TFon& base = DefaultFont());

}  // namespace qv
