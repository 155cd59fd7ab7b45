#pragma once

#include <QObject>

namespace qv {

class HallOrderWiring;
class HallPage;
class TAForm1;
class Terminal;

// "Оплачено" (`ButtonLabel_Oplat`, Ctrl+Shift+O as `ActionShift_O`): pays the current order with no
// refresh cycle running in between.
class PaymentWiring : public QObject {
    Q_OBJECT
  public:
    PaymentWiring(Terminal& terminal, TAForm1& window, HallPage& hall, HallOrderWiring& orders,
                  QObject* parent);

    // Pays the current order when the button is shown and the hall mode is on.
    void PayCurrentOrder();

  private:
    Terminal& terminal_;
    HallPage& hall_;
    HallOrderWiring& orders_;
};

}  // namespace qv
