// The fiscal receipt of a paid order on both registrar kinds, and the card authorisation of the
// cashless part: the rules through the real adapters against the emulated devices, read back from
// the emulators' journals.
#include "checks/fiscal_receipt.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <memory>
#include <vector>

#include "checks/card_payment.h"
#include "checks/device_adapters.h"
#include "checks/device_test_support.h"
#include "checks/recording_device_factory.h"
#include "files/action_log_codes.h"
#include "model/money.h"
#include "support/recording_services.h"
#include "support/test_terminal.h"

namespace qv {
namespace {

using test::ExpectInOrder;

// Gives the label that SCOPED_TRACE shows for each case; any kind other than Atol is labelled
// "Shtrih".
const char* KindName(FiscalRegistrarKind kind) {
    return kind == FiscalRegistrarKind::Atol ? "ATOL" : "Shtrih";
}

// Holds both registrar kinds, so a test that loops over this array runs each of its cases once per
// kind.
constexpr FiscalRegistrarKind kKinds[] = {FiscalRegistrarKind::Atol, FiscalRegistrarKind::Shtrih};

// Describes one dish of a test order; Order copies each field onto an AListStolB line, with
// takesOrderDiscount inverted into NotSkid.
struct DishLine {
    const char* name;
    Real price;
    Real quantity;
    // When false, the line keeps its full price under the order's discount (the "Вино" line in the
    // discount cases).
    bool takesOrderDiscount = true;
    // Becomes the line's PostSkid percent; the "Торт" case sets it to 25 together with
    // takesOrderDiscount false.
    Byte ownDiscount = 0;
    // Lines marked kResponsibleCashier are the only ones the cashier filter keeps on the receipt.
    Byte responsible = kResponsibleKitchen;
};

// A terminal paying at a cash desk with the emulated registrar of `kind` and card terminal, as
// the program connects them.
class CashDesk {
  public:
    // The device properties file is written first, into the folder the recording factory is then
    // made over, so the emulated card terminal answers with `decision`; the devices are then
    // created, adapted and connected to the terminal's services.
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
        Settings& s = terminal.settings;
        s.IspolZvuk = false;
        s.Check_IspFisReg = true;
        s.Check_IspPayCARD = true;
        // A value of 1 selects ATOL and 0 selects Shtrih, matching the kind the devices below are
        // created for.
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
        // Together with the two settings above, this is what puts the 5 % service charge
        // (serviceAmount) into OrderTotals.
        s.Radio_MetdRashObs1 = 1;

        used_.fiscalRegistrarUsed = true;
        used_.registrarKind = kind;
        used_.paymentMethodsUsed = true;
        used_.paymentSystemDriverUsed = true;
        devices_ = CreateDevices(used_, *factory_);
        // Passes empty adapter options: no registrar passwords and no creation-failure callback.
        adapters_ = AdaptDevices(devices_, *factory_, used_, {});
        ConnectDeviceAdapters(terminal.services, adapters_);
    }
    // Unhooks the adapters and clears the log and prompts pointers in the destructor body. Members
    // are destroyed in reverse order of declaration, so adapters_, log and prompts all go before
    // terminal, and the terminal must not be left pointing at them.
    ~CashDesk() {
        DisconnectDeviceAdapters(terminal.services);
        // The null pointer is cast to pick the ActionLog overload of Connect, which clears the
        // log.
        terminal.services.Connect(static_cast<ActionLog*>(nullptr));
        terminal.SetPrompts(nullptr);
    }
    CashDesk(const CashDesk&) = delete;
    CashDesk& operator=(const CashDesk&) = delete;

    // The order of the first table's first check: check 17 of waiter 7 for two guests.
    AListStol& Order(const std::vector<DishLine>& dishes, Byte discount = 10) {
        // Every call returns the same order object and appends to its PLStol, so a second Order
        // call in one test adds to the lines that are already there.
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
        // Recomputes totals from the order as it now stands; Pay and the tests' expected amounts
        // read them from here.
        totals = OrderTotals(terminal.settings, order);
        return order;
    }

