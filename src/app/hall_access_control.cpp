/*
 * Runs hall sign-in and sign-out steps and applies the plans they return. Each trigger (the
 * automatic sign-out timer, the access button, a staff choice in the combo) calls an access rule
 * through RunStep. RunStep holds off the terminal's refresh while the rule runs and its plan is
 * applied. Apply handles the sign-out timer itself, then passes a changed plan to the hall page
 * and emits accessChanged.
 */
#include "app/hall_access_control.h"

#include <QComboBox>
#include <QPushButton>
#include <QTimer>

#include "app/main_timers.h"
#include "model/terminal.h"
#include "ui/hall/hall_page.h"

namespace qv {

HallAccessControl::HallAccessControl(Terminal& terminal, HallPage& hall, MainTimers& timers, QObject* parent)
    : QObject(parent), terminal_(terminal), hall_(hall), timers_(timers) {
    connect(timers_.Timer_AutVihStolsI, &QTimer::timeout, this,
            [this] { RunStep([this] { return AutoSignOutTimerFired(terminal_); }); });
    connect(hall_.actionButton(HallActionButton::Dostup), &QPushButton::clicked, this,
            &HallAccessControl::ToggleFromButton);
    connect(&hall_, &HallPage::staffChosen, this, [this](int item) {
        RunStep([this, item] { return PickStaffMember(terminal_, item, hall_.staffCombo()->isEnabled()); });
    });
    // Every rebuild of the order counts as activity: a running automatic sign-out starts over.
    connect(&hall_, &HallPage::orderViewRebuilt, this, &HallAccessControl::NoteOrderActivity);
}

void HallAccessControl::Apply(const HallAccessPlan& plan) {
    switch (plan.autoSignOutTimer) {
        case TimerAction::Start:
            // The interval is read from the settings at each start, so a changed setting takes
            // effect the next time the timer starts.
            timers_.Timer_AutVihStolsI->setInterval(AutoSignOutIntervalMs(terminal_.settings));
            timers_.Timer_AutVihStolsI->start();
            break;
        case TimerAction::Stop:
            timers_.Timer_AutVihStolsI->stop();
            break;
        case TimerAction::Keep:
            break;
    }
    // A plan that only concerns the timer, like the one NoteOrderActivity builds, stops here: the
    // hall page is untouched and accessChanged is not emitted.
    if (!plan.changed) {
        return;
    }
    hall_.ApplyAccessPlan(plan);
    emit accessChanged(plan);
}

void HallAccessControl::ToggleFromButton() {
    RunStep([this] { return ToggleHallAccess(terminal_, true); });
}

void HallAccessControl::NoteOrderActivity() {
    HallAccessPlan plan;
    plan.autoSignOutTimer = AutoSignOutAfterOrderActivity(terminal_.settings);
    Apply(plan);
}

// The step is called inside the held-off block, so both the rule and the application of its plan
// fall within the same hold.
void HallAccessControl::RunStep(const std::function<HallAccessPlan()>& step) {
    // No refresh runs in the middle of a sign-in or sign-out.
    terminal_.refresh.RunHeldOff([&] { Apply(step()); });
}

}  // namespace qv
