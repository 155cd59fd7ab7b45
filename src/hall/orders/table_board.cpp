/*
 * Drives the table board. It maps button names to table indices and works out each table button's
 * caption, colours and look from its checks and the settings. It also keeps the hall's current
 * table, current check and check tab strip in step when a table or check is selected or a check is
 * added. Selecting sets CurrentTableIndex, CurrentCheckIndex and the table's remembered check
 * PozZak together, then emits tableChanged and orderViewChanged so the views redraw. The guest
 * helpers map a check's Klient count to 0-based combo entries.
 */
#include "hall/orders/table_board.h"

#include "hall/access/access.h"

#include <QtGlobal>
#include <algorithm>
#include <cmath>

#include "i18n/message_lines.h"
#include "model/clock.h"
#include "model/colour.h"
#include "model/money.h"
#include "model/order_change.h"
#include "model/record_operations.h"
#include "model/terminal.h"

namespace qv {

namespace {

// The length of both "SpeedButtonN" and "SpeedButtonS", so the same cut removes either prefix.
constexpr int kButtonPrefixLength = 12;
constexpr int kMaxBoardTables = kTableCount - 1;  // the board shows at most tables 0..299
// Quantities are kept to three decimals: sums closer than this are equal.
constexpr Real kQuantityTolerance = 0.0005;

// An index outside TableList gives nullptr, so callers can pass an unchecked hall index.
const AListStolK* TableAt(const Terminal& terminal, int tableIndex) {
    if (tableIndex < 0 || static_cast<std::size_t>(tableIndex) >= terminal.hall.TableList.size()) {
        return nullptr;
    }
    return terminal.hall.TableList[tableIndex].get();
}

const AListStol* CheckAt(const AListStolK& table, int checkIndex) {
    if (checkIndex < 0 || static_cast<std::size_t>(checkIndex) >= table.PLStol.size()) {
        return nullptr;
    }
    return table.PLStol[checkIndex].get();
}

// Everything ordered on the check has gone to the kitchen.
bool AllSentToKitchen(const AListStol& check) {
    Real ordered = 0;
    Real sent = 0;
    for (const auto& line : check.PLStol) {
        ordered += line->Kol;
        sent += line->BilPet;
    }
    // Sums over all lines within the quantity tolerance: 2 ordered and 2 sent is true. Requiring a
    // positive total keeps a check with nothing ordered from counting as sent.
    return ordered > 0 && std::fabs(ordered - sent) < kQuantityTolerance;
}

// An empty name is searched like any other and matches a member whose trimmed name is empty.
const AListOB* StaffMemberNamed(const Terminal& terminal, const QString& name) {
    const QString wanted = name.trimmed();
    for (const auto& member : terminal.catalogue.StaffList) {
        if (member->Naim_OB.trimmed() == wanted) {
            return member.get();
        }
    }
    return nullptr;
}

// The tabs a table gets when it is opened: every check with lines and the remembered one.
CheckTabStrip OpeningTabs(const AListStolK& table, int tableIndex, int rememberedCheck) {
    CheckTabStrip strip;
    strip.tableIndex = tableIndex;
    for (int j = 0; j < static_cast<int>(table.PLStol.size()); ++j) {
        const AListStol* check = CheckAt(table, j);
        // The remembered check gets a tab even when it is empty: lines on checks 0 and 2 with
        // check 1 remembered give tabs 0, 1 and 2.
        if ((check != nullptr && CheckLineCount(*check) > 0) || j == rememberedCheck) {
            strip.checks.push_back(j);
        }
    }
    return strip;
}

int RememberedCheck(const AListStolK& table) {
    // A remembered check at or beyond the per-table limit falls back to check 0.
    return table.PozZak < kChecksPerTable ? table.PozZak : 0;
}

QString HtmlText(const QString& text) {
    // Escapes first, so the inserted `<br>` tags stay markup. Replacing "\r\n" before a lone "\n"
    // turns a Windows line break into one break, not two.
    return text.toHtmlEscaped()
        .replace(QStringLiteral("\r\n"), QStringLiteral("<br>"))
        .replace(QLatin1Char('\n'), QStringLiteral("<br>"));
}

}  // namespace

QString TableButtonName(TableButtonKind kind, int tableIndex) {
    const QString prefix =
        kind == TableButtonKind::Board ? QStringLiteral("SpeedButtonN") : QStringLiteral("SpeedButtonS");
    return prefix + QString::number(tableIndex);
}

// Only the prefix length is checked, not its letters: "SpeedButtonN17" gives 17. Any non-digit,
// including a sign, gives nothing, and so does a number too large for int, since toInt then fails.
std::optional<int> TableIndexFromButtonName(const QString& name) {
    if (name.size() <= kButtonPrefixLength) {
        return std::nullopt;
    }
    const QString number = name.mid(kButtonPrefixLength);
    for (const QChar c : number) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) {
            return std::nullopt;
        }
    }
    bool ok = false;
    const int index = number.toInt(&ok);
    if (!ok) {
        return std::nullopt;
    }
    return index;
}

