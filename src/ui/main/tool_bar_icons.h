#pragma once

#include <QIcon>

namespace qv {

// The pictures of the five work-mode items: a symbol on a coloured tile, drawn at any size, so
// they stay sharp on every screen and need no picture files.
QIcon WorkModeIcon(int item);

}  // namespace qv
