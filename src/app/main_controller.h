#pragma once

#include <QObject>
#include <QString>
#include <memory>
#include <vector>

#include "app/main_timers.h"
#include "checks/devices/device_setup.h"
#include "i18n/caption_targets.h"
#include "i18n/qt_translation.h"

namespace qv {

class AlertWindow;
class CustomerDisplayWindow;
class DeviceHost;
class TerminalServicesHost;
class HallAccessControl;
class HallOrderWiring;
class HallPage;
class KitchenSendWiring;
class ModeSwitcher;
class SettingsMode;
class TableSchemePage;
class TableSchemeSwitch;
class TAForm1;
class Terminal;

// The life cycle of the main window and the wiring of its parts: what happens when it is created,
// first shown, asked to close and closed, the timers it runs, and the application of settings and
// texts to it. Work modes, hall access, devices and the hall's order paths are parts of their own.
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
    bool closedBySignal() const { return closedBySignal_; }

    // Enters work mode 0..4, asking its password when `ask` is set (see ModeSwitcher).
    bool EnterMode(int mode, bool ask);

    // The certificate file mail servers are checked against; empty for the system's store.
    void UseMailCertificates(const QString& caFile);

    MainTimers& timers() { return timers_; }
    DeviceSet& devices();
    CustomerDisplayWindow* customerDisplayWindow() const;
    HallPage* hallPage() const { return hallPage_; }
    TableSchemeSwitch* tableScheme() const { return scheme_; }
    TableSchemePage* tableSchemePage() const;
    HallOrderWiring* hallOrders() const { return hallOrders_; }
    HallAccessControl* hallAccess() const { return hallAccess_; }
    ModeSwitcher* modes() const { return modes_; }
    SettingsMode* settingsMode() const { return settingsMode_; }
    AlertWindow* alerts() const { return alerts_; }

  private:
    void FormShow();
    bool FormCloseQuery();
    void FormClose();
    void CreatePages();
    void OnTimer1();
    void OnTimer3();
    void OnTimer5();

    Terminal& terminal_;
    TAForm1& window_;
    MainTimers timers_;
    std::vector<CaptionTarget> captionTargets_;
    QtOwnTranslation qtTranslation_;  // Qt's standard buttons speak the catalogue's language
    std::unique_ptr<TerminalServicesHost> services_;
    std::unique_ptr<DeviceHost> devices_;
    HallPage* hallPage_ = nullptr;
    TableSchemeSwitch* scheme_ = nullptr;
    HallOrderWiring* hallOrders_ = nullptr;
    KitchenSendWiring* kitchenSend_ = nullptr;
    HallAccessControl* hallAccess_ = nullptr;
    ModeSwitcher* modes_ = nullptr;
    SettingsMode* settingsMode_ = nullptr;
    AlertWindow* alerts_ = nullptr;
    bool closedBySignal_ = false;
    bool cursorHidden_ = false;
};

}  // namespace qv
