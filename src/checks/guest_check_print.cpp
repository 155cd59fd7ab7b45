/*
 * Prints the guest's check of an order on the client printers. FillAndPrintCheck builds a
 * GuestCheckRequest from the settings, lets FillGuestCheck fill a ReportData, and only then, when
 * asked, hands the data to PrintOnClientPrinters. The order is marked printed only when at least
 * one printer accepted the check. FillCheckReport is the variant that returns only the amount to
 * pay.
 */
#include "checks/guest_check_print.h"

#include <algorithm>

#include "checks/check_templates.h"
#include "checks/guest_check_fill.h"
#include "i18n/message_lines.h"
#include "kitchen/dispatch_run.h"
#include "kitchen/service_check_report.h"
#include "model/terminal.h"
#include "report/rendered_report.h"

namespace qv {

namespace {

// Prints the filled check on every client printer that is switched on; true when one took it.
bool PrintOnClientPrinters(Terminal& terminal, const AListStol& order, const ReportData& data, bool force) {
    const Settings& s = terminal.settings;
    // The template depends on whether the order is a delivery.
    const ClientCheckTemplate chosen = ChooseClientCheckTemplate(terminal, order.ID_Dost != 0);
    DispatchRun run(terminal, kLogCheckPrinted);
    // An unreadable template is reported, but printing still goes on with the chosen report.
    if (chosen.problem) {
        run.TemplateUnreadable(*chosen.problem);
    }
    const struct {
        bool on;
        const QString& printer;
    } printers[] = {{s.CheckBox_COb, s.PrinterClient}, {s.CheckBox_COb2, s.PrinterClient2}};
    // A forced check (a delivery) prints even when no copies are set for the hall.
    const int copies = force ? std::max(1, s.SpinEdit_KolCopChek) : s.SpinEdit_KolCopChek;
    bool reached = false;
    for (const auto& [on, printer] : printers) {
        if (!on) {
            continue;
        }
        // The report is laid out for each printer that is switched on.
        const RenderedReport& report =
            run.LaidOut(chosen.report, data, ReportResources{terminal.Paths.PhotoFolder});
        const PrintJob job{printer, terminal.Message(kMsgCheckName), QString::number(order.NChek), copies};
        const PrintOutcome outcome = terminal.services.printer().Print(report, job);
        if (outcome.accepted) {
            reached = true;
        } else {
            // A refusal is handed to the run and the loop goes on to the next printer.
            run.Failed(printer, outcome, order);
        }
    }
    // The pause passes after both printers, whether or not either one took the check.
    terminal.clock().Wait(ServiceCheckPauseMs(s));
    run.Finish();
    return reached;
}

}  // namespace

Real FillCheckReport(Terminal& terminal, AListStol& order, int tableIndex, bool print, bool force,
                     const QString& title) {
    return FillAndPrintCheck(terminal, order, tableIndex, print, force, title).toPay;
}

GuestCheckOutcome FillAndPrintCheck(Terminal& terminal, AListStol& order, int tableIndex, bool print,
                                    bool force, const QString& title) {
    const Settings& s = terminal.settings;
    // Returning early here also skips building the request; the outcome is 0 to pay and not
    // printed.
    if (s.SpinEdit_KolCopChek <= 0 && !force) {
        return {};
    }
    GuestCheckRequest request;
    request.tableIndex = tableIndex;
    request.title = title;
    request.force = force;
    request.currencyUnit = s.CurrencyName;
    request.closingLine = s.CheckFooterText;
    ReportData data;
    GuestCheckOutcome outcome;
    outcome.toPay = FillGuestCheck(terminal, order, request, data);
    // Without `print` no printer is touched and the order's printed marks stay as they were.
    outcome.printed = print && PrintOnClientPrinters(terminal, order, data, force);
    if (outcome.printed) {
        order.BPChek = true;
        order.BPChekR = true;
    }
    return outcome;
}

}  // namespace qv
