#pragma once

#include <vector>

#include "i18n/caption_targets.h"

class QObject;

namespace qv {

// Puts each resolved caption on the object of that name found under the root (the root itself
// included): captions, hints, titles, tab captions, column titles, combo entries, placeholders.
// Returns the number of captions that found no object; those are reported with qWarning.
int ApplyCaptions(QObject* root, const std::vector<ResolvedCaption>& captions);

}  // namespace qv