    // Pays the order: `cash` handed over for the total, the rest without cash.
    bool Pay(const AListStol& order, Real cash) {
        PaymentAmounts amounts;
        amounts.due = totals.total;
        amounts.cash = cash;
        // Change is given only when the cash exceeds the total, rounded to money. For the example
        // order, 1000 against 379.99 gives 620.01; 200 against it gives 0, and the remaining
        // 179.99 is paid without cash.
        amounts.change = cash > totals.total ? RoundMoney(terminal.settings, cash - totals.total) : 0;
        // Passes a wait callback that only records each requested pause in `waits`, so no test
        // actually sleeps.
        return PrintFiscalReceipt(terminal, order, 0, totals.serviceAmount, amounts,
                                  [this](int milliseconds) { waits.push_back(milliseconds); });
    }

    QString JournalPath() { return factory_->emulators().FiscalJournalPath(); }
    QStringList Journal() { return test::SimplifiedLines(test::ReadFileText(JournalPath())); }
    QStringList CardJournal() {
        return test::SimplifiedLines(test::ReadFileText(factory_->emulators().CardTerminalJournalPath()));
    }
    // Formats an amount the way the journal prints it, with a dot as the separator, so expected
    // lines can be built from computed totals.
    QString Money(Real amount) const { return MoneyText(terminal.settings, amount, QLatin1Char('.')); }

    Terminal terminal;
    test::ScriptedPrompts prompts;
    test::RecordingActionLog log;
    OrderSums totals;
    std::vector<int> waits;