int BoardTableCount(const Settings& settings) {
    // The configured count is clamped to between 1 and kMaxBoardTables.
    return qBound(1, static_cast<int>(settings.TableCount), kMaxBoardTables);
}

bool IsBoardTable(const Terminal& terminal, int tableIndex) {
    return tableIndex >= 0 && tableIndex < BoardTableCount(terminal.settings) &&
           TableAt(terminal, tableIndex) != nullptr;
}

QString TableCaption(const Settings& settings, const AListStolK& table, int tableIndex) {
    // The table's own name is used only with the extra table properties on and a name set;
    // otherwise the caption is the 1-based number.
    if (settings.Panel_IspDopStol && !table.NameStol.isEmpty()) {
        return table.NameStol;
    }
    return QString::number(tableIndex + 1);
}

int CheckLineCount(const AListStol& check) {
    return static_cast<int>(check.PLStol.size());
}

int TableLineCount(const AListStolK& table) {
    int count = 0;
    // Null checks are skipped, so the count is the sum of the lines on existing checks.
    for (const auto& check : table.PLStol) {
        if (check != nullptr) {
            count += CheckLineCount(*check);
        }
    }
    return count;
}

TableButtonLook ShowTableState(const Terminal& terminal, int tableIndex) {
    TableButtonLook look;
    const AListStolK* table = TableAt(terminal, tableIndex);
    if (table == nullptr) {
        // A missing table gets the default look.
        return look;
    }
    const Settings& s = terminal.settings;
    look.caption = TableCaption(s, *table, tableIndex);
    look.lineCount = TableLineCount(*table);
    // Only the current table reflects its current check; every other table shows the state of its
    // check 0.
    const int checkIndex =
        tableIndex == terminal.hall.CurrentTableIndex ? terminal.hall.CurrentCheckIndex : 0;
    const AListStol* check = CheckAt(*table, checkIndex);
    const bool staffColours = s.CheckBox_IspCvOf && s.Panel_IspDanBO;

    // Staff colours take precedence over the printed and sent colours, and then a printed check is
    // shown underlined. The order of the other branches is printed first, then all sent, then
    // unpaid.
    if (look.lineCount > 0 && check != nullptr) {
        if (staffColours) {
            // The waiter's own colour; a check whose waiter is not on the staff list shows as unpaid.
            const AListOB* waiter = StaffMemberNamed(terminal, check->Naim_OB);
            look.captionColour = ToQColor(waiter != nullptr ? waiter->Color : s.ColorButton_Neopl);
            look.underline = check->BPChek;
            look.colourWhenDisabled = true;
        } else if (check->BPChek) {
            look.captionColour = ToQColor(s.ColorButton_PslPet);
        } else if (AllSentToKitchen(*check)) {
            look.captionColour = ToQColor(s.ColorButton_PslPetServis);
        } else {
            look.captionColour = ToQColor(s.ColorButton_Neopl);
        }
    }
    // The delivery and reservation colours apply even to a table without lines, and a reservation
    // overrides delivery.
    if (check != nullptr && check->ID_Dost > 0) {
        look.captionColour = ToQColor(s.ColorButton_Dostavka);
    }
    if (table->ID_Bron > 0) {
        look.captionColour = ToQColor(s.ColorButton_CvBron);
    }

    // The table's own colour and the smaller caption belong to the extra table properties and to
    // the staff colours.
    const bool ownLook = s.Panel_IspDopStol || staffColours;
    // A table colour of 0 means no background of its own.
    if (ownLook && s.Check_IspFonStol && table->Color != 0) {
        look.background = ToQColor(table->Color);
    }
    if (ownLook && s.Check_UmenRazmSriftB) {
        look.fontReductionPercent = s.SpinEdit_UmenRazmSrift;
    }
    return look;
}

