/*
 * Converts between stored font records and QFont, keeping the size in points and the height as
 * negative pixels on a 96-dpi screen. FromQFont starts from a base record, so fields it does not
 * set survive, and it derives the height from the size again so the two agree.
 */
#include "model/font_choice.h"

#include <cmath>
#include <cstdlib>

#include "model/settings.h"

namespace qv {

namespace {

// Points to pixels and back on the 96-dpi screen the stored heights assume.
constexpr int kScreenDpi = 96;
constexpr int kPointsPerInch = 72;

}  // namespace

std::int32_t FontHeightForSize(std::int32_t size) {
    // Rounded half away from zero, as integer scaling of a size into pixels is.
    const double pixels = std::round(static_cast<double>(size) * kScreenDpi / kPointsPerInch);
    // 12 points gives 12*96/72 = 16 pixels, stored as -16; 10 points gives 13.33, rounded to 13,
    // stored as -13.
    return -static_cast<std::int32_t>(pixels);
}

TFon DefaultFont(std::int32_t size, std::uint8_t style) {
    TFon font;
    font.Si = size;
    font.He = FontHeightForSize(size);
    font.St = style;
    return font;
}

std::uint8_t PitchFromStored(std::uint8_t stored) {
    // Any other stored byte reads as the default pitch.
    if (stored == kPitchFixed || stored == kPitchVariable) {
        return stored;
    }
    return kPitchDefault;
}

QFont ToQFont(const TFon& font) {
    QFont result(font.Na.isEmpty() ? QString::fromLatin1(kDefaultFontFamily) : font.Na);
    // The point size wins; a record with neither size nor height keeps QFont's default size.
    if (font.Si > 0) {
        result.setPointSize(font.Si);
    } else if (font.He != 0) {
        // A choice without a size still has its pixel height.
        result.setPixelSize(std::abs(font.He));
    }
    result.setBold((font.St & kFontBold) != 0);
    result.setItalic((font.St & kFontItalic) != 0);
    result.setUnderline((font.St & kFontUnderline) != 0);
    result.setStrikeOut((font.St & kFontStrikeOut) != 0);
    const bool fixed = font.Pi == kPitchFixed;
    result.setFixedPitch(fixed);
    if (fixed) {
        // The hint lets Qt's font matching prefer a monospaced face when the family is not one.
        result.setStyleHint(QFont::TypeWriter);
    }
    return result;
}

TFon FromQFont(const QFont& font, const TFon& base) {
    TFon result = base;
    result.Na = CutToLimit(font.family(), kFontNameLimit);
    if (font.pointSize() > 0) {
        result.Si = font.pointSize();
    } else if (font.pixelSize() > 0) {
        // A font sized only in pixels is turned back into points: 16 px gives 12. With neither
        // size set, the base size stays.
        result.Si = static_cast<std::int32_t>(
            std::lround(static_cast<double>(font.pixelSize()) * kPointsPerInch / kScreenDpi));
    }
    // The height is always derived again from the size, even when the base size was kept.
    result.He = FontHeightForSize(result.Si);
    // Style bits are rebuilt from the four QFont flags, so any other bits of the base are dropped.
    result.St = 0;
    if (font.bold()) {
        result.St |= kFontBold;
    }
    if (font.italic()) {
        result.St |= kFontItalic;
    }
    if (font.underline()) {
        result.St |= kFontUnderline;
    }
    if (font.strikeOut()) {
        result.St |= kFontStrikeOut;
    }
    if (font.fixedPitch()) {
        result.Pi = kPitchFixed;
    } else if (base.Pi == kPitchFixed) {
        result.Pi = kPitchDefault;
    }
    return result;
}

}  // namespace qv