  private:
    // Declared before factory_ so the temporary folder outlives the factory and the emulator
    // journals written into it.
    QTemporaryDir folder_;
    std::unique_ptr<test::RecordingFactory> factory_;
    DeviceOptions used_;
    DeviceSet devices_;
    DeviceAdapters adapters_;
};

// Two borscht at 150.00 and a compote at 99.99, 10 % off, 5 % service of 399.99: 379.99.
const std::vector<DishLine> kExampleOrder = {{"Борщ", 150, 2}, {"Компот", 99.99, 1}};

// Pays the example order with 1000 in cash on each kind and reads the printed receipt back in
// order. The head lines, total, cash and change are the same for both kinds; the discount and the
// service charge show in each vendor's own form.
TEST(FiscalReceipt, ReceiptShowsHeadLinesDiscountServiceCashChangeAndClosingText) {
    struct Case {
        FiscalRegistrarKind kind;
        QStringList vendorLines;  // how the kind discounts and charges
    };
    // On ATOL the discount goes on each line (30.00 + 10.00 = 40.00) and the service charge is
    // sold as a line of 20.00. On Shtrih the lines are sold whole, the 10 % comes off the receipt
    // sum of 399.99 as 40.00, and the 20.00 is added as a surcharge.
    const Case cases[] = {
        {FiscalRegistrarKind::Atol,
         {QStringLiteral("2 x 150.00, отд. 1 = 300.00"), QStringLiteral("скидка 10% -30.00"),
          QStringLiteral("1 x 99.99, отд. 1 = 99.99"), QStringLiteral("скидка 10% -10.00"),
          QStringLiteral("Обслуживание"), QStringLiteral("1 x 20.00, отд. 1 = 20.00"),
          QStringLiteral("Скидки на позиции -40.00")}},
        {FiscalRegistrarKind::Shtrih,
         {QStringLiteral("2 x 150.00, отд. 7 = 300.00"), QStringLiteral("1 x 99.99, отд. 7 = 99.99"),
          QStringLiteral("Обслуживание"), QStringLiteral("Надбавка +20.00"),
          QStringLiteral("Сумма позиций 399.99"), QStringLiteral("Скидка на чек 10% -40.00"),
          QStringLiteral("Надбавки +20.00")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(KindName(c.kind));
        CashDesk desk(c.kind);
        const AListStol& order = desk.Order(kExampleOrder);
        // Checks the program's own sum: 399.99 less a 40.00 discount plus 20.00 of service is
        // 379.99.
        ASSERT_EQ(desk.Money(desk.totals.total), QStringLiteral("379.99"));

        EXPECT_TRUE(desk.Pay(order, 1000));

        const QStringList journal = desk.Journal();
        ExpectInOrder(journal,
                      {QStringLiteral("ПРОДАЖА 12.05.2024 14:03:22"), QStringLiteral("Кафе «Ромашка»"),
                       QStringLiteral("ИНН 7701234567"), QStringLiteral("Москва, ул. Ленина, 1"),
                       QStringLiteral("Счёт № 17"), QStringLiteral("Столик: 1"), QStringLiteral("Гостей: 2"),
                       QStringLiteral("Время: 16.03.2023 12:00"), QStringLiteral("Работник: Анна"),
                       QStringLiteral("Борщ"), QStringLiteral("Компот"), QStringLiteral("ИТОГ 379.99"),
                       QStringLiteral("Наличными 1000.00"), QStringLiteral("Сдача 620.01")});
        ExpectInOrder(journal, c.vendorLines);
        EXPECT_TRUE(journal.contains(QStringLiteral("Приятного аппетита")));
        // A successful receipt leaves nothing for the person to read and nothing in the action
        // log.
        EXPECT_TRUE(desk.prompts.messages.empty());
        EXPECT_TRUE(desk.log.entries.empty());
    }
}

// For each kind of discount, the total the registrar reaches must be the program's total to the
// kopeck.
TEST(FiscalReceipt, RegistrarTotalIsTheProgramsTotalForEveryKindOfDiscount) {
    struct Case {
        const char* name;
        std::vector<DishLine> dishes;
        Byte discount;
    };
    const Case cases[] = {
        {"a line that takes no order discount", {{"Борщ", 150, 2}, {"Вино", 420, 1, false}}, 10},
        {"a line with its own discount", {{"Борщ", 150, 2}, {"Торт", 99.99, 3, false, 25}}, 10},
        {"discounts rounding by the half kopeck",
         {{"Хлеб", 15.05, 1}, {"Соль", 15.05, 1}, {"Чай", 0.05, 3}},
         10},
        {"a part of a portion", {{"Вино", 333.33, 0.333}, {"Сыр", 12.34, 1.5}}, 7},
        {"no discount", {{"Борщ", 150, 2}}, 0},
    };
    // Every discount case runs on both kinds, on a fresh desk each time.
    for (const FiscalRegistrarKind kind : kKinds) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(KindName(kind)) + ", " + c.name);
            CashDesk desk(kind);
            const AListStol& order = desk.Order(c.dishes, c.discount);
            // Paid by card to the kopeck: a registrar total above the program's would refuse to
            // close, one below would show change the guest never got.
            EXPECT_TRUE(desk.Pay(order, 0));
            // With no cash, the whole total must show as both the receipt total and the electronic
            // payment.
            ExpectInOrder(desk.Journal(), {QStringLiteral("ИТОГ ") + desk.Money(desk.totals.total),
                                           QStringLiteral("Электронными ") + desk.Money(desk.totals.total)});
            EXPECT_TRUE(desk.prompts.messages.empty());
        }
    }
}

// Pays 200 of the 379.99 in cash, so 179.99 goes as the electronic part and the change is 0.00.
TEST(FiscalReceipt, CashAndCardSplitIsPaidByTypeWithoutChange) {
    for (const FiscalRegistrarKind kind : kKinds) {
        SCOPED_TRACE(KindName(kind));
        CashDesk desk(kind);
        const AListStol& order = desk.Order(kExampleOrder);
        EXPECT_TRUE(desk.Pay(order, 200));
        const QStringList journal = desk.Journal();
        ExpectInOrder(journal, {QStringLiteral("ИТОГ 379.99"), QStringLiteral("Наличными 200.00"),
                                QStringLiteral("Электронными 179.99"), QStringLiteral("Сдача 0.00")});
    }
}

