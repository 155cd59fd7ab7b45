#pragma once

#include <QKeySequence>
#include <QList>

namespace qv {

// The shortcuts of an action bound to `sequence`: a key with Return is also answered by the numeric
// pad's Enter with the same modifiers, as Return is everywhere in the program.
QList<QKeySequence> WithKeypadEnter(const QKeySequence& sequence);

}  // namespace qv
