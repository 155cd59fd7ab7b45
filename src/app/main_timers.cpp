/*
 * Creates the main window's timers with their names and intervals, each parented to the given
 * object so Qt deletes them with it. None is started here, and all() returns every one of them so
 * that closing can stop them together.
 */
#include "app/main_timers.h"

namespace qv {

namespace {
QTimer* MakeTimer(QObject* parent, const char* name, int intervalMs) {
    auto* timer = new QTimer(parent);
    timer->setObjectName(QString::fromLatin1(name));
    timer->setInterval(intervalMs);
    return timer;
}
}  // namespace

// Intervals are in milliseconds: Timer3's 30000 gives a timeout every 30 seconds once started.
MainTimers::MainTimers(QObject* parent)
    : Timer1(MakeTimer(parent, "Timer1", 1000)),
      Timer2(MakeTimer(parent, "Timer2", 1500)),
      Timer3(MakeTimer(parent, "Timer3", 30000)),
      Timer_AutVihStolsI(MakeTimer(parent, "Timer_AutVihStolsI", 60000)),
      Timer_Bron(MakeTimer(parent, "Timer_Bron", 59000)),
      Timer_FotoLog(MakeTimer(parent, "Timer_FotoLog", 5000)),
      Timer_Strih(MakeTimer(parent, "Timer_Strih", 500)),
      Timer6(MakeTimer(parent, "Timer6", 500)),
      TimerObnovlen(MakeTimer(parent, "TimerObnovlen", 10000)),
      Timer5(MakeTimer(parent, "Timer5", 42456)) {}

QList<QTimer*> MainTimers::all() const {
    return {Timer1,        Timer2,      Timer3, Timer_AutVihStolsI, Timer_Bron,
            Timer_FotoLog, Timer_Strih, Timer6, TimerObnovlen,      Timer5};
}

}  // namespace qv
