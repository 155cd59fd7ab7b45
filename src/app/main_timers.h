#pragma once

#include <QObject>
#include <QTimer>

namespace qv {

// The timers of the main window, all on the window thread and all stopped until their owner
// starts them. Intervals are in milliseconds, as created.
struct MainTimers {
    explicit MainTimers(QObject* parent);

    QTimer* Timer1;              // 1 s: status clock, kitchen countdown, card-reader polling
    QTimer* Timer2;              // 1.5 s: end of a typed table or dish number
    QTimer* Timer3;              // 30 s: table-state save while the hall is current
    QTimer* Timer_AutVihStolsI;  // automatic sign-out of the hall
    QTimer* Timer_Bron;          // 59 s: booking marks
    QTimer* Timer_FotoLog;       // photo log
    QTimer* Timer_Strih;         // 0.5 s: bar-code field
    QTimer* Timer6;              // 0.5 s: batches of an establishment deletion
    QTimer* TimerObnovlen;       // 10 s: update check
    QTimer* Timer5;              // never started: minimises and hides the program

    // Every timer, for stopping them all at once.
    QList<QTimer*> all() const;
};

}  // namespace qv
