/*
 * Logs one warning per object, on its first Note only; later calls return at once.
 */
#include "model/first_use_note.h"

#include <QDebug>

namespace qv {

void FirstUseNote::Note(const char* operation) {
    if (noted_) {
        return;
    }
    noted_ = true;
    qWarning("Service not connected: %s (%s is not carried out on this terminal)", service_, operation);
}

}  // namespace qv
