#pragma once

#include <QObject>

namespace qv {

class MainController;
class SettingsPage;
class TAForm1;
class Terminal;

// The settings mode of the window: the settings page is filled when the mode is entered and what
// the person changed there is applied when the mode is left (or the program closes in it).
class SettingsMode : public QObject {
    Q_OBJECT
  public:
    SettingsMode(Terminal& terminal, TAForm1& window, MainController& controller);

    SettingsPage* page() const { return page_; }

    // Applies the page while the settings mode is current. Returns false when a password was
    // refused: the person stays on the page with what was typed. `closingBySignal` discards a
    // refused page instead, so that the system's close is never held up.
    bool Leave(bool closingBySignal = false);
    // Fills every control from the current settings and focuses the link bar.
    void Fill();

  private:
    void ApplyToWindow();

    Terminal& terminal_;
    TAForm1& window_;
    MainController& controller_;
    SettingsPage* page_ = nullptr;
};

}  // namespace qv
