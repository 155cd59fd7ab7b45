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

    // Whether the settings page is the mode the person works in.
    bool IsCurrent() const;
    // Applies the page while the settings mode is current. Returns false when a password was
    // refused or the table count question was answered no: the person stays on the page with
    // what was typed.
    bool Leave();
    // Applies what the page holds as the program closes, asking nothing and showing nothing: what
    // would need the person is left as it was and named in the logs (ApplyEditedSettingsOnClose).
    void ApplyOnClose();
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
