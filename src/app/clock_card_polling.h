#pragma once

#include <QObject>
#include <QString>
#include <optional>

class QTimer;

namespace qv {

class HallOrderWiring;
class Terminal;

// The card reader as the main clock polls it: every tick of the clock is counted, and on the ticks
// where the polling rule names a target the terminal's card reader is asked once; a card read goes
// to that target (the hall's bar-code field, handled there as a scanned code). A card left lying on
// the reader is handed on once, not once a second.
class ClockCardPolling : public QObject {
  public:
    ClockCardPolling(Terminal& terminal, QTimer& clock, HallOrderWiring& hallOrders, QObject* parent);

    // One tick of the clock.
    void OnTick();

  private:
    Terminal& terminal_;
    HallOrderWiring& hallOrders_;
    int ticks_ = 0;
    std::optional<QString> cardOnReader_;  // the card read last, until the reader finds none
};

}  // namespace qv