TEST(FiscalReceipt, CashierFilterListsOnlyTheCashiersLinesWithoutTheServiceCharge) {
    const std::vector<DishLine> mixed = {{"Борщ", 150, 2},
                                         {"Сигареты", 200, 1, true, 0, kResponsibleCashier},
                                         {"Жвачка", 30, 2, true, 0, kResponsibleCashier}};
    for (const FiscalRegistrarKind kind : kKinds) {
        SCOPED_TRACE(KindName(kind));
        CashDesk desk(kind);
        desk.terminal.settings.CheckBox_PechFisRegKasir = true;
        const AListStol& order = desk.Order(mixed);
        EXPECT_TRUE(desk.Pay(order, 1000));
        const QStringList journal = desk.Journal();
        const QString text = journal.join(QLatin1Char('\n'));
        EXPECT_FALSE(text.contains(QStringLiteral("Борщ")));
        EXPECT_FALSE(text.contains(QStringLiteral("Обслуживание")));
        // 260.00 less 10 %; the cash covers it and the change is the one the guest got.
        ExpectInOrder(journal,
                      {QStringLiteral("Сигареты"), QStringLiteral("Жвачка"), QStringLiteral("ИТОГ 234.00"),
                       QStringLiteral("Наличными ") + desk.Money(234 + 1000 - desk.totals.total),
                       QStringLiteral("Сдача ") + desk.Money(1000 - desk.totals.total)});
    }
}

// In each case one condition stops the receipt. PrintFiscalReceipt still reports success, writes
// no journal and asks nothing.
TEST(FiscalReceipt, NothingIsIssuedWhenNoReceiptIsAskedFor) {
    struct Case {
        const char* name;
        bool registrarUsed;
        bool switchedOff;
        bool cashierFilter;
        bool receiptAsked;
    };
    const Case cases[] = {
        {"registrar not used", false, false, false, true},
        {"registrar switched off for the run", true, true, false, true},
        {"no cashier's lines", true, false, true, true},
        {"the payment asks for no receipt", true, false, false, false},
    };
    for (const FiscalRegistrarKind kind : kKinds) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(KindName(kind)) + ", " + c.name);
            CashDesk desk(kind);
            desk.terminal.settings.Check_IspFisReg = c.registrarUsed;
            desk.terminal.run.DevicesOff.fiscalRegistrar = c.switchedOff;
            desk.terminal.settings.CheckBox_PechFisRegKasir = c.cashierFilter;
            const AListStol& order = desk.Order(kExampleOrder);
            PaymentAmounts amounts;
            amounts.due = desk.totals.total;
            amounts.cash = amounts.due;
            amounts.fiscalReceipt = c.receiptAsked;
            // Called without a wait callback, unlike Pay.
            EXPECT_TRUE(PrintFiscalReceipt(desk.terminal, order, 0, desk.totals.serviceAmount, amounts));
            EXPECT_TRUE(desk.Journal().isEmpty()) << desk.Journal().join(QLatin1Char('\n')).toStdString();
            EXPECT_TRUE(desk.prompts.messages.empty());
        }
    }
}

