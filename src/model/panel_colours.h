#pragma once

#include <array>

#include "model/records.h"

namespace qv {

// The fixed colours of the kitchen-screen panel stripes (0x00BBGGRR): light enough for black
// text, clearly apart from each other, and ordered so that neighbours differ strongly, because a
// fresh pool hands them out in this order.
const std::array<TColor, kPanelColourCount>& PanelColourTable();

}  // namespace qv
