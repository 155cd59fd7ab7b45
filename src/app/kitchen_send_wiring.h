#pragma once

#include <QObject>
#include <memory>

namespace qv {

class HallOrderWiring;
class HallPage;
class KitchenDispatch;
class TAForm1;
class Terminal;

// The hall's way to the kitchen: "Печать Заказа" (`ButtonLabel_ZakKuh`, Ctrl+Shift+Z as
// `ActionShift_Z`) sends the current order, "Отправить Заказ" (`ButtonLabel_DobZak`) runs a refresh
// cycle, and the kitchen dispatch is the terminal's kitchen output (sign-out and order editing reach
// it through the services).
class KitchenSendWiring : public QObject {
    Q_OBJECT
  public:
    KitchenSendWiring(Terminal& terminal, TAForm1& window, HallPage& hall, HallOrderWiring& orders,
                      QObject* parent);
    ~KitchenSendWiring() override;

    // Sends the current order when the button is shown and the hall mode is on.
    void SendCurrentOrder();

  private:
    Terminal& terminal_;
    TAForm1& window_;
    HallPage& hall_;
    HallOrderWiring& orders_;
    std::unique_ptr<KitchenDispatch> dispatch_;
};

}  // namespace qv
