/*
 * Prints refusal checks through PrintServiceCheck, always as prepared targets. Each function first
 * fills terminal.cash.SalesLineList with the refused quantities and then names the printers that
 * had taken those lines. A single item goes to its station's printer and to its own role's main
 * and duplicate printers; the kitchen role is left out when a station matched. A whole-order
 * refusal prints the sent quantities (BilPet) per station and per role. Each call uses one
 * DispatchRun that reports failures; prepared checks carry no order lines, so nothing is marked
 * sent.
 */
#include "kitchen/refusal_checks.h"

#include "i18n/message_lines.h"
#include "kitchen/kitchen_dispatch.h"
#include "kitchen/service_check_lines.h"
#include "model/record_operations.h"
#include "model/terminal.h"

namespace qv {

namespace {

QString StationRefusalTitle(const Terminal& terminal, const AListKuh& station) {
    return terminal.Message(kMsgDishRefusal) + QStringLiteral(" - ") + station.Povar;
}

// The stations whose checks are printed: in use, with a printer.
std::vector<const AListKuh*> PrintingStations(const Terminal& terminal) {
    std::vector<const AListKuh*> stations;
    if (!terminal.settings.Panel_SpisKuh) {
        return stations;
    }
    for (const auto& station : terminal.catalogue.StationList) {
        if (station != nullptr && !station->Printr.isEmpty()) {
            stations.push_back(station.get());
        }
    }
    return stations;
}

// The buffer is filled once with the refused quantity. Every check of this item reuses it, because
// prepared targets are never refilled.
void PrintOneRefusal(Terminal& terminal, DispatchRun& run, const RefusalItem& item) {
    const Settings& s = terminal.settings;
    OwnedList<AListZakPr>& printLines = terminal.cash.SalesLineList;
    printLines.clear();
    printLines.push_back(std::make_unique<AListZakPr>(PrintLineOf(s, item.line, item.quantity)));

    bool stationTook = false;
    for (const AListKuh* station : PrintingStations(terminal)) {
        // Matched by the line's OtvKuh. stationTook is set even when that printer refuses, so the
        // kitchen role is still skipped.
        if (station->ID == item.line.OtvKuh) {
            stationTook = true;
            PrintServiceCheck(terminal, run,
                              {kStationCheckRole, station->ID, station->Printr, false, true,
                               StationRefusalTitle(terminal, *station), station->FilChk});
        }
    }
    const QString title = terminal.Message(kMsgDishRefusal);
    for (const bool duplicates : {false, true}) {
        for (Byte role = 0; role < kRoleCount; ++role) {
            const RoleOutput output = RoleOutputOf(s, role);
            const bool on = duplicates ? output.duplicate : output.on;
            // Only the line's own role prints: a line with Otvets 1 goes to that role's printer
            // and, when on, its duplicate.
            if (!on || item.line.Otvets != role || (role == kResponsibleKitchen && stationTook)) {
                continue;
            }
            const QString& printer = duplicates ? output.duplicatePrinter : output.printer;
            // With prepared set, PrintRoleCheck skips the order check and prints the buffer as
            // filled above; keepUnsent then changes nothing.
            PrintRoleCheck(terminal, run,
                           {role, 0, printer, !duplicates && output.duplicate, true, title, {}});
        }
    }
}

}  // namespace

void PrintOrderRefusal(Terminal& terminal, DispatchRun& run, Byte role, Integer station,
                       const QString& printer, const QString& title, const QString& stationFile) {
    const OrderRef ref = GetOrder(terminal, terminal.hall.CurrentTableIndex, terminal.hall.CurrentCheckIndex);
    if (!ref) {
        return;
    }
    const Settings& s = terminal.settings;
    // A station's refusal takes what its checks took; a role's what the role's checks took.
    const Byte linesOf = station > 0 ? kStationCheckRole : role;
    OwnedList<AListZakPr>& printLines = terminal.cash.SalesLineList;
    printLines.clear();
    for (const auto& line : ref.order->PLStol) {
        // Only lines with something sent, each at its sent quantity: Kol 3 with BilPet 2 gives a
        // refusal of 2.
        if (line->BilPet > 0 && LineBelongsToCheck(s, *line, linesOf, station)) {
            printLines.push_back(std::make_unique<AListZakPr>(PrintLineOf(s, *line, line->BilPet)));
        }
    }
    if (!printLines.empty()) {
        // Nothing is printed when no line of this station or role had been sent.
        PrintServiceCheck(terminal, run, {role, station, printer, false, true, title, stationFile});
    }
}

void PrintRefusalChecks(Terminal& terminal, const std::vector<RefusalItem>& items) {
    // With the switch off nothing is printed and no run is made.
    if (!terminal.settings.CheckBox_ChekUdlBl) {
        return;
    }
    DispatchRun run(terminal);
    for (const RefusalItem& item : items) {
        // Items with a zero or negative quantity print nothing.
        if (item.quantity > 0) {
            PrintOneRefusal(terminal, run, item);
        }
    }
    run.Finish();
}

void PrintWholeOrderRefusal(Terminal& terminal) {
    const Settings& s = terminal.settings;
    if (!s.CheckBox_ChekUdlBl) {
        return;
    }
    DispatchRun run(terminal);
    const std::vector<const AListKuh*> stations = PrintingStations(terminal);
    // With the kitchen's duplicate on, every station gets a second copy.
    for (const bool copy : {s.CheckBox_CK, s.CheckBox_CK2}) {
        if (!copy) {
            continue;
        }
        // The list is empty without the station panel, so this loop then prints nothing.
        for (const AListKuh* station : stations) {
            PrintOrderRefusal(terminal, run, kResponsibleKitchen, station->ID, station->Printr,
                              StationRefusalTitle(terminal, *station), station->FilChk);
        }
    }
    const QString title = terminal.Message(kMsgDishRefusal);
    // With stations in use and station 0, the kitchen role's refusal takes only lines naming no
    // station, so station lines are not refused twice.
    for (const bool duplicates : {false, true}) {
        for (Byte role = 0; role < kRoleCount; ++role) {
            const RoleOutput output = RoleOutputOf(s, role);
            if (duplicates ? output.duplicate : output.on) {
                PrintOrderRefusal(terminal, run, role, 0,
                                  duplicates ? output.duplicatePrinter : output.printer, title, {});
            }
        }
    }
    run.Finish();
}

}  // namespace qv