// A failed sale step cancels the open receipt. The device's code and description are shown
// prefixed with "Ошибка ККМ: " and logged once under kLogRegistrarError, and the registrar then
// accepts a new receipt.
TEST(FiscalReceipt, FailingStepCancelsTheReceiptIsLoggedAndTold) {
    for (const FiscalRegistrarKind kind : kKinds) {
        SCOPED_TRACE(KindName(kind));
        CashDesk desk(kind);
        // A negative price is refused by the registrar after the first line opened the receipt.
        const AListStol& order = desk.Order({{"Борщ", 150, 2}, {"Скидочный купон", -50, 1}});
        // Pay reports failure so the caller can stop the payment.
        EXPECT_FALSE(desk.Pay(order, 1000));

        const QString text = desk.Journal().join(QLatin1Char('\n'));
        EXPECT_TRUE(text.contains(QStringLiteral("ЧЕК АННУЛИРОВАН"))) << text.toStdString();
        // The cancelled receipt leaves only the cancellation in the journal, with no sale heading.
        EXPECT_FALSE(text.contains(QStringLiteral("ПРОДАЖА"))) << text.toStdString();
        const QString detail = QStringLiteral("-8 - Неверное значение параметра: цена -50");
        ASSERT_EQ(desk.prompts.messages.size(), 1u);
        EXPECT_EQ(desk.prompts.messages[0].text.trimmed(), QStringLiteral("Ошибка ККМ: ") + detail);
        ASSERT_EQ(desk.log.entries.size(), 1u);
        EXPECT_EQ(desk.log.entries[0].code, kLogRegistrarError);
        EXPECT_EQ(desk.log.entries[0].text, detail);

        // The registrar is free again: the next receipt is issued.
        AListStol& next = desk.Order({});
        // Order({}) returns the same order, which still holds both lines; removing index 1 drops
        // the negative-price coupon and leaves the borscht.
        next.PLStol.erase(next.PLStol.begin() + 1);
        // The totals Order computed still counted the coupon, so they are computed again for the
        // one remaining line.
        desk.totals = OrderTotals(desk.terminal.settings, next);
        EXPECT_TRUE(desk.Pay(next, 1000));
        EXPECT_TRUE(desk.Journal().join(QLatin1Char('\n')).contains(QStringLiteral("ПРОДАЖА")));
    }
}

