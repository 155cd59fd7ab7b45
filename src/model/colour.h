#pragma once

#include <QColor>

#include "model/types.h"

namespace qv {

// "No colour" and "default colour" markers of stored colour values.
inline constexpr TColor kColourNone = 0x1FFFFFFF;
inline constexpr TColor kColourDefault = 0x20000000;

// A stored colour (0x00BBGGRR) as a QColor. Negative values name a system colour by its index in
// the low byte (0xFF0000nn) and map to the classic default of that system colour; the two markers
// above give an invalid QColor; any other high byte is ignored and the low 24 bits are the colour.
QColor ToQColor(TColor colour);

// A QColor as a stored colour value, alpha dropped. An invalid QColor becomes kColourNone.
TColor FromQColor(const QColor& colour);

}  // namespace qv
