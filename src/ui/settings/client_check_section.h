#pragma once

#include "ui/settings/print_settings_section.h"

namespace qv {

// The settings of the guest's check ("Чек"): the client printer and its duplicate, the templates of
// the hall and delivery checks with their file choice and editor, how portions are shown, the
// currency unit after amounts, the closing line, the card holder's data, and bills only at payment.
// The copies and the pause between checks are shared with the service checks and set with them; the
// bill password is set with the other passwords.
class ClientCheckSection : public PrintSettingsSection {
    Q_OBJECT
  public:
    ClientCheckSection(Terminal& terminal, SettingsBinder& binder, QWidget* parent = nullptr);

  private:
    void AddPrinters(QBoxLayout* layout);
    void AddPortionChoice(QBoxLayout* layout);
    // A switch with the text field it governs, enabled while the switch is on.
    void AddSwitchedText(QBoxLayout* layout, const char* switchName, const char* editName,
                         const char* setting, int maxLength);
};

}  // namespace qv
