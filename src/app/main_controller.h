#pragma once

#include <QObject>
#include <QString>
#include <memory>
#include <vector>

#include "app/main_timers.h"
#include "checks/devices/device_setup.h"
#include "i18n/caption_targets.h"

namespace qv {

class CustomerDisplayWindow;
class EmulatorDeviceFactory;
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
    bool closedBySignal() const { return closedBySignal_; }

private:
    void FormShow();
    bool FormCloseQuery();
    void FormClose();

    void EnterKioskState();
    void EnterNormalState();
    void EnterStartupMode();
    void ShowModePage(int mode);
    void OnToolBarItemClicked(int item);
    void OnWelcomeTouched();
    void OnTimer1();
    void OnTimer3();
    void OnTimer5();
    void ReportReady();
    void CreateDevicesOnFirstShow();
    void ReleaseDevices();

    Terminal& terminal_;
    TAForm1& window_;
    MainTimers timers_;
    std::vector<CaptionTarget> captionTargets_;
    std::unique_ptr<EmulatorDeviceFactory> deviceFactory_;
    DeviceSet devices_;
    CustomerDisplayWindow* displayWindow_ = nullptr;
    QString dialogFolder_;  // initial folder of the picture, sound and file dialogs
    int clockTicks_ = 0;
    bool closedBySignal_ = false;
};

}  // namespace qv
