#pragma once

#include <QObject>

namespace qv {

class CashPage;
class ModeSwitcher;
class TAForm1;
class Terminal;

// The cash closing and reports page on the main window and its commands: count, deposit,
// withdraw and clear the drawer, clear the order history, and every report of the link bars. The
// page follows the settings whenever they are applied, and the mode's entry for the deposit and
// withdrawal buttons.
class CashPageWiring : public QObject {
    Q_OBJECT
  public:
    CashPageWiring(Terminal& terminal, TAForm1& window, ModeSwitcher& modes, QObject* parent);

    CashPage* page() const { return page_; }

  private:
    Terminal& terminal_;
    CashPage* page_ = nullptr;
};

}  // namespace qv
