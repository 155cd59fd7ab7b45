#pragma once

#include <vector>

#include "i18n/caption_targets.h"

class QObject;

namespace qv {

// Puts each resolved caption on the object of that name found under the root (the root itself
// included): captions, hints, titles, tab captions (of a tab widget, or the items of a link bar that
// switches pages), column titles, combo entries, placeholders. Fixed-table and check-only targets
// are not widgets and are passed over. Returns the number of captions that found no object; those
// are reported with qWarning.
int ApplyCaptions(QObject* root, const std::vector<ResolvedCaption>& captions);

}  // namespace qv
