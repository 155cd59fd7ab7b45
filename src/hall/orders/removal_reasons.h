#pragma once

// The reason given in the removal window, and the terminal's `RemovalReasonList` learning it.

#include <QString>

#include "model/hall_prompts.h"
#include "model/user_prompts.h"

namespace qv {

class Terminal;

// The removal window's choice: the cleaned reason and the written-off flag. A reason not yet in
// `RemovalReasonList` (compared without letter case) is appended to it with id 0, so it is
// offered next time; an empty reason is allowed and learnt by nobody.
RemovalReasonChoice AcceptRemovalReason(Terminal& terminal, const QString& typed, bool writtenOff);

}  // namespace qv
