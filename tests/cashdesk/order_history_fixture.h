#pragma once

// A terminal whose order history holds three days of paid checks: discounts, a service charge, a
// discount card, deliveries of two clients, two staff members and a cash deposit. The clock stands
// at Thursday 16.03.2023 12:00; the report period covers the three days.
//
//   check  when              table staff  guests dishes           discount service card    delivery
//   1      Tue 14.03 10:15   3     Анна   2      borshch, tea     -        -       -       -
//   2      Tue 14.03 19:40   5     Борис  4      steak, wine, bread 10 %   51.00   100200  -
//   -      Wed 15.03 09:00   deposit of 1000.00
//   3      Wed 15.03 13:05   1     Анна   1      coffee, bag      -        -       -       Петрова
//   4      Thu 16.03 11:30   3     Борис  2      salad, beer      5 %      -       100200  Иванов
//   5      Thu 16.03 11:45   7     Анна   3      pizza            -        17.50   -       Иванов
//
// Closed cash days: 14.03 (shift 1, 08:00..23:00) and 15.03 (shift 1, 14.03 23:00..15.03 23:30);
// Thursday's checks belong to the open day.

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

#include "i18n/message_lines.h"
#include "model/date_time.h"
#include "model/money.h"
#include "model/terminal.h"
#include "support/recording_services.h"
#include "support/scripted_prompts.h"
#include "support/test_terminal.h"

