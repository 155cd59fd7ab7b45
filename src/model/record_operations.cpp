/*
 * Provides the elementary operations that commands apply to the terminal's records: resetting and
 * filling checks and lines, reaching orders and dishes by index or id, emptying lists, and handing
 * out kitchen colours and check numbers. The check counter lives in settings.CurrentCheckNumber.
 * AssignCheckNumber advances it, and SetCheckCounterFromOrders seeds it from the numbers the
 * checks already hold. The colour pool lives in the kitchen state, and each colour taken is
 * stamped with the terminal clock.
 */
#include "model/record_operations.h"

#include <algorithm>
#include <limits>

#include "model/clock.h"
#include "model/terminal.h"

namespace qv {

namespace {

constexpr Integer kMaxCheckNumber = 999999;

// 0 counts as in range, because a counter of 0 means no number has been given yet and the next
// number is 1.
bool CheckNumberInRange(Integer number) {
    return number >= 0 && number <= kMaxCheckNumber;
}

// The counter before the next number is given: a counter at the last number or outside the range
// starts again, so the next check is number 1 and no check ever gets 1000000.
Integer CounterBeforeNextNumber(Integer counter) {
    // Counter 41 stays 41, so the next number is 42. Counters 999999, -5 and 1000000 become 0, so
    // the next number is 1.
    return counter >= 0 && counter < kMaxCheckNumber ? counter : 0;
}

// Shared by the const and non-const FindDish.
template <class DishPointer, class TerminalType>
DishPointer FindDishIn(TerminalType& terminal, Integer id) {
    // Null types and dishes are skipped, and the first match wins, so a duplicate id later in the
    // menu is never found.
    for (const auto& type : terminal.catalogue.DishTypeList) {
        if (!type) {
            continue;
        }
        for (const auto& dish : type->Bludi) {
            if (dish && dish->ID == id) {
                return dish.get();
            }
        }
    }
    return nullptr;
}

}  // namespace

void InitOrderLine(AListStolB& line) {
    // Assigning a default record resets every field to its initialiser, including Kol 1, Porc 100
    // and NotSkid true.
    line = AListStolB{};
}

bool KeepsWaiterOnReset(const Settings& settings) {
    return settings.Panel_IspDanBO && settings.CheckBox_NeOchRab &&
           (settings.CheckBox_IspCvOfPar || settings.CheckBox_ZapOBStol || settings.Panel_IspDopStol);
}

void InitOrder(const Settings& settings, AListStol& order, bool forceClearWaiter, bool createLineList) {
    // Fields are reset one by one instead of assigning a fresh record, so the waiter and, without
    // createLineList, the lines can survive.
    order.DAT_SOZD = 0;
    order.DAT_IZM = 0;
    // A fresh check counts as stored, so nothing is written for it until MarkOrderChanged clears
    // ZapBD.
    order.ZapBD = true;
    order.IDZAK = 0;
    order.BPChek = false;
    order.BPChekR = false;
    // NChek 0 lets AssignCheckNumber give a new number the next time it is asked.
    order.NChek = 0;
    order.Skidka = 0;
    order.Obsluz = 0;
    order.Avans = 0;
    order.Nalich = 0;
    order.Sdacha = 0;
    order.IzmObsl = false;
    order.Klient = 1;
    order.IDKL = 0;
    order.Kod.clear();
    order.ID_Dost = 0;
    if (createLineList) {
        order.PLStol.clear();
    }
    if (forceClearWaiter || !KeepsWaiterOnReset(settings)) {
        order.ID_OB = 0;
        order.Naim_OB.clear();
        order.Otvets = 0;
    }
}

void FillLineFromDish(AListStolB& line, const AListBl& dish) {
    // NotSkid and PostSkid come from the dish, so LineAmountAfterDiscount applies the dish's own
    // discount rules to this line.
    line.ID = dish.ID;
    line.Naim = dish.Naim_Bl;
    line.Naim_nBl = dish.Naim_nBl;
    line.Porc = dish.Porciy;
    line.EdIzm = dish.Naim_ED;
    line.Cena = dish.Cena;
    line.CenaKalk = dish.CenaKalk;
    line.Otvets = dish.Otvets;
    line.OtvKuh = dish.OtvKuh;
    line.NotSkid = dish.NotSkid;
    line.PostSkid = dish.PostSkid;
}

void CopyDish(AListBl& destination, const AListBl& source) {
    destination = source;
}

void CopyOrderLine(AListStolB& destination, const AListStolB& source) {
    destination = source;
}

void CopyCashEntry(AListKas& destination, const AListKas& source) {
    destination = source;
}

OrderRef GetOrder(Terminal& terminal, int tableIndex, int checkIndex) {
    // A negative index is rejected before the cast to size_t, so it cannot wrap into a huge
    // valid-looking index.
    if (tableIndex < 0 || static_cast<std::size_t>(tableIndex) >= terminal.hall.TableList.size()) {
        return {};
    }
    AListStolK* const table = terminal.hall.TableList[tableIndex].get();
    // An empty table slot also yields an empty reference.
    if (table == nullptr || checkIndex < 0 || static_cast<std::size_t>(checkIndex) >= table->PLStol.size()) {
        return {};
    }
    AListStol* const order = table->PLStol[checkIndex].get();
    if (order == nullptr) {
        return {};
    }
    // The pointers lead into the table's and check's own records and lists, and are usable only
    // while those records live.
    return OrderRef{table, &table->PLStol, order, &order->PLStol};
}

AListBl* FindDish(Terminal& terminal, Integer id) {
    return FindDishIn<AListBl*>(terminal, id);
}

const AListBl* FindDish(const Terminal& terminal, Integer id) {
    return FindDishIn<const AListBl*>(terminal, id);
}

void ClearCashList(Terminal& terminal) {
    ClearRecordList(terminal.cash.CashList);
}

void ClearHistoryList(Terminal& terminal, OwnedList<AListKas>& list) {
    auto& deliveries = terminal.customers.DeliveryList;
    for (const auto& entry : list) {
        // An entry without a delivery (0) must not take an unrelated delivery with it.
        if (!entry || entry->ID_Dost <= 0) {
            continue;
        }
        // Only the first delivery with that id is erased, so each history entry naming a delivery
        // removes at most one.
        const auto found = std::find_if(deliveries.begin(), deliveries.end(), [&](const auto& delivery) {
            return delivery && delivery->ID == entry->ID_Dost;
        });
        if (found != deliveries.end()) {
            deliveries.erase(found);
        }
    }
    // Deliveries are removed first, because the loop reads each entry's ID_Dost before the entries
    // are freed.
    ClearRecordList(list);
}

void ClearKitchenOrders(Terminal& terminal) {
    ClearRecordList(terminal.kitchen.KitchenOrderList);
    // The signal comes after the list is emptied, so a listener that reads the list finds it
    // empty.
    emit terminal.notifications.kitchenOrdersCleared();
}

bool ApplyStopListOnLoad(const Settings& settings, AListBl& dish) {
    const bool countsDishes = settings.CheckBox_IspStopList && settings.RadioBox_StopListBl == 1;
    // A dish that is on, with KolSL 0 and Beskon false, is switched off. KolSL 0.5 keeps it on. A
    // dish already off is neither switched nor marked.
    if (!countsDishes || !dish.Blud_Isp || dish.Beskon || dish.KolSL > 0) {
        return false;
    }
    dish.Blud_Isp = false;
    // Blud_Izm marks the switch-off as a local change still to be saved.
    dish.Blud_Izm = true;
    return true;
}

Integer TakePanelColour(Terminal& terminal) {
    auto& pool = terminal.kitchen.PanelColourPool;
    if (pool.empty()) {
        return 0;
    }
    // min_element keeps the first of equals.
    const auto oldest =
        std::min_element(pool.begin(), pool.end(),
                         [](const PanelColour& a, const PanelColour& b) { return a.LastUsed < b.LastUsed; });
    // The stamp makes this colour the newest, so the next call takes the next-oldest. A fresh pool
    // whose stamps are all 0 hands colours out in pool order.
    oldest->LastUsed = CurrentTime(terminal);
    return oldest->Color;
}

Integer AssignCheckNumber(Terminal& terminal, AListStol& order) {
    // A check that already has a number keeps it, and the counter does not move.
    if (order.NChek >= 1) {
        return order.NChek;
    }
    Integer& counter = terminal.settings.CurrentCheckNumber;
    // Counter 12 becomes 13, and the check gets 13. Counter 999999 becomes 1, and the check gets
    // 1.
    counter = CounterBeforeNextNumber(counter) + 1;
    order.NChek = counter;
    return order.NChek;
}

void SetCheckCounterFromOrders(Terminal& terminal) {
    // Starting from the lowest Integer means any check number is larger. Checks holding 0, 17 and
    // 5 set the counter to 17, so the next number is 18. A largest of 1000000 sets it to 0.
    Integer largest = std::numeric_limits<Integer>::min();
    for (const auto& table : terminal.hall.TableList) {
        for (const auto& order : table->PLStol) {
            largest = std::max(largest, order->NChek);
        }
    }
    terminal.settings.CurrentCheckNumber = CheckNumberInRange(largest) ? largest : 0;
}

Integer NextLocalDishIdFromCatalogue(const Terminal& terminal) {
    Integer largest = 0;
    for (const auto& type : terminal.catalogue.DishTypeList) {
        for (const auto& dish : type->Bludi) {
            largest = std::max(largest, dish->ID);
        }
    }
    // An empty catalogue gives 3. Dish ids up to 120 give 123.
    return largest + 3;
}

}  // namespace qv
