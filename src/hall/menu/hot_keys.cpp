#include "hall/menu/hot_keys.h"

#include "hall/access/access.h"
#include "hall/access/work_modes.h"
#include "hall/menu/menu_panel.h"
#include "i18n/message_lines.h"
#include "model/record_operations.h"
#include "model/terminal.h"
#include "model/user_prompts.h"

namespace qv {

namespace {

// The line of slot 1..12; null for another number or a slot the list does not have.
AListStolB* Slot(Terminal& terminal, int slot) {
    if (slot < 1 || slot > kHotKeyDishCount || slot > static_cast<int>(terminal.hall.HotKeyDishes.size())) {
        return nullptr;
    }
    return terminal.hall.HotKeyDishes[slot - 1].get();
}

bool HoldsDishName(const AListStolB* line) {
    return line != nullptr && !line->Naim.isEmpty();
}

// "Данная клавиша уже занята блюдом <name>. Заменить?". A catalogue line loses its closing blank
// when it is read, so the blank before the name is put back when it is missing.
QString KeyTakenQuestion(const Terminal& terminal, const AListStolB& line) {
    QString text = terminal.Message(kMsgKeyTaken);
    if (!text.isEmpty() && !text.back().isSpace()) {
        text += QLatin1Char(' ');
    }
    return text + line.Naim + QStringLiteral(". ") + terminal.Message(kMsgReplace);
}

}  // namespace

std::optional<DishToAdd> AddHotDish(Terminal& terminal, int slot, bool orderListEnabled) {
    if (terminal.run.CurrentMode != kModeHall || terminal.hall.OrderEditLocked || !orderListEnabled ||
        CurrentCheckIsDelivery(terminal)) {
        return std::nullopt;
    }
    const AListStolB* line = Slot(terminal, slot);
    if (line == nullptr || line->ID == 0) {
        return std::nullopt;
    }
    const AListBl* dish = FindDish(terminal, line->ID);
    if (dish == nullptr) {
        return std::nullopt;
    }
    if (OrderRuleDenied(terminal)) {
        return std::nullopt;
    }
    return DishToAdd{dish->ID, 1, true};
}

std::array<bool, kHotKeyDishCount> HotKeyMarks(const Terminal& terminal) {
    std::array<bool, kHotKeyDishCount> marks{};
    for (int i = 0; i < kHotKeyDishCount && i < static_cast<int>(terminal.hall.HotKeyDishes.size()); ++i) {
        marks[i] = HoldsDishName(terminal.hall.HotKeyDishes[i].get());
    }
    return marks;
}

bool AssignHotDish(Terminal& terminal, int slot, const AListBl* selectedDish) {
    AListStolB* line = Slot(terminal, slot);
    if (terminal.run.CurrentMode != kModeHall || selectedDish == nullptr || line == nullptr ||
        CurrentCheckIsDelivery(terminal)) {
        return false;
    }
    if (HoldsDishName(line) && !ConfirmYesNo(terminal, KeyTakenQuestion(terminal, *line))) {
        return false;
    }
    FillLineFromDish(*line, *selectedDish);
    terminal.MarkDataChanged();
    if (terminal.settings.IspolZvuk) {
        terminal.prompts().Beep(MessageKind::Information);
    }
    return true;
}

}  // namespace qv
