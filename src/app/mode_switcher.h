#pragma once

#include <QObject>

#include "hall/access/work_modes.h"

namespace qv {

class AlertWindow;
class HallAccessControl;
class HallOrderWiring;
class HallPage;
class SettingsMode;
class TAForm1;
class Terminal;
struct MainTimers;

// Switching the work modes of the window: the tool-bar items, the welcome page's touch and the
// mode entered at start. Each entry runs the mode's rule and carries out every field of its plan
// on the window: caption and title, page and tool-bar item, status panels, timers, the hall's
// access, menu, board and focus, the alert time, and the settings page.
class ModeSwitcher : public QObject {
    Q_OBJECT
  public:
    struct Pages {
        HallPage* hall = nullptr;
        HallOrderWiring* hallOrders = nullptr;
        HallAccessControl* hallAccess = nullptr;
        SettingsMode* settings = nullptr;
        AlertWindow* alerts = nullptr;
    };

    ModeSwitcher(Terminal& terminal, TAForm1& window, MainTimers& timers, QObject* parent = nullptr);
    void setPages(const Pages& pages) { pages_ = pages; }

    // Enters work mode 0..4, asking its password when `ask` is set. What was changed on the settings
    // page is applied as that page is left, after the mode's password was given; a refused password
    // there, or for the mode, leaves the window and the page as they were. Returns whether the mode
    // was entered.
    bool EnterMode(int mode, bool ask);
    // The tool bar and the mode of a fresh start: the welcome page or the stored mode.
    void EnterStartupMode();

  signals:
    void modeEntered(const qv::ModeEntryPlan& plan);

  private:
    void ApplyModeEntryPlan(const ModeEntryPlan& plan);
    void OnToolBarItemClicked(int item);
    void OnWelcomeTouched();

    Terminal& terminal_;
    TAForm1& window_;
    MainTimers& timers_;
    Pages pages_;
};

}  // namespace qv
