/*
 * Gives the terminal's change-signal object its constructor; Qt's moc supplies the signals
 * themselves.
 */
#include "model/notifications.h"

namespace qv {

TerminalNotifications::TerminalNotifications(QObject* parent) : QObject(parent) {}

}  // namespace qv
