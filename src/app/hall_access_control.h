#pragma once

#include <QObject>
#include <functional>

#include "hall/access/hall_sign_in.h"

namespace qv {

class HallPage;
class TableSchemePage;
struct MainTimers;
class Terminal;

// Sign-in and sign-out on the hall page: the access button, the staff combo, the automatic sign-out
// timer and the activity that restarts it. Each step runs the access rule with no refresh cycle in
// between and gives its plan to the pages, which apply it themselves.
class HallAccessControl : public QObject {
    Q_OBJECT
  public:
    HallAccessControl(Terminal& terminal, HallPage& hall, MainTimers& timers, QObject* parent = nullptr);

    // Applies a plan: the automatic sign-out timer here, the rest on the hall page.
    void Apply(const HallAccessPlan& plan);
    // The access button: signs in while the hall is signed out, else signs out (logged).
    void ToggleFromButton();
    // The order list was rebuilt: the automatic sign-out counts from now.
    void NoteOrderActivity();

  signals:
    // The hall access changed; the pages have taken the plan when this is sent.
    void accessChanged(const qv::HallAccessPlan& plan);

  private:
    void RunStep(const std::function<HallAccessPlan()>& step);

    Terminal& terminal_;
    HallPage& hall_;
    MainTimers& timers_;
};

}  // namespace qv
