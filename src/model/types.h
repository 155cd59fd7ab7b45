#pragma once

#include <cstdint>

namespace qv {

// Day number: days since 30 December 1899 in local time, the time of day as the fraction.
// 0 means "not set"; values at or below 9999 are flags, above it real dates.
using TDateTime = double;
using Real = double;
using Byte = std::uint8_t;
using Integer = std::int32_t;
// A colour as stored in the files and the database: 0x00BBGGRR, red in the low byte.
using TColor = std::int32_t;

}  // namespace qv
