#pragma once

#include <QObject>

namespace qv {

class HallAccessControl;
class HallPage;
class TableSchemePage;
class TAForm1;
class Terminal;

// The table scheme page: shown for choosing a table ("Столики", Ctrl+Shift+S, hall mode only, while
// the hall's "Столики" button may be used), a table chosen there being opened on the hall page under
// the board's access, and shown for arranging the tables from the settings page. Its buttons follow
// every sign-in and sign-out as the board's do.
class TableSchemeSwitch : public QObject {
    Q_OBJECT
  public:
    TableSchemeSwitch(Terminal& terminal, TAForm1& window, HallPage& hall, HallAccessControl& access,
                      QObject* parent = nullptr);

    TableSchemePage* page() const { return page_; }

    void ShowForChoosing();
    void ShowForArranging();

  private:
    Terminal& terminal_;
    TAForm1& window_;
    HallPage& hall_;
    TableSchemePage* page_ = nullptr;
};

}  // namespace qv
