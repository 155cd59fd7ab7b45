/*
 * Generates a reproducible history of past cash days for the demo establishment. FillDemoHistory
 * gathers dishes, staff and the table count from the catalogue, widens the kept-days settings, and
 * runs one DayMaker over each day from `days` days ago up to yesterday. A single Choices engine,
 * seeded once, feeds every random pick in a fixed order, so the same seed and clock give the same
 * records. For each day, DayMaker puts the drawer's movements and orders into the cash history and
 * sums them into a closed cash-day record. It also records removed dishes and the staff's shifts.
 */
#include "demo/demo_history.h"

#include "cashdesk/cash_day_record.h"
#include "cashdesk/cash_movement.h"

#include <QString>
#include <algorithm>
#include <cmath>
#include <memory>
#include <random>
#include <vector>

#include "model/clock.h"
#include "model/money.h"
#include "model/record_operations.h"
#include "model/records.h"
#include "model/terminal.h"

namespace qv {

namespace {

// Times are day numbers with the fraction as time of day, so an hour is 1/24 and a minute is
// 1/1440.
constexpr TDateTime kHour = 1.0 / 24;
constexpr TDateTime kMinute = kHour / 60;
constexpr Real kMorningChange = 3000;
constexpr Byte kServicePercent = 10;

// Rounds to the cent, half away from zero: 10.006 gives 1000.6, rounded to 1001, which gives
// 10.01.
Real Cents(Real x) {
    return std::round(x * 100) / 100;
}

// The generator's choices, the same for the same seed on every machine (the standard
// distributions differ between libraries, so choices are taken from the raw numbers).
class Choices {
  public:
    explicit Choices(std::uint32_t seed) : engine_(seed) {}
    // Takes the raw 32-bit value modulo n, so picks are identical across libraries. Below(n) gives
    // 0 to n − 1, and n must be positive.
    int Below(int n) { return static_cast<int>(engine_() % static_cast<std::uint32_t>(n)); }
    bool OneIn(int n) { return Below(n) == 0; }

  private:
    std::mt19937 engine_;
};

struct DemoSources {
    std::vector<const AListBl*> dishes;
    std::vector<const AListOB*> staff;
    // This is at least 1 so that Below never gets zero.
    int tables = 1;
};

DemoSources SourcesOf(const Terminal& terminal) {
    DemoSources sources;
    for (const auto& type : terminal.catalogue.DishTypeList) {
        for (const auto& dish : type->Bludi) {
            sources.dishes.push_back(dish.get());
        }
    }
    for (const auto& member : terminal.catalogue.StaffList) {
        sources.staff.push_back(member.get());
    }
    sources.tables = std::max(1, static_cast<int>(terminal.settings.TableCount));
    return sources;
}

// Fills the line from the dish, then replaces the name and sets the quantity.
std::unique_ptr<AListStolB> SoldLine(const AListBl& dish, Real quantity) {
    auto line = std::make_unique<AListStolB>();
    FillLineFromDish(*line, dish);
    line->Naim = dish.Naim_nBl;  // the history keeps the base-language name
    line->Kol = quantity;
    return line;
}

// The discounted total of a line as the order's sums and the reports count it.
Real NetOfLine(const AListStolB& line, Byte discount) {
    static const Settings kMoney;  // the demo's money is rounded to the cent, as the default settings do
    return RoundMoney(kMoney, LineAmountAfterDiscount(kMoney, line, discount, QLatin1Char('.')),
                      QLatin1Char('.'));
}

// The order's figures from its lines: gross, discount, service charge, total, dishes.
void SettleOrder(AListKas& order, bool withService) {
    // Gross and net are running totals rounded to the cent after each line, so the discount is the
    // difference of two rounded sums.
    Real gross = 0;
    Real net = 0;
    Real dishes = 0;
    for (const auto& line : *order.PLStol) {
        gross = Cents(gross + line->Kol * line->Cena);
        net = Cents(net + NetOfLine(*line, order.Skidka));
        dishes += line->Kol;
    }
    order.Summa = gross;
    order.SumSkid = Cents(gross - net);
    // Service is a percentage of the net after discount: a net of 432.50 gives 43.25 service and a
    // total of 475.75.
    order.Obsluz = withService ? Cents(net * kServicePercent / 100) : 0;
    order.Sum_Itg = Cents(net + order.Obsluz);
    order.KolBl = dishes;
}

class DayMaker {
  public:
    DayMaker(Terminal& terminal, const DemoSources& sources, Choices& choices)
        : terminal_(terminal), sources_(sources), choices_(choices) {}

