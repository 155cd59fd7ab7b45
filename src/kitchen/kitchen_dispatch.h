#pragma once

// Sending an order to the people who prepare it: a service check of its unsent lines for every
// kitchen station with a printer, for the four roles and for their duplicate printers. A line counts
// as sent only once a printer took a check carrying it; what no printer took is sent next time.

#include "kitchen/dispatch_run.h"
#include "kitchen/service_check_lines.h"
#include "model/services.h"

namespace qv {

class Terminal;

// Sends the current order (table and check of the order screen): fills in its waiter and guests,
// marks it changed, prints every due service check and logs it. Returns false, printing nothing,
// when the order has no lines, or a waiter or the guests are required and not chosen (the person is
// told).
bool PrintServiceChecks(Terminal& terminal);

// The role's check, when the current order holds something to print for the role.
bool PrintRoleCheck(Terminal& terminal, DispatchRun& run, const ServiceCheckTarget& target);

// One service check of the current order: its lines chosen (unless prepared in `SalesLineList`),
// its template and head filled in, printed after the pause. Returns whether a printer took it.
bool PrintServiceCheck(Terminal& terminal, DispatchRun& run, const ServiceCheckTarget& target);

// The printers and switches of a role (0 kitchen, 1 barman, 2 waiter, 3 cashier).
struct RoleOutput {
    bool on = false;         // `CheckBox_CK`, `CheckBox_CB`, `CheckBox_CO`, `CheckBox_CKs`
    bool duplicate = false;  // the same with "2"
    QString printer;
    QString duplicatePrinter;
    int titleLine = 0;  // "Чек для кухни", ...
};
RoleOutput RoleOutputOf(const Settings& settings, Byte role);
inline constexpr Byte kRoleCount = 4;

// The terminal's kitchen output: orders are sent with PrintServiceChecks, refusals printed by the
// refusal rules, both on the terminal's printer service.
class KitchenDispatch final : public KitchenOutput {
  public:
    void SendOrder(Terminal& terminal, int tableIndex, int checkIndex) override;
    void PrintRefusal(Terminal& terminal, const std::vector<RefusalItem>& items) override;
    void PrintOrderRefusal(Terminal& terminal) override;
};

}  // namespace qv