QString TableHintText(const AListStolK& table) {
    QString text = table.Prim;
    if (!table.PrimV.isEmpty()) {
        if (!text.isEmpty()) {
            text += QStringLiteral("\n\n");
        }
        text += table.PrimV;
    }
    return text;
}

std::vector<CheckTab> CheckTabs(const Terminal& terminal, const CheckTabStrip& strip) {
    std::vector<CheckTab> tabs;
    const AListStolK* table = TableAt(terminal, strip.tableIndex);
    if (table == nullptr) {
        return tabs;
    }
    const Settings& s = terminal.settings;
    const QString caption = TableCaption(s, *table, strip.tableIndex);
    for (const int j : strip.checks) {
        const AListStol* check = CheckAt(*table, j);
        CheckTab tab;
        tab.checkIndex = j;
        tab.caption = QStringLiteral(" %1.%2 ").arg(caption).arg(j + 1);
        tab.printed = check != nullptr && check->BPChek;
        tab.textColour = ToQColor(tab.printed ? s.ColorButton_PslPet : s.ColorButton_Neopl);
        tabs.push_back(tab);
    }
    return tabs;
}

CheckTabStrip TabsForTable(const Terminal& terminal, int tableIndex) {
    const AListStolK* table = TableAt(terminal, tableIndex);
    if (table == nullptr) {
        return CheckTabStrip{};
    }
    return OpeningTabs(*table, tableIndex, RememberedCheck(*table));
}

bool SelectTable(Terminal& terminal, int tableIndex) {
    CheckTabStrip& strip = terminal.hall.CheckTabs;
    if (!IsBoardTable(terminal, tableIndex)) {
        return false;
    }
    AListStolK& table = *terminal.hall.TableList[tableIndex];
    // The strip is rebuilt from the table's checks. A single tab is shown as is; otherwise the
    // remembered check is, and that choice becomes the remembered check.
    strip = OpeningTabs(table, tableIndex, RememberedCheck(table));
    const int shown = strip.checks.size() == 1 ? strip.checks.front() : RememberedCheck(table);
    table.PozZak = static_cast<Byte>(shown);

    const int previous = terminal.hall.CurrentTableIndex;
    terminal.hall.CurrentTableIndex = tableIndex;
    terminal.hall.CurrentCheckIndex = shown;
    // The previously current table is redrawn too, so its button loses the current check's state.
    if (previous != tableIndex && IsBoardTable(terminal, previous)) {
        emit terminal.notifications.tableChanged(previous);
    }
    emit terminal.notifications.tableChanged(tableIndex);
    emit terminal.notifications.orderViewChanged();

    // On a touch screen without a mouse pointer there is no hovering: the hint pops up instead.
    const QString hint = TableHintText(table);
    // The hint pops up only on a touch screen without a cursor, and only when there is hint text.
    if (terminal.settings.CheckBox_IspSensor && !terminal.settings.CheckBox_Kursor && !hint.isEmpty()) {
        emit terminal.notifications.alert(QStringLiteral("<b>") +
                                          HtmlText(TableCaption(terminal.settings, table, tableIndex)) +
                                          QStringLiteral("</b><br><br>") + HtmlText(hint));
    }
    return true;
}

bool ButtonClicked(Terminal& terminal, const QString& buttonName) {
    const std::optional<int> index = TableIndexFromButtonName(buttonName);
    // An unreadable name or a table not on the board gives false and no beep.
    if (!index || !SelectTable(terminal, *index)) {
        return false;
    }
    if (terminal.settings.IspolZvuk) {
        terminal.prompts().Beep(MessageKind::Information);
    }
    return true;
}

bool SelectCheck(Terminal& terminal, int checkIndex) {
    CheckTabStrip& strip = terminal.hall.CheckTabs;
    const int tableIndex = terminal.hall.CurrentTableIndex;
    if (checkIndex < 0 || checkIndex >= kChecksPerTable || !IsBoardTable(terminal, tableIndex)) {
        return false;
    }
    AListStolK& table = *terminal.hall.TableList[tableIndex];
    if (CheckAt(table, checkIndex) == nullptr) {
        return false;
    }
    // A strip belonging to another table is rebuilt first, so the new tab joins this table's tabs.
    if (strip.tableIndex != tableIndex) {
        strip = OpeningTabs(table, tableIndex, RememberedCheck(table));
    }
    strip.Add(checkIndex);
    table.PozZak = static_cast<Byte>(checkIndex);
    terminal.hall.CurrentCheckIndex = checkIndex;
    emit terminal.notifications.tableChanged(tableIndex);
    emit terminal.notifications.orderViewChanged();
    return true;
}

