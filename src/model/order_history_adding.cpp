/*
 * Appends to the terminal's cash history a deep copy of a payment or cash entry, but only where
 * the history is kept locally and switched on. The copy gets ID 0 and a line list of its own, so
 * later changes to the source entry or its lines leave the history as it was.
 */
#include "model/order_history_adding.h"

#include <memory>

#include "model/data_mode_policy.h"
#include "model/records.h"
#include "model/terminal.h"

namespace qv {

void AddToOrderHistory(Terminal& terminal, const AListKas& entry) {
    if (!HistoryKeptLocally(terminal.settings) || !terminal.settings.CheckBox_IstorZakz) {
        return;
    }
    auto copy = std::make_unique<AListKas>(entry);
    copy->ID = 0;
    // The copy's lines are its own: the entry it came from may change or go.
    copy->PLStol = std::make_shared<OwnedList<AListStolB>>();
    if (entry.PLStol) {
        copy->PLStol->reserve(entry.PLStol->size());
        for (const auto& line : *entry.PLStol) {
            // Null lines are skipped, so the copy can hold fewer lines than the entry.
            if (line) {
                auto lineCopy = std::make_unique<AListStolB>(*line);
                // The history copy shows the base-language name, whatever name the line showed
                // when it was sold.
                lineCopy->Naim = lineCopy->Naim_nBl;
                copy->PLStol->push_back(std::move(lineCopy));
            }
        }
    }
    terminal.cash.CashHistoryList.push_back(std::move(copy));
}

}  // namespace qv