    void Make(Integer date) {
        // The first staff member closes every day.
        const AListOB& cashier = *sources_.staff.front();
        std::vector<std::unique_ptr<AListKas>> drawer;
        drawer.push_back(
            CashMovementRecord(QStringLiteral("Размен на начало дня"), kMorningChange, date + 10 * kHour));
        // Each day has 25 to 44 orders.
        const int orders = 25 + choices_.Below(20);
        std::vector<TDateTime> times;
        for (int k = 0; k < orders; ++k) {
            // Payments fall between 11:00 and 22:29 (Below of 690 minutes). They are sorted so
            // that check numbers rise with time.
            times.push_back(date + 11 * kHour + choices_.Below(11 * 60 + 30) * kMinute);
        }
        std::sort(times.begin(), times.end());
        Real cashTaken = 0;
        for (const TDateTime paid : times) {
            auto order = Order(paid);
            // The cash that stays in the drawer is what was tendered minus the change.
            cashTaken += order->Nalich - order->Sdacha;
            drawer.push_back(std::move(order));
        }
        // The collection takes whole thousands of the day's cash: 12 430 taken gives a withdrawal
        // of 12 000 at 23:00, and the rest stays with the morning change.
        const Real collected = std::floor(cashTaken / 1000) * 1000;
        if (collected > 0) {
            drawer.push_back(CashMovementRecord(QStringLiteral("Инкассация"), -collected, date + 23 * kHour));
        }

        auto day = std::make_unique<AListZDen>();
        day->KasDen = date;
        day->Smena = 1;
        // The cash day opens at 10:00 and closes at 23:30, after the collection.
        day->VremNach = date + 10 * kHour;
        day->VremZkr = date + 23 * kHour + 30 * kMinute;
        day->Zakril = cashier.Naim_OB;
        // Every record is counted into the day before it moves into the history, and the day is
        // finished only after all of them.
        for (auto& entry : drawer) {
            CountIntoCashDay(terminal_.settings, *day, *entry);
            terminal_.cash.CashHistoryList.push_back(std::move(entry));
        }
        FinishCashDayRecord(terminal_.settings, *day);
        terminal_.cash.CashDayList.push_back(std::move(day));
        // Shifts draw from the same engine after the orders, so this order of calls is part of
        // what a seed produces.
        RecordShifts(date);
    }

  private:
    std::unique_ptr<AListKas> Order(TDateTime paid) {
        // Any staff member may take an order, the cashier and the barman included.
        const AListOB& waiter = *sources_.staff[choices_.Below(static_cast<int>(sources_.staff.size()))];
        auto order = std::make_unique<AListKas>();
        order->ID_OB = waiter.ID;
        order->Naim_OB = waiter.Naim_OB;
        order->Otvets = waiter.Otvets;
        order->Dat = paid;
        // The table index runs from 0 to tables − 1; RemoveDish stores it plus one.
        order->NStol = choices_.Below(sources_.tables);
        // Check numbers run on across all days, because one DayMaker lives for the whole fill.
        order->NChek = ++checkNumber_;
        order->Klient = static_cast<Byte>(1 + choices_.Below(5));
        const auto& clients = terminal_.customers.CardClientList;
        // About one order in six carries a random client's card code and discount.
        if (!clients.empty() && choices_.OneIn(6)) {
            const AListKlSkid& client = *clients[choices_.Below(static_cast<int>(clients.size()))];
            order->Kod = client.Kod;
            order->Skidka = client.Skidka;
        }
        const int lines = 1 + choices_.Below(8);
        for (int k = 0; k < lines; ++k) {
            const AListBl& dish = *sources_.dishes[choices_.Below(static_cast<int>(sources_.dishes.size()))];
            // The quantity is 1 to 3.
            auto line = SoldLine(dish, 1 + choices_.Below(3));
            const auto& modifiers = terminal_.catalogue.ModifierList;
            if (!modifiers.empty() && choices_.OneIn(8)) {
                line->Modif = modifiers[choices_.Below(static_cast<int>(modifiers.size()))]->Modif;
            }
            // About one line in 40 is recorded as removed instead of sold; the picks made for it
            // still advance the engine.
            if (choices_.OneIn(40)) {
                RemoveDish(*order, *line, waiter);
                continue;
            }
            order->PLStol->push_back(std::move(line));
        }
        // When every line was removed, the catalogue's first dish is sold once, so that no order
        // is empty.
        if (order->PLStol->empty()) {
            order->PLStol->push_back(SoldLine(*sources_.dishes.front(), 1));
        }
        // One order in five pays a service charge.
        SettleOrder(*order, choices_.OneIn(5));
        if (choices_.OneIn(3)) {
            // Paid by card: no cash changes hands.
            order->Nalich = 0;
        } else {
            // Cash is rounded up to the next hundred: a total of 475.75 is paid with 500, leaving
            // 24.25 in change.
            order->Nalich = std::ceil(order->Sum_Itg / 100) * 100;
            order->Sdacha = Cents(order->Nalich - order->Sum_Itg);
        }
        return order;
    }