namespace qv::test {

inline constexpr TDateTime kTuesday = 44999;              // 14.03.2023
inline constexpr TDateTime kHistoryNow = kTuesday + 2.5;  // Thursday 12:00

inline TDateTime At(TDateTime day, int hour, int minute) {
    return day + (hour * 60 + minute) / 1440.0;
}

struct HistoryLine {
    const char* name;
    Real price;
    Real quantity;
    Byte responsible;
    bool takesOrderDiscount = true;
};

struct HistoryCheck {
    TDateTime at;
    Integer table;  // 0-based, as stored
    Integer check;
    const char* staff;
    Byte guests;
    Byte discount;
    Real service;
    Real cash;
    Real advance;
    const char* card;
    Integer delivery;
    std::vector<HistoryLine> lines;
};

// Each dish of the history by its own id, as the menu gives it.
inline Integer HistoryDishId(const QString& name) {
    static const QStringList kDishes = {
        QStringLiteral("Борщ"), QStringLiteral("Чай"),  QStringLiteral("Стейк"), QStringLiteral("Вино"),
        QStringLiteral("Хлеб"), QStringLiteral("Кофе"), QStringLiteral("Пакет"), QStringLiteral("Салат"),
        QStringLiteral("Пиво"), QStringLiteral("Пицца")};
    return static_cast<Integer>(kDishes.indexOf(name)) + 1;
}

// A paid check as payment copies it into the history: sums taken from its lines.
inline std::unique_ptr<AListKas> HistoryRecord(const Settings& settings, const HistoryCheck& check) {
    auto record = std::make_unique<AListKas>();
    record->Dat = check.at;
    record->NStol = check.table;
    record->NChek = check.check;
    record->Naim_OB = QString::fromUtf8(check.staff);
    record->Klient = check.guests;
    record->Skidka = check.discount;
    record->Obsluz = check.service;
    record->Nalich = check.cash;
    record->Avans = check.advance;
    record->Kod = QString::fromUtf8(check.card);
    record->ID_Dost = check.delivery;
    AListStol order;
    order.Skidka = check.discount;
    for (const HistoryLine& l : check.lines) {
        auto line = std::make_unique<AListStolB>();
        line->Naim = QString::fromUtf8(l.name);
        line->ID = HistoryDishId(line->Naim);
        line->Naim_nBl = line->Naim;
        line->Cena = l.price;
        line->Kol = l.quantity;
        line->Otvets = l.responsible;
        line->NotSkid = !l.takesOrderDiscount;
        record->KolBl += l.quantity;
        order.PLStol.push_back(std::make_unique<AListStolB>(*line));
        record->PLStol->push_back(std::move(line));
    }
    const OrderSums sums = SumOrderLines(settings, order);
    record->Summa = sums.before;
    record->SumSkid = sums.discountAmount;
    record->Sum_Itg = RoundMoney(settings, sums.after + check.service);
    return record;
}

inline std::unique_ptr<AListKas> DepositRecord(TDateTime at, Real amount, const QString& name) {
    auto record = std::make_unique<AListKas>();
    record->Dat = at;
    record->NStol = -1;
    record->Naim_OB = name;
    record->Nalich = amount;
    record->Summa = amount;
    record->Sum_Itg = amount;
    return record;
}

inline void FillOrderHistory(Terminal& terminal) {
    constexpr Byte K = kResponsibleKitchen, B = kResponsibleBarman, W = kResponsibleWaiter,
                   C = kResponsibleCashier;
    const TDateTime tue = kTuesday, wed = kTuesday + 1, thu = kTuesday + 2;
    // clang-format off
    const HistoryCheck checks[] = {
        // when           table check staff guests discount service cash advance card delivery lines
        {At(tue, 10, 15), 2, 1, "Анна",  2, 0,  0,    390,   0,  "",       0,
         {{"Борщ", 150, 2, K}, {"Чай", 30, 3, B}}},
        {At(tue, 19, 40), 4, 2, "Борис", 4, 10, 51,   0,     0,  "100200", 0,
         {{"Стейк", 500, 1, K}, {"Вино", 250, 2, B}, {"Хлеб", 20, 1, K, false}}},
        {At(wed, 13, 5),  0, 3, "Анна ", 1, 0,  0,    170,   0,  "",       1,
         {{"Кофе", 80, 2, B}, {"Пакет", 10, 1, C}}},
        {At(thu, 11, 30), 2, 4, "Борис", 2, 5,  0,    300,   50, "100200", 2,
         {{"Салат", 200, 1, K}, {"Пиво", 120, 2, B}}},
        {At(thu, 11, 45), 6, 5, "Анна",  3, 0,  17.5, 367.5, 0,  "",       3,
         {{"Пицца", 350, 1, W}}},
    };
    // clang-format on
    OwnedList<AListKas>& history = terminal.cash.CashHistoryList;
    history.push_back(HistoryRecord(terminal.settings, checks[0]));
    history.push_back(HistoryRecord(terminal.settings, checks[1]));
    history.push_back(DepositRecord(At(wed, 9, 0), 1000, terminal.Message(kMsgCashDeposit)));
    for (int i = 2; i < 5; ++i) {
        history.push_back(HistoryRecord(terminal.settings, checks[i]));
    }

    auto day = [](TDateTime cashDate, TDateTime from, TDateTime to) {
        auto closed = std::make_unique<AListZDen>();
        closed->KasDen = static_cast<Integer>(cashDate);
        closed->Smena = 1;
        closed->VremNach = from;
        closed->VremZkr = to;
        return closed;
    };
    terminal.cash.CashDayList.push_back(day(tue, At(tue, 8, 0), At(tue, 23, 0)));
    terminal.cash.CashDayList.push_back(day(wed, At(tue, 23, 0), At(wed, 23, 30)));

    Customers& customers = terminal.customers;
    customers.DeliveryClientList.push_back(std::make_unique<AListDostKl>(
        AListDostKl{1, QStringLiteral("+7 900 111-22-33"), QStringLiteral("Иванов Пётр"),
                    QStringLiteral("ул. Садовая, 5")}));
    customers.DeliveryClientList.push_back(std::make_unique<AListDostKl>(
        AListDostKl{2, QStringLiteral("+7 900 444-55-66"), QStringLiteral("Петрова Анна"),
                    QStringLiteral("пр. Мира, 10")}));
    for (const auto& [id, client] : {std::pair{1, 2}, std::pair{2, 1}, std::pair{3, 1}}) {
        customers.DeliveryList.push_back(
            std::make_unique<AListDost>(AListDost{id, client, QString(), QString()}));
    }

    terminal.cash.ReportPeriodFrom = tue;
    terminal.cash.ReportPeriodTo = tue + 3;
}

// A terminal with the history above and the settings the reports are checked under: staff data
// in orders, payment methods, cards and delivery on, prices to the hundredth.
struct OrderHistoryDesk {
    OrderHistoryDesk() {
        EXPECT_TRUE(PrepareTestTerminal(terminal, prompts, kHistoryNow));
        Settings& s = terminal.settings;
        s.PriceRounding = 1;
        s.Panel_IspDanBO = true;
        s.CheckBox_IspSposOpl = true;
        s.CheckBox_IspDK = true;
        s.CheckBox_IspDostavka = true;
        s.CheckBox_IstorZakz = true;
        s.CheckBox_NeSumBlDoZk = false;
        s.ReportsToScreen = true;
        FillOrderHistory(terminal);
        terminal.services.ConnectStorage(&storage);
    }
    ~OrderHistoryDesk() {
        terminal.services.ConnectStorage(static_cast<RecordingStorage*>(nullptr));
        terminal.SetPrompts(nullptr);
    }
    OrderHistoryDesk(const OrderHistoryDesk&) = delete;
    OrderHistoryDesk& operator=(const OrderHistoryDesk&) = delete;

    ScriptedPrompts prompts;
    Terminal terminal;
    // The sales ledger reads the history above as the files keep it.
    RecordingStorage storage;
};

}  // namespace qv::test