AddCheckResult AddCheck(Terminal& terminal) {
    CheckTabStrip& strip = terminal.hall.CheckTabs;
    if (terminal.hall.OrderEditLocked) {
        return AddCheckResult::Locked;
    }
    const int tableIndex = terminal.hall.CurrentTableIndex;
    if (!IsBoardTable(terminal, tableIndex)) {
        return AddCheckResult::NoTable;
    }
    if (OrderRuleDenied(terminal)) {
        return AddCheckResult::PasswordDenied;
    }
    AListStolK& table = *terminal.hall.TableList[tableIndex];
    int added = -1;
    // Reuses the first existing check that has no lines.
    for (int j = 0; j < static_cast<int>(table.PLStol.size()); ++j) {
        const AListStol* check = CheckAt(table, j);
        if (check != nullptr && CheckLineCount(*check) == 0) {
            added = j;
            break;
        }
    }
    if (added < 0) {
        ShowWarning(terminal, terminal.Message(kMsgChecksLimited) + QLatin1Char('.'));
        return AddCheckResult::AllChecksUsed;
    }
    // The first check of an empty table is already there to be filled.
    if (added == 0 && TableLineCount(table) == 0) {
        return AddCheckResult::SameCheck;
    }
    if (strip.tableIndex != tableIndex) {
        strip = CheckTabStrip{tableIndex, {}};
    }
    // A fresh strip gets check 0 first, so the table's first check keeps its tab beside the added
    // one.
    if (strip.checks.empty()) {
        strip.Add(0);
    }
    strip.Add(added);
    LogAction(terminal, kLogCheckAdded, 0, 0, QStringLiteral("%1.%2").arg(tableIndex + 1).arg(added + 1));
    // The added check becomes current only while the strip is visible; otherwise the tab is only
    // added and logged.
    if (strip.Visible()) {
        table.PozZak = static_cast<Byte>(added);
        terminal.hall.CurrentCheckIndex = added;
        emit terminal.notifications.tableChanged(tableIndex);
        emit terminal.notifications.orderViewChanged();
    }
    return AddCheckResult::Added;
}

QStringList GuestItems(const Settings& settings) {
    QStringList items;
    // Entries "  1" through "  N" for N = SpinEdit_Klient; a count of 0 or less gives none.
    for (int n = 1; n <= settings.SpinEdit_Klient; ++n) {
        items << QStringLiteral("  ") + QString::number(n);
    }
    return items;
}

int GuestItemOf(const Settings& settings, const AListStol& check) {
    // Klient 3 gives item 2, while Klient 0, or a count above the configured maximum, gives -1.
    const int item = static_cast<int>(check.Klient) - 1;
    return item >= 0 && item < settings.SpinEdit_Klient ? item : -1;
}

bool ChooseGuests(Terminal& terminal, int item) {
    const Settings& s = terminal.settings;
    if (!s.CheckBox_Klient || item < 0 || item >= s.SpinEdit_Klient || terminal.hall.OrderEditLocked) {
        return false;
    }
    const OrderRef ref = GetOrder(terminal, terminal.hall.CurrentTableIndex, terminal.hall.CurrentCheckIndex);
    // Delivery checks and tables not on the board keep their guest count.
    if (!ref || !IsBoardTable(terminal, terminal.hall.CurrentTableIndex) || ref.order->ID_Dost > 0) {
        return false;
    }
    const int guests = item + 1;
    // Choosing the count the check already has changes nothing: stamping it would let this copy
    // win over lines another terminal added meanwhile.
    if (ref.order->Klient == guests) {
        return true;
    }
    ref.order->Klient = static_cast<Byte>(guests);
    MarkOrderChanged(terminal, terminal.hall.CurrentTableIndex, *ref.order, OrderChange::Details);
    TellViewsOfChangedTables(terminal);
    // With a per-guest service charge on, the order view is also asked to rebuild, since its
    // service row is computed from the check.
    if (s.CheckBox_NadbObsluz && EffectiveServiceMethod(s) == kServicePerGuest) {
        emit terminal.notifications.orderViewChanged();
    }
    return true;
}

}  // namespace qv
