#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "app/main_timers.h"
#include "checks/devices/device_setup.h"
#include "hall/hall_sign_in.h"
#include "hall/work_modes.h"
#include "i18n/caption_targets.h"

namespace qv {

class ActionLogFile;
class CardReader;
class ReaderCardCodes;
class CustomerDisplayWindow;
class EmulatorDeviceFactory;
class HallOrderWiring;
class HallPage;
class SettingsMode;
class TableSchemePage;
class TAForm1;
class Terminal;

// The life cycle of the main window: what happens when it is created, first shown, asked to
// close and closed, the timers it runs, and the application of settings and texts to it.
class MainController : public QObject {
    Q_OBJECT
  public:
    MainController(Terminal& terminal, TAForm1& window, QObject* parent = nullptr);
    ~MainController() override;

    // Everything done while the main window is being created, before it is first shown.
    // Returns false when the program must not run (a program folder on a network drive).
    bool FormCreate();

    // Fills the catalogue from the chosen language and puts its texts on the window.
    void ApplyLanguageToWindow();
    // Shows, hides and fills the parts of the screens that follow the settings.
    void ApplySettingsToScreens();
    void UpdateWindowTitle();

    // Closes the program the way the window's close does, on a signal from the system.
    void CloseBySignal(int signalNumber);

    MainTimers& timers() { return timers_; }
    DeviceSet& devices() { return devices_; }
    CustomerDisplayWindow* customerDisplayWindow() const { return displayWindow_; }
    HallPage* hallPage() const { return hallPage_; }
    SettingsMode* settingsMode() const { return settingsMode_; }
    HallOrderWiring* hallOrders() const { return hallOrders_; }
    TableSchemePage* tableSchemePage() const { return schemePage_; }

    // The table scheme for choosing a table ("Столики", hall mode only) and for arranging it.
    void ShowTableScheme();
    void ShowTableSchemeForArranging();
    bool closedBySignal() const { return closedBySignal_; }

    // Enters work mode 0..4, asking its password when `ask` is set. Returns whether the mode was
    // entered; a refused password leaves the window as it was.
    bool EnterMode(int mode, bool ask);

    // Where the access steps reach the rest of the program (refresh cycle, action log, kitchen).
    AccessHooks& accessHooks() { return accessHooks_; }

    // The hall's access button: signs in while the hall is signed out, else signs out (logged).
    void ToggleHallAccessFromButton();
    // The order list was rebuilt: the automatic sign-out counts from now.
    void NoteOrderActivity();

  signals:
    // A mode was entered: the pages take from the plan what is theirs (lists to rebuild, focus,
    // the kitchen gauge, the settings controls).
    void modeEntered(const qv::ModeEntryPlan& plan);
    // The hall access changed: the board takes from the plan its table buttons, the order header
    // and the order list. The named hall controls, the staff combo, the access button and the
    // automatic sign-out timer are already set when this is sent.
    void hallAccessChanged(const qv::HallAccessPlan& plan);

  private:
    void FormShow();
    bool FormCloseQuery();
    void FormClose();

    void EnterKioskState();
    void EnterNormalState();
    void EnterStartupMode();
    void ApplyModeEntryPlan(const ModeEntryPlan& plan);
    void ApplyHallAccessPlan(const HallAccessPlan& plan);
    void OnToolBarItemClicked(int item);
    void OnWelcomeTouched();
    void OnAutoSignOutTimer();
    void RunHallAccessStep(const std::function<HallAccessPlan()>& step);
    void OnTimer1();
    void OnTimer3();
    void OnTimer5();
    void ReportReady();
    void CreateDevicesOnFirstShow();
    void ReleaseDevices();
    // Two lines on the customer display in use; a failure is told with message 1443.
    void ShowOnCustomerDisplayLines(const QString& upper, const QString& lower);
    void CreateTablePages();

    Terminal& terminal_;
    TAForm1& window_;
    MainTimers timers_;
    std::vector<CaptionTarget> captionTargets_;
    std::unique_ptr<EmulatorDeviceFactory> deviceFactory_;
    DeviceSet devices_;
    CustomerDisplayWindow* displayWindow_ = nullptr;
    HallPage* hallPage_ = nullptr;
    TableSchemePage* schemePage_ = nullptr;
    SettingsMode* settingsMode_ = nullptr;
    HallOrderWiring* hallOrders_ = nullptr;
    QString dialogFolder_;  // initial folder of the picture, sound and file dialogs
    AccessHooks accessHooks_;
    std::unique_ptr<ActionLogFile> actionLog_;
    std::unique_ptr<ReaderCardCodes> cardCodes_;
    int clockTicks_ = 0;
    bool closedBySignal_ = false;
    bool cursorHidden_ = false;
};

}  // namespace qv
