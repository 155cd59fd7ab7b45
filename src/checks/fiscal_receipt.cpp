#include "checks/fiscal_receipt.h"

#include <QRegularExpression>
#include <QThread>
#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "files/action_log_codes.h"
#include "i18n/message_lines.h"
#include "kitchen/service_check_report.h"
#include "model/date_time.h"
#include "model/money.h"
#include "model/terminal.h"
#include "ports/fiscal_registrar.h"

namespace qv {

namespace {

constexpr Real kCent = 0.01;
constexpr int kDepartmentWithoutWaiter = 1;
constexpr int kFirstRetryWaitMs = 10;
constexpr int kRetryWaitStepMs = 1000;

using ReceiptStep = std::function<DeviceResult()>;

// The amount to the kopeck, as the registrar counts it.
Real ToKopeck(Real amount) {
    const Real nudge = amount >= 0 ? 1e-7 : -1e-7;
    return static_cast<Real>(std::llround(amount * 100 + nudge)) / 100;
}

// The sold lines of the receipt and their sums before and after the discounts.
struct SoldLines {
    std::vector<FiscalLine> lines;
    Real beforeDiscount = 0;
    Real afterDiscount = 0;

    // The discount of the whole receipt that takes exactly the lines' discounts off their sum.
    Real DiscountPercent() const {
        return beforeDiscount >= kCent ? (beforeDiscount - afterDiscount) / beforeDiscount * 100 : 0;
    }
};

bool OnReceipt(const Settings& settings, const AListStolB& line) {
    return !settings.CheckBox_PechFisRegKasir || line.Otvets == kResponsibleCashier;
}

// Each line with the discount the money rules give it (the order's percent, or the line's own one
// for lines that keep it), expressed as the percent that takes off exactly the line's share of the
// program's rounded running sum: the lines then add up on the registrar to what the program shows.
SoldLines ReceiptLines(const Terminal& terminal, const AListStol& order) {
    const Settings& settings = terminal.settings;
    SoldLines sold;
    const int department = order.ID_OB > 0 ? static_cast<int>(order.ID_OB) : kDepartmentWithoutWaiter;
    for (const auto& line : order.PLStol) {
        if (!line || !OnReceipt(settings, *line)) {
            continue;
        }
        const Real amount = ToKopeck(line->Cena * line->Kol);
        const Real after =
            RoundMoney(settings, LineAmountAfterDiscount(settings, *line, order.Skidka) + sold.afterDiscount);
        const Real discount =
            std::clamp(ToKopeck(amount - (after - sold.afterDiscount)), 0.0, std::max(amount, 0.0));

        FiscalLine fiscal;
        fiscal.name = line->Naim;
        fiscal.price = line->Cena;
        fiscal.quantity = line->Kol;
        fiscal.department = department;
        fiscal.discountPercent = amount >= kCent ? discount / amount * 100 : 0;
        sold.lines.push_back(fiscal);
        sold.beforeDiscount = ToKopeck(sold.beforeDiscount + amount);
        sold.afterDiscount = ToKopeck(sold.afterDiscount + amount - discount);
    }
    return sold;
}

// The receipt's head: the establishment, its tax number and address, the check, the table, the
// guests, the time and the waiter.
QStringList HeadLines(const Terminal& terminal, const AListStol& order, int tableIndex) {
    const Settings& settings = terminal.settings;
    QStringList lines;
    const auto addLabelled = [&](int label, const QString& separator, const QString& value) {
        if (!value.trimmed().isEmpty()) {
            lines.append(terminal.Message(label) + separator + value.trimmed());
        }
    };
    if (!settings.Edit_Name_Zavd.trimmed().isEmpty()) {
        lines.append(settings.Edit_Name_Zavd.trimmed());
    }
    addLabelled(kMsgTaxNumber, QStringLiteral(" "), settings.Edit_INN_Zavd);
    if (!settings.Edit_Adr_Zavd.trimmed().isEmpty()) {
        lines.append(settings.Edit_Adr_Zavd.trimmed());
    }
    addLabelled(kMsgBillTitle, QStringLiteral(" "), QString::number(order.NChek));
    addLabelled(kMsgTable, QStringLiteral(": "), CheckTableText(terminal, tableIndex));
    if (settings.CheckBox_Klient) {
        addLabelled(kMsgGuests, QStringLiteral(": "), QString::number(order.Klient));
    }
    addLabelled(kMsgTime, QStringLiteral(": "),
                ToQDateTime(CurrentTime(terminal)).toString(QStringLiteral("dd.MM.yyyy hh:mm")));
    if (settings.Panel_IspDanBO) {
        addLabelled(kMsgWorker, QStringLiteral(": "), order.Naim_OB);
    }
    return lines;
}

// The closing text's lines, when it is printed.
QStringList ClosingLines(const Settings& settings) {
    if (!settings.CheckBox_PoslNadpB) {
        return {};
    }
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    QStringList lines = settings.CheckFooterText.split(lineBreak);
    lines.removeIf([](const QString& line) { return line.trimmed().isEmpty(); });
    return lines;
}

// Runs a step; while the registrar cannot be reached through its port the person may have it
// tried again after a wait that grows by a second with every attempt.
DeviceResult RunStep(Terminal& terminal, const RegistrarRetryWait& wait, const ReceiptStep& step) {
    DeviceResult result = step();
    for (int attempt = 0; IsPortFailure(result.code); ++attempt) {
        wait(kFirstRetryWaitMs + attempt * kRetryWaitStepMs);
        if (!ConfirmYesNo(terminal, terminal.Message(kMsgRegistrarNoConnection))) {
            break;
        }
        result = step();
    }
    return result;
}

DeviceResult RunSteps(Terminal& terminal, const RegistrarRetryWait& wait,
                      const std::vector<ReceiptStep>& steps) {
    for (const ReceiptStep& step : steps) {
        if (DeviceResult result = RunStep(terminal, wait, step); !result.Ok()) {
            return result;
        }
    }
    return MakeDeviceResult(device_code::kOk);
}

}  // namespace

void TellRegistrarFailure(Terminal& terminal, const DeviceResult& failure) {
    const QString detail = QStringLiteral("%1 - %2").arg(failure.code).arg(failure.description);
    LogAction(terminal, kLogRegistrarError, kLogObjectNone, 0, detail);
    ShowWarning(terminal, terminal.Message(kMsgRegistrarError) + QStringLiteral(": ") + detail);
}

bool RunRegistrarCommand(Terminal& terminal, const std::function<DeviceResult()>& command,
                         const RegistrarRetryWait& wait) {
    const DeviceResult result = RunStep(terminal, wait, command);
    if (!result.Ok()) {
        TellRegistrarFailure(terminal, result);
    }
    return result.Ok();
}

bool PrintFiscalReceipt(Terminal& terminal, const AListStol& order, int tableIndex, Real serviceCharge,
                        const PaymentAmounts& amounts) {
    return PrintFiscalReceipt(terminal, order, tableIndex, serviceCharge, amounts, SleepingRetryWait());
}

RegistrarRetryWait SleepingRetryWait() {
    return [](int milliseconds) { QThread::msleep(static_cast<unsigned long>(milliseconds)); };
}

bool PrintFiscalReceipt(Terminal& terminal, const AListStol& order, int tableIndex, Real serviceCharge,
                        const PaymentAmounts& amounts, const RegistrarRetryWait& wait) {
    const Settings& settings = terminal.settings;
    if (!settings.Check_IspFisReg || terminal.run.DevicesOff.fiscalRegistrar || !amounts.fiscalReceipt) {
        return true;
    }
    const SoldLines sold = ReceiptLines(terminal, order);
    if (sold.lines.empty()) {
        return true;
    }
    // A receipt of the cashier's lines alone does not carry the charge for the whole order.
    const Real charge =
        !settings.CheckBox_PechFisRegKasir && serviceCharge >= kCent ? ToKopeck(serviceCharge) : 0;
    const Real total = ToKopeck(sold.afterDiscount + charge);
    const Real cashless = std::min(ToKopeck(amounts.Cashless()), total);
    const Real prepaid = std::min(ToKopeck(std::max(order.Avans, 0.0)), ToKopeck(total - cashless));
    // The cash the rest takes plus the change given: the registrar gives the program's change.
    const Real cash = ToKopeck(total - cashless - prepaid + std::max(amounts.change, 0.0));

    FiscalRegistrar& registrar = terminal.services.fiscalRegistrar();
    std::vector<ReceiptStep> steps;
    steps.emplace_back([&] { return registrar.OpenReceipt(ReceiptKind::Sale, amounts.contact); });
    for (const QString& line : HeadLines(terminal, order, tableIndex)) {
        steps.emplace_back([&registrar, line] { return registrar.PrintText(line); });
    }
    for (const FiscalLine& line : sold.lines) {
        steps.emplace_back([&registrar, &line] { return registrar.Sell(line); });
    }
    if (charge >= kCent) {
        steps.emplace_back([&] { return registrar.Charge(terminal.Message(kMsgService), charge); });
    }
    steps.emplace_back([&] { return registrar.Pay(FiscalPayment::Cash, cash); });
    steps.emplace_back([&] { return registrar.Pay(FiscalPayment::Electronic, cashless); });
    steps.emplace_back([&] { return registrar.Pay(FiscalPayment::Prepaid, prepaid); });
    for (const QString& line : ClosingLines(settings)) {
        steps.emplace_back([&registrar, line] { return registrar.PrintText(line); });
    }
    steps.emplace_back([&] { return registrar.CloseReceipt(sold.DiscountPercent()); });

    const DeviceResult issued = RunSteps(terminal, wait, steps);
    if (issued.Ok()) {
        return true;
    }
    // What the cancel answers adds nothing: the failure that stopped the receipt is what is told.
    registrar.CancelReceipt();
    TellRegistrarFailure(terminal, issued);
    return false;
}

}  // namespace qv
