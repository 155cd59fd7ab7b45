/*
 * Cleans the typed removal reason and returns it with the written-off flag. A reason not yet in
 * the terminal's reason list is appended with id 0, and the data is marked changed so the new
 * entry is kept.
 */
#include "hall/orders/removal_reasons.h"

#include <algorithm>
#include <memory>

#include "model/data_mode_policy.h"
#include "model/settings.h"
#include "model/terminal.h"
#include "model/text_cleaning.h"

namespace qv {

RemovalReasonChoice AcceptRemovalReason(Terminal& terminal, const QString& typed, bool writtenOff) {
    RemovalReasonChoice choice;
    choice.reason = CleanTypedName(terminal.settings, typed);
    choice.writtenOff = writtenOff;
    // An empty reason after cleaning is returned as is, and the list is not touched.
    if (choice.reason.isEmpty()) {
        return choice;
    }
    auto& list = terminal.catalogue.RemovalReasonList;
    // The comparison ignores case, so "Burnt" after "burnt" adds nothing and the first spelling
    // stays.
    const bool known = std::any_of(list.begin(), list.end(), [&choice](const auto& reason) {
        return reason->Prim.compare(choice.reason, Qt::CaseInsensitive) == 0;
    });
    if (!known) {
        auto reason = std::make_unique<AListPrimUdalBl>();
        reason->ID = 0;
        reason->Prim = choice.reason;
        list.push_back(std::move(reason));
        terminal.MarkDataChanged();
    }
    return choice;
}

}  // namespace qv