    void RemoveDish(const AListKas& order, const AListStolB& line, const AListOB& waiter) {
        auto removed = std::make_unique<AListUdalBl>();
        removed->ID = line.ID;
        // The removal is placed 10 to 59 minutes before the payment.
        removed->DatUdl = order.Dat - (10 + choices_.Below(50)) * kMinute;
        removed->Stol = order.NStol + 1;
        removed->NChet = order.NChek;
        removed->NaimBl = line.Naim_nBl;
        removed->Kol = line.Kol;
        removed->Kto = waiter.Naim_OB;
        const auto& reasons = terminal_.catalogue.RemovalReasonList;
        if (!reasons.empty()) {
            removed->Prim = reasons[choices_.Below(static_cast<int>(reasons.size()))]->Prim;
        }
        removed->Spis = static_cast<Byte>(choices_.Below(2));
        terminal_.cash.RemovedDishList.push_back(std::move(removed));
    }

    void RecordShifts(Integer date) {
        for (const AListOB* member : sources_.staff) {
            auto shift = std::make_unique<AListTabelVrem>();
            shift->ID_OB = member->ID;
            shift->Naim_OB = member->Naim_OB;
            // Registered arrival falls between 09:40 and 09:59 and departure between 23:35 and
            // 23:54, while the counted arrival is fixed at 10:00.
            shift->DatRegP = date + 9 * kHour + (40 + choices_.Below(20)) * kMinute;
            shift->DatPrih = date + 10 * kHour;
            shift->DatRegU = date + 23 * kHour + (35 + choices_.Below(20)) * kMinute;
            shift->DatUhod = shift->DatRegU;
            terminal_.cash.TimeSheetList.push_back(std::move(shift));
        }
    }

    Terminal& terminal_;
    const DemoSources& sources_;
    Choices& choices_;
    Integer checkNumber_ = 0;
};

}  // namespace

void FillDemoHistory(Terminal& terminal, int days, std::uint32_t seed) {
    const DemoSources sources = SourcesOf(terminal);
    // Without dishes or staff no order could be made, so nothing is done.
    if (sources.dishes.empty() || sources.staff.empty()) {
        return;
    }
    days = std::clamp(days, kDemoHistoryFewestDays, kDemoHistoryMostDays);
    // The oldest day began `days` days before today: one more day keeps it until tomorrow.
    Settings& s = terminal.settings;
    s.SpinEdit_IstorZakz = std::max<std::int32_t>(s.SpinEdit_IstorZakz, days + 1);
    s.Spin_TabelVremI = std::max<std::int32_t>(s.Spin_TabelVremI, days + 1);
    // Today is the whole-day part of the clock. The loop stops before it, so with days = 3 the
    // days made are today − 3, today − 2 and today − 1.
    const auto today = static_cast<Integer>(std::floor(CurrentTime(terminal)));
    Choices choices(seed);
    DayMaker maker(terminal, sources, choices);
    for (Integer date = today - days; date < today; ++date) {
        maker.Make(date);
    }
}

}  // namespace qv
