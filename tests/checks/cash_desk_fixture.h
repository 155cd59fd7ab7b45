#pragma once

// A terminal paying at a cash desk with the emulated fiscal registrar and card terminal connected
// through the real adapters, and an order of dish lines on its first table.

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <memory>
#include <vector>

#include "checks/device_adapters.h"
#include "checks/device_test_support.h"
#include "checks/fiscal_receipt.h"
#include "checks/recording_device_factory.h"
#include "model/money.h"
#include "support/recording_services.h"
#include "support/temporary_home.h"
#include "support/test_terminal.h"

namespace qv::test {

struct DishLine {
    const char* name;
    Real price;
    Real quantity;
    bool takesOrderDiscount = true;
    Byte ownDiscount = 0;
    Byte responsible = kResponsibleKitchen;
};

// A terminal paying at a cash desk with the emulated registrar of `kind` and card terminal, as
// the program connects them.
class CashDesk {
  public:
    explicit CashDesk(FiscalRegistrarKind kind,
                      CardTerminalDecision decision = CardTerminalDecision::ApproveAll) {
        DeviceProperties properties;
        properties.cardDecision = decision;
        QString error;
        EXPECT_TRUE(WriteDeviceProperties(DevicePropertiesPath(folder_.path()), properties, &error))
            << error.toStdString();
        factory_ = std::make_unique<test::RecordingFactory>(folder_.path());

        EXPECT_TRUE(test::PrepareTestTerminal(terminal, prompts));
        terminal.services.Connect(&log);
        terminal.services.ConnectStorage(&storage);
        Settings& s = terminal.settings;
        s.IspolZvuk = false;
        s.Check_IspFisReg = true;
        s.Check_IspPayCARD = true;
        s.Radio_VibFisReg0 = kind == FiscalRegistrarKind::Atol ? 1 : 0;
        s.Edit_Name_Zavd = QStringLiteral("Кафе «Ромашка»");
        s.Edit_INN_Zavd = QStringLiteral("7701234567");
        s.Edit_Adr_Zavd = QStringLiteral("Москва, ул. Ленина, 1");
        s.CheckBox_Klient = true;
        s.Panel_IspDanBO = true;
        // 5 % of the dishes at their prices.
        s.CheckBox_NadbObsluz = true;
        s.ServiceChargeKind = kServicePercent;
        s.ServiceChargeValue = 5;
        s.Radio_MetdRashObs1 = 1;

        used_.fiscalRegistrarUsed = true;
        used_.registrarKind = kind;
        used_.paymentMethodsUsed = true;
        used_.paymentSystemDriverUsed = true;
        devices_ = CreateDevices(used_, *factory_);
        adapters_ = AdaptDevices(devices_, *factory_, used_, {});
        ConnectDeviceAdapters(terminal.services, adapters_);
    }
    ~CashDesk() {
        DisconnectDeviceAdapters(terminal.services);
        terminal.services.Connect(static_cast<ActionLog*>(nullptr));
        terminal.services.ConnectStorage(static_cast<RecordingStorage*>(nullptr));
        terminal.SetPrompts(nullptr);
    }
    CashDesk(const CashDesk&) = delete;
    CashDesk& operator=(const CashDesk&) = delete;

    // The order of the first table's first check: check 17 of waiter 7 for two guests.
    AListStol& Order(const std::vector<DishLine>& dishes, Byte discount = 10) {
        AListStol& order = *terminal.hall.TableList[0]->PLStol[0];
        order.NChek = 17;
        order.Skidka = discount;
        order.Klient = 2;
        order.ID_OB = 7;
        order.Naim_OB = QStringLiteral("Анна");
        order.Otvets = kResponsibleWaiter;
        for (const DishLine& dish : dishes) {
            auto line = std::make_unique<AListStolB>();
            line->Naim = QString::fromUtf8(dish.name);
            line->Cena = dish.price;
            line->Kol = dish.quantity;
            line->NotSkid = !dish.takesOrderDiscount;
            line->PostSkid = dish.ownDiscount;
            line->Otvets = dish.responsible;
            order.PLStol.push_back(std::move(line));
        }
        totals = OrderTotals(terminal.settings, order);
        return order;
    }

    // Pays the order: `cash` handed over for the total, the rest without cash.
    bool Pay(const AListStol& order, Real cash) {
        PaymentAmounts amounts;
        amounts.due = totals.total;
        amounts.cash = cash;
        amounts.change = cash > totals.total ? RoundMoney(terminal.settings, cash - totals.total) : 0;
        return PrintFiscalReceipt(terminal, order, 0, totals.serviceAmount, amounts,
                                  [this](int milliseconds) { waits.push_back(milliseconds); });
    }

    QString JournalPath() { return factory_->emulators().FiscalJournalPath(); }
    QStringList Journal() { return test::SimplifiedLines(test::ReadFileText(JournalPath())); }
    QStringList CardJournal() {
        return test::SimplifiedLines(test::ReadFileText(factory_->emulators().CardTerminalJournalPath()));
    }
    QString Money(Real amount) const { return MoneyText(terminal.settings, amount, QLatin1Char('.')); }

    // First, so that the report folder of everything the desk does lies in a temporary home.
    TemporaryHome home;
    Terminal terminal;
    test::ScriptedPrompts prompts;
    test::RecordingActionLog log;
    test::RecordingStorage storage;
    OrderSums totals;
    std::vector<int> waits;

  private:
    QTemporaryDir folder_;
    std::unique_ptr<test::RecordingFactory> factory_;
    DeviceOptions used_;
    DeviceSet devices_;
    DeviceAdapters adapters_;
};

}  // namespace qv::test