// While the journal file is blocked the port fails. Each failure asks "try again?" with the
// scripted answers. The callback records every wait and unblocks the file on wait number
// portBackAfterWait, so the next attempt can succeed.
TEST(FiscalReceipt, PortFailureIsOfferedAgainAfterGrowingWaits) {
    struct Case {
        const char* name;
        std::vector<bool> answers;  // to "try again?"
        int portBackAfterWait;      // the port answers again after this many waits; 0 never
        std::vector<int> waits;
        bool issued;
    };
    const Case cases[] = {
        {"retried once", {true}, 1, {10}, true},
        {"retried twice", {true, true}, 2, {10, 1010}, true},
        {"given up", {false}, 0, {10}, false},
        {"given up after a retry", {true, false}, 0, {10, 1010}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CashDesk desk(FiscalRegistrarKind::Atol);
        const AListStol& order = desk.Order(kExampleOrder);
        desk.prompts.yesNoAnswers.assign(c.answers.begin(), c.answers.end());
        // Blocks the emulated registrar's journal so that every attempt fails as an unavailable
        // port until it is unblocked.
        test::BlockFile(desk.JournalPath());
        PaymentAmounts amounts;
        amounts.due = desk.totals.total;
        amounts.cash = amounts.due;
        std::vector<int> waits;
        const bool issued = PrintFiscalReceipt(
            desk.terminal, order, 0, desk.totals.serviceAmount, amounts, [&](int milliseconds) {
                waits.push_back(milliseconds);
                // Unblocks the file inside the wait itself, so the attempt that follows this wait
                // is the first to find the port back.
                if (static_cast<int>(waits.size()) == c.portBackAfterWait) {
                    test::UnblockFile(desk.JournalPath());
                }
            });
        EXPECT_EQ(issued, c.issued);
        EXPECT_EQ(waits, c.waits);
        // One question per scripted answer: a yes leads to another attempt, a no ends the payment.
        ASSERT_EQ(desk.prompts.questions.size(), c.answers.size());
        for (const auto& question : desk.prompts.questions) {
            EXPECT_EQ(question.text.trimmed(), QStringLiteral("Нет связи с ККМ. Повторить попытку?"));
        }
        if (c.issued) {
            ExpectInOrder(desk.Journal(),
                          {QStringLiteral("ПРОДАЖА 12.05.2024 14:03:22"), QStringLiteral("ИТОГ 379.99")});
            EXPECT_TRUE(desk.prompts.messages.empty());
        } else {
            // Giving up shows the port failure (-3) once and logs one registrar error.
            ASSERT_EQ(desk.prompts.messages.size(), 1u);
            EXPECT_TRUE(desk.prompts.messages[0].text.trimmed().startsWith(
                QStringLiteral("Ошибка ККМ: -3 - Порт недоступен")))
                << desk.prompts.messages[0].text.toStdString();
            EXPECT_EQ(desk.log.Codes(), std::vector<int>{kLogRegistrarError});
            // Unblocks the journal file for the cases where the port was never brought back.
            test::UnblockFile(desk.JournalPath());
        }
    }
}

// The card terminal authorises only the cashless amount. AuthoriseCardPayment returns false only
// when a used terminal declines or does not answer; in that case the person is told, and only a
// bank decline is also logged.
TEST(CardPayment, AuthorisesTheCashlessPartAndStopsThePaymentWhenTheCardIsNotCharged) {
    struct Case {
        const char* name;
        CardTerminalDecision decision;
        bool used;
        bool connected;
        Real amount;
        QString currency;
        bool charged;
        QString message;      // told to the person, empty for nothing
        QString journalLine;  // the card terminal's journal, empty for nothing
    };
    // "nothing to charge" and "card terminal not used" succeed even under DeclineAll, because the
    // terminal is never asked: both leave its journal empty.
    const Case cases[] = {
        {"accepted",
         CardTerminalDecision::ApproveAll,
         true,
         true,
         179.99,
         QStringLiteral("643"),
         true,
         {},
         QStringLiteral("12.05.2024 14:03:22 оплата 179.99 валюта 643 ОДОБРЕНО")},
        {"the currency of the settings",
         CardTerminalDecision::ApproveAll,
         true,
         true,
         20,
         QStringLiteral("978"),
         true,
         {},
         QStringLiteral("12.05.2024 14:03:22 оплата 20.00 валюта 978 ОДОБРЕНО")},
        {"declined", CardTerminalDecision::DeclineAll, true, true, 150, QStringLiteral("643"), false,
         QStringLiteral("Событие ПС: Операция отклонена: отказ банка"),
         QStringLiteral("12.05.2024 14:03:22 оплата 150.00 валюта 643 ОТКЛОНЕНО")},
        {"no terminal answers",
         CardTerminalDecision::ApproveAll,
         true,
         false,
         150,
         QStringLiteral("643"),
         false,
         QStringLiteral("Операция по карте не выполнена"),
         {}},
        {"card terminal not used",
         CardTerminalDecision::DeclineAll,
         false,
         true,
         150,
         QStringLiteral("643"),
         true,
         {},
         {}},
        {"nothing to charge",
         CardTerminalDecision::DeclineAll,
         true,
         true,
         0.004,
         QStringLiteral("643"),
         true,
         {},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CashDesk desk(FiscalRegistrarKind::Atol, c.decision);
        desk.terminal.settings.Check_IspPayCARD = c.used;
        // The currency code is read from the settings and passed on unchanged into the terminal's
        // journal line.
        desk.terminal.settings.Edit_KodVal = c.currency;
        if (!c.connected) {
            // Disconnects the card terminal to stand for one that does not answer; the emulator
            // then writes no journal line.
            desk.terminal.services.Connect(static_cast<CardTerminal*>(nullptr));
        }
        EXPECT_EQ(AuthoriseCardPayment(desk.terminal, c.amount), c.charged);
        if (c.message.isEmpty()) {
            EXPECT_TRUE(desk.prompts.messages.empty());
        } else {
            ASSERT_EQ(desk.prompts.messages.size(), 1u);
            EXPECT_EQ(desk.prompts.messages[0].text.trimmed(), c.message);
        }
        EXPECT_EQ(desk.CardJournal(), c.journalLine.isEmpty() ? QStringList() : QStringList{c.journalLine});
        // Only a terminal that declines leaves a kLogPaymentSystemEvent entry; an absent terminal
        // is told to the person but not logged.
        const bool declined = c.decision == CardTerminalDecision::DeclineAll && !c.charged;
        EXPECT_EQ(desk.log.Codes(), declined ? std::vector<int>{kLogPaymentSystemEvent} : std::vector<int>{});
    }
}

}  // namespace
}  // namespace qv
