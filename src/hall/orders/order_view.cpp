/*
 * Builds the OrderView of the current check and turns its rows into cell texts and background
 * colours. RebuildOrderView copies each line of the check into a row, skipping null lines. It then
 * appends rows chosen by the check and the settings: a separator and a discount row, a separator
 * and a service row, and a separator and a total row. It also fills in the table label, the guest
 * item, and the waiter combo state from FollowWaiter, which can write the check's role.
 * OrderRowTexts and OrderRowBackground read one row at a time and switch on its kind, so they
 * depend on the values AddedRow stores in the rows the view adds.
 */
#include "hall/orders/order_view.h"

#include <cmath>

#include "hall/orders/table_board.h"
#include "i18n/message_lines.h"
#include "model/colour.h"
#include "model/record_operations.h"
#include "model/terminal.h"

namespace qv {

namespace {

// Stored as the portion of the service row. OrderRowTexts shows no portion for service rows, so
// this value only travels in the row's copy of the line.
constexpr Real kServicePortion = 10;
// A ready mark above this is a real time; below it a flag.
constexpr TDateTime kLastFlagDate = 9999;

// Builds a row that does not come from the check: lineIndex stays -1, quantity is 0 and NotSkid is
// false. The caller's portion and price carry the row's own figures.
OrderViewRow AddedRow(OrderViewRowKind kind, Integer dishId, Real portion, Real price) {
    OrderViewRow row;
    row.kind = kind;
    row.line.ID = dishId;
    row.line.Kol = 0;
    row.line.Porc = portion;
    row.line.Cena = price;
    row.line.NotSkid = false;
    return row;
}

OrderViewRow SeparatorRow() {
    return AddedRow(OrderViewRowKind::Separator, kOrderViewBlankDishId, 0, 0);
}

// An empty or blank name finds nobody instead of matching a member with a blank name. The match is
// exact after trimming and is case-sensitive.
const AListOB* StaffMemberNamed(const Terminal& terminal, const QString& name) {
    const QString wanted = name.trimmed();
    if (wanted.isEmpty()) {
        return nullptr;
    }
    for (const auto& member : terminal.catalogue.StaffList) {
        if (member->Naim_OB.trimmed() == wanted) {
            return member.get();
        }
    }
    return nullptr;
}

// The staff combo follows the check: cleared unless it is to keep a waiter; set to the check's
// waiter while staff are picked by name or the check has one (the check then takes that member's
// role); fixed to the table's staff member with fixed assignment.
WaiterComboState FollowWaiter(Terminal& terminal, const AListStolK& table, AListStol& check) {
    const Settings& s = terminal.settings;
    const bool staffData = s.Panel_IspDanBO;
    WaiterComboState state;
    // `select` starts empty-handed, meaning keep the current pick. It is cleared to an empty name
    // when there is no staff data or CheckBox_NeOchRab is off, or when none of the three
    // assignment options is on.
    if (!staffData || !s.CheckBox_NeOchRab ||
        (!s.CheckBox_IspCvOfPar && !s.CheckBox_ZapOBStol && !s.Panel_IspDopStol)) {
        state.select = QString();
    }
    const QString waiter = check.Naim_OB.trimmed();
    // When staff are picked by name, or the check already names a waiter, the combo shows that
    // member, or nothing if the name is not on the staff list. A found member's role is copied
    // into the check.
    if (staffData && (!s.CheckBox_IspCvOfPar || !waiter.isEmpty())) {
        const AListOB* member = StaffMemberNamed(terminal, waiter);
        state.select = member != nullptr ? member->Naim_OB.trimmed() : QString();
        if (member != nullptr) {
            check.Otvets = member->Otvets;
        }
    }
    // Fixed assignment applies last and overrides both steps above: the table's own staff member
    // is shown, and the combo is disabled.
    if (staffData && s.Panel_IspDopStol && s.CheckBox_ZapOBStol) {
        state.select = table.Naim_OB.trimmed();
        state.disable = true;
    }
    return state;
}

// DAT_OTM above 9999 counts as a real time mark, and every portion must also be reported ready:
// Kol 2 with GotBl 2 is ready, while GotBl 1.5 is not.
bool IsReady(const AListStolB& line) {
    return line.DAT_OTM > kLastFlagDate && std::fabs(line.GotBl - line.Kol) < 0.0005;
}

// A stored colour of 0 or less means no colour and gives an invalid QColor.
QColor ColourIfSet(std::int32_t colour) {
    return colour > 0 ? ToQColor(colour) : QColor();
}

}  // namespace

OrderView RebuildOrderView(Terminal& terminal, bool checkTabsShown, QChar separator) {
    OrderView view;
    const Settings& s = terminal.settings;
    const int tableIndex = terminal.hall.CurrentTableIndex;
    const int checkIndex = terminal.hall.CurrentCheckIndex;
    // Without a current order the view stays default: hasOrder false, no rows and guestItem -1.
    const OrderRef ref = GetOrder(terminal, tableIndex, checkIndex);
    if (!ref) {
        return view;
    }
    // The label names the current table even while its check is empty.
    view.tableLabel = s.BookingCaption.trimmed() + QLatin1Char(' ') + TableCaption(s, *ref.table, tableIndex);
    // With check tabs shown, check index 1 of a table captioned 5 gives a label ending in "5.2".
    if (checkTabsShown) {
        view.tableLabel += QLatin1Char('.') + QString::number(checkIndex + 1);
    }
    view.waiter = FollowWaiter(terminal, *ref.table, *ref.order);
    view.guestItem = GuestItemOf(s, *ref.order);

    AListStol& check = *ref.order;
    // An empty check still gets its label, waiter state and guest item, but hasOrder stays false
    // and there are no rows.
    if (check.PLStol.empty()) {
        return view;
    }
    view.hasOrder = true;
    // The extra 6 covers the at most three separator-plus-row pairs appended below.
    view.rows.reserve(check.PLStol.size() + 6);
    for (std::size_t i = 0; i < check.PLStol.size(); ++i) {
        // A null line is skipped, but the following rows keep their index in the check, so the
        // shown numbers can skip one.
        if (check.PLStol[i] == nullptr) {
            continue;
        }
        OrderViewRow row;
        row.lineIndex = static_cast<int>(i);
        row.line = *check.PLStol[i];
        view.rows.push_back(std::move(row));
    }
    // Counted before any added row, so the first lineCount rows are always the check's lines.
    view.lineCount = static_cast<int>(view.rows.size());

    view.sums = OrderTotals(s, check, separator);
    view.total = view.sums.total;
    // The discount row carries the percent as its portion and the discount amount as its price,
    // and it appears only for a positive discount.
    if (check.Skidka > 0) {
        view.rows.push_back(SeparatorRow());
        view.rows.push_back(AddedRow(OrderViewRowKind::Discount, 0, check.Skidka, view.sums.discountAmount));
    }
    // The service row appears while the charge is on in the settings, or while the check still
    // carries a charge of at least 0.01.
    if (s.CheckBox_NadbObsluz || check.Obsluz >= 0.01) {
        view.rows.push_back(SeparatorRow());
        view.rows.push_back(AddedRow(OrderViewRowKind::Service, 0, kServicePortion, view.sums.serviceAmount));
    }
    // The total is either shown as label text outside the list or appended as the last row, never
    // both.
    if (s.CheckBox_PokOtdeItogo) {
        view.totalText = MoneyText(s, view.total, separator);
    } else {
        view.rows.push_back(SeparatorRow());
        view.rows.push_back(AddedRow(OrderViewRowKind::Total, kOrderViewBlankDishId, 0, view.total));
    }
    return view;
}

// Builds the text in a fixed order: "served" followed by two spaces, then "cook later" and "take
// away" joined with " / ", then the modifier after " - ". Served plus take away with modifier M
// gives "<served>  <take away> - M". A modifier alone is shown bare.
QString LineNotesText(const Terminal& terminal, const AListStolB& line) {
    QString notes;
    if ((line.Prim & kNoteServed) != 0) {
        notes = terminal.Message(kMsgServed) + QStringLiteral("  ");
    }
    const bool later = (line.Prim & kNoteCookLater) != 0;
    const bool takeAway = (line.Prim & kNoteTakeAway) != 0;
    if (later && takeAway) {
        notes += terminal.Message(kMsgCookLater) + QStringLiteral(" / ") + terminal.Message(kMsgTakeAway);
    } else if (later) {
        notes += terminal.Message(kMsgCookLater);
    } else if (takeAway) {
        notes += terminal.Message(kMsgTakeAway);
    }
    if (!line.Modif.isEmpty()) {
        notes = notes.isEmpty() ? line.Modif : notes + QStringLiteral(" - ") + line.Modif;
    }
    return notes;
}

std::array<QString, kOrderColumnCount> OrderRowTexts(const Terminal& terminal, const OrderViewRow& row,
                                                     QChar separator) {
    std::array<QString, kOrderColumnCount> texts;
    const Settings& s = terminal.settings;
    const auto cell = [&texts](OrderColumn column) -> QString& {
        return texts[static_cast<std::size_t>(column)];
    };
    const AListStolB& line = row.line;
    switch (row.kind) {
        case OrderViewRowKind::Line: {
            // The number comes from the line's index in the check plus 1, not from its position
            // among the rows.
            cell(OrderColumn::Number) = QString::number(row.lineIndex + 1);
            cell(OrderColumn::Name) = line.Naim;
            cell(OrderColumn::Quantity) = QuantityDisplayText(line.Kol, separator);
            // Portions shown are portion × quantity, without rounding here: 0.5 × 3 shows as 1.5.
            QString portions = QuantityDisplayText(line.Porc * line.Kol, separator);
            if (s.CheckBox_PorcEdIzm && !line.EdIzm.isEmpty()) {
                portions += QLatin1Char(' ') + line.EdIzm;
            }
            cell(OrderColumn::Portions) = portions;
            cell(OrderColumn::Price) = MoneyText(s, line.Cena, separator);
            // The amount is formatted from the unrounded price × quantity, and MoneyText does the
            // rounding.
            cell(OrderColumn::Amount) = MoneyText(s, line.Cena * line.Kol, separator);
            // A role index beyond the known role names leaves the cell empty instead of reading
            // outside the list.
            if (line.Otvets < terminal.fixedTexts.roleNames.size()) {
                cell(OrderColumn::Responsible) = terminal.fixedTexts.roleNames[line.Otvets];
            }
            cell(OrderColumn::Note) = LineNotesText(terminal, line);
            break;
        }
        case OrderViewRowKind::Separator:
            break;
        case OrderViewRowKind::Discount:
            // The percent is truncated to a whole number: 7.5 shows as 7%.
            cell(OrderColumn::Price) = terminal.Message(kMsgDiscount).trimmed() + QStringLiteral("  ") +
                                       QString::number(static_cast<int>(line.Porc)) + QLatin1Char('%');
            cell(OrderColumn::Amount) = MoneyText(s, line.Cena, separator);
            break;
        case OrderViewRowKind::Service:
            cell(OrderColumn::Price) = terminal.Message(kMsgService);
            cell(OrderColumn::Amount) = MoneyText(s, line.Cena, separator);
            break;
        case OrderViewRowKind::Total:
            // A total of nothing is left blank rather than shown as a zero.
            if (line.Cena != 0) {
                cell(OrderColumn::Price) = terminal.Message(kMsgTotal);
                cell(OrderColumn::Amount) = MoneyText(s, line.Cena, separator);
            }
            break;
    }
    return texts;
}

QColor OrderRowBackground(const Settings& s, const OrderViewRow& row) {
    // Rows the view adds, and every row when CheckBox_IfBO is off, get an invalid colour, meaning
    // no background of their own.
    if (row.kind != OrderViewRowKind::Line || !s.CheckBox_IfBO) {
        return QColor();
    }
    const AListStolB& line = row.line;
    QColor colour;
    // Only the four known roles have a colour; any other role starts with none.
    switch (line.Otvets) {
        case kResponsibleKitchen:
            colour = ColourIfSet(s.ColorButton_K2);
            break;
        case kResponsibleBarman:
            colour = ColourIfSet(s.ColorButton_B2);
            break;
        case kResponsibleWaiter:
            colour = ColourIfSet(s.ColorButton_O2);
            break;
        case kResponsibleCashier:
            colour = ColourIfSet(s.ColorButton_Ks2);
            break;
        default:
            break;
    }
    if (!s.CheckBox_IPrim) {
        return colour;
    }
    // Later checks override earlier ones, so served wins over ready, ready over take away, and
    // take away over cook later. These state colours use ToQColor directly, so a stored 0 is not
    // read as "no colour" as it is for the role colours.
    if ((line.Prim & kNoteCookLater) != 0) {
        colour = ToQColor(s.ColorButton_IPrimIP);
    }
    if ((line.Prim & kNoteTakeAway) != 0) {
        colour = ToQColor(s.ColorButton_IPrimIV);
    }
    if (IsReady(line)) {
        colour = ToQColor(s.ColorButton_IPrimGotov);
    }
    if ((line.Prim & kNoteServed) != 0) {
        colour = ToQColor(s.ColorButton_IPrimPodano);
    }
    return colour;
}

}  // namespace qv
