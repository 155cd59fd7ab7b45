/*
 * Answers each mode-dependent rule from one question: whether the settings name file mode. Each
 * public function returns that answer or its negation, combines it with one more condition, or
 * passes it on to the text cleaning.
 */
#include "model/data_mode_policy.h"

#include "model/settings.h"
#include "model/startup_rules.h"
#include "model/text_cleaning.h"

namespace qv {

namespace {

// The one place that asks which data mode runs, beside the storage back-ends and where the
// program is put together.
bool DatabaseMode(const Settings& settings) {
    // Database mode is whatever is not file mode, so any settings IsFileMode rejects count as
    // database.
    return !IsFileMode(settings);
}

// One-off dishes are dish 0 in the database and a negative id in the files (kept apart from the
// menu's ids).
constexpr Integer kOneOffDishIdDatabase = 0;
constexpr Integer kOneOffDishIdFile = -1;

}  // namespace

QString CleanTypedName(const Settings& settings, const QString& typed) {
    // CleanInputText is told true in database mode; what it strips beyond that is its own rule.
    return CleanInputText(typed, DatabaseMode(settings));
}

bool DishPicturesFromDatabase(const Settings& settings) {
    // Both must hold: the box alone does nothing in file mode.
    return settings.CheckBox_FotoBD && DatabaseMode(settings);
}

bool ModifierWaitsForStoring(const Settings& settings, Integer modifierId) {
    // Only an id of 0 waits, and only in database mode; in file mode any id, 0 included, may go
    // onto lines.
    return DatabaseMode(settings) && modifierId == 0;
}

bool NewOrderLogged(const Settings& settings) {
    return !DatabaseMode(settings);
}

Integer OneOffDishId(const Settings& settings) {
    return DatabaseMode(settings) ? kOneOffDishIdDatabase : kOneOffDishIdFile;
}

bool StockKeptLocally(const Settings& settings) {
    return !DatabaseMode(settings);
}

bool MessagesAvailable(const Settings& settings) {
    return DatabaseMode(settings);
}

bool TableCountChangeConfirmed(const Settings& settings) {
    return !DatabaseMode(settings);
}

bool PaymentLogShowsTotal(const Settings& settings) {
    return !DatabaseMode(settings);
}

bool GrowingDiscountAtPayment(const Settings& settings) {
    return !DatabaseMode(settings);
}

bool DeliveryDetailsOnCheck(const Settings& settings) {
    return !DatabaseMode(settings);
}

bool CardAdvanceKnownWhenListed(const Settings& settings) {
    return !DatabaseMode(settings);
}

bool HistoryKeptLocally(const Settings& settings) {
    return !DatabaseMode(settings);
}

bool OpenOrdersBlockClosing(const Settings& settings) {
    return !DatabaseMode(settings);
}

bool LogReportAvailable(const Settings& settings) {
    return !DatabaseMode(settings);
}

bool DatabaseReportsOffered(const Settings& settings) {
    return DatabaseMode(settings);
}

bool ReportsSpanTerminals(const Settings& settings) {
    return DatabaseMode(settings);
}

bool CashClearingOffered(const Settings& settings) {
    return !DatabaseMode(settings);
}

bool HotKeysResolvedFromFile(const Settings& settings) {
    return !DatabaseMode(settings);
}

bool ForceKitchenOptionsOfFileMode(Settings& settings) {
    // The && short-circuits: in database mode ForceFileModeKitchenOptions is never called, so the
    // settings stay unchanged and false is returned.
    return !DatabaseMode(settings) && ForceFileModeKitchenOptions(settings);
}

bool RefreshCyclesPossible(const Settings& settings) {
    return DatabaseMode(settings);
}

}  // namespace qv
