#include "app/clock_card_polling.h"

#include <QTimer>
#include <optional>

#include "app/hall_order_wiring.h"
#include "hall/devices/card_code_polling.h"
#include "model/terminal.h"

namespace qv {

ClockCardPolling::ClockCardPolling(Terminal& terminal, QTimer& clock, HallOrderWiring& hallOrders,
                                   QObject* parent)
    : QObject(parent), terminal_(terminal), hallOrders_(hallOrders) {
    connect(&clock, &QTimer::timeout, this, &ClockCardPolling::OnTick);
}

void ClockCardPolling::OnTick() {
    // Only the first ticks matter: the count stops once polling may begin.
    if (ticks_ < kFirstCardPollingTick) {
        ++ticks_;
    }
    switch (CardCodeTargetOnClockTick(terminal_, ticks_)) {
        case CardCodeTarget::None:
            return;
        case CardCodeTarget::BarCodeField: {
            // A card lying on the reader is read on every tick; it counts once, until it is taken away.
            const std::optional<QString> code = terminal_.services.cardReader().ReadCardCode();
            if (code && code == cardOnReader_) {
                return;
            }
            cardOnReader_ = code;
            if (code) {
                hallOrders_.TakeReaderCode(*code);
            }
            return;
        }
    }
}

}  // namespace qv
