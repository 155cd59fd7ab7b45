#pragma once

#include <QObject>
#include <memory>

namespace qv {

class HallOrderWiring;
class HallPage;
class MenuLanguageCheckTemplates;
class TAForm1;
class Terminal;

// The hall's bill: "Печать Чека" (`ButtonLabel_Chek`, Ctrl+Shift+C as `ActionShift_C`) prints the
// bill of the current order. The guest's check templates are chosen at start and again whenever the
// settings are applied or the menu language changes (the templates are the terminal's client checks).
class BillWiring : public QObject {
    Q_OBJECT
  public:
    BillWiring(Terminal& terminal, TAForm1& window, HallPage& hall, HallOrderWiring& orders, QObject* parent);
    ~BillWiring() override;

    // Prints the bill when the button is shown and the hall mode is on.
    void PrintCurrentBill();

  private:
    Terminal& terminal_;
    HallPage& hall_;
    HallOrderWiring& orders_;
    std::unique_ptr<MenuLanguageCheckTemplates> templates_;
};

}  // namespace qv
