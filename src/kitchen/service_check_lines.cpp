/*
 * Decides which order lines a service check carries and turns them into print lines and a report
 * data set. ChooseServiceCheckLines filters the lines by LineBelongsToCheck and LineWanted and
 * takes either the unsent part or, with the full-list switch, the whole quantity. It returns print
 * lines and their source lines in matching order, so the caller can mark them sent.
 * RoleCheckWanted and StationLinesToSend tell the dispatcher beforehand whether a check is due.
 * ServiceCheckDataSet reads the print lines by index through a lambda that keeps references to the
 * terminal and the list.
 */
#include "kitchen/service_check_lines.h"

#include "i18n/message_lines.h"
#include "model/money.h"
#include "model/terminal.h"
#include "report/report_names.h"

namespace qv {

namespace {

// Smallest quantity worth printing; smaller unsent parts count as nothing left.
constexpr Real kLeastQuantity = 0.001;

// The portion as a plain number with the system's decimal separator.
QString PortionText(Real portion) {
    // Up to 15 significant digits without trailing zeros: 0.5 gives "0.5", 2 gives "2", and a
    // comma separator then turns the first into "0,5".
    QString text = QString::number(portion, 'g', 15);
    text.replace(u'.', SystemDecimalSeparator());
    return text;
}

// The line is wanted on the check: something of it is unsent, or the full list is printed, or it is
// kept unsent for the duplicate printer.
bool LineWanted(const Settings& settings, const AListStolB& line, bool keepUnsent) {
    // keepUnsent also admits fully sent lines. Their quantity then rounds to nothing, and they end
    // in nothingLeft.
    return line.Kol > line.BilPet || settings.CheckBox_PecPSZ || keepUnsent;
}

// The "modif" field: the notes and the modifier, each on a line of its own under the dish.
QString ModifierFieldText(const Terminal& terminal, const AListZakPr& line) {
    // Each part starts with a newline so it prints under the dish; with neither part the text is
    // empty.
    QString text;
    const QString notes = LineNoteText(terminal, line.Prim);
    if (!notes.isEmpty()) {
        text += u'\n' + notes;
    }
    if (!line.Modif.isEmpty()) {
        text += u'\n' + line.Modif;
    }
    return text;
}

}  // namespace

bool LineBelongsToCheck(const Settings& settings, const AListStolB& line, Byte role, Integer station) {
    if (!settings.Panel_SpisKuh) {
        return line.Otvets == role;
    }
    // With stations in use, a line with OtvKuh 5 goes only on station 5's check, and a line with
    // OtvKuh 0 goes on its role's check.
    return (line.Otvets == role && line.OtvKuh == 0) || (line.OtvKuh == station && line.OtvKuh > 0);
}

AListZakPr PrintLineOf(const Settings& settings, const AListStolB& line, Real quantity) {
    AListZakPr print;
    print.FIO = line.Naim_nBl;
    print.Kol = quantity;
    print.Porc = PortionText(line.Porc);
    print.EdIzm = line.EdIzm;
    print.Dat = MoneyText(settings, line.Cena);
    print.Sum = MoneyText(settings, line.Cena * line.Kol);
    print.Prim = line.Prim;
    print.Modif = line.Modif;
    print.IDModif = line.IDModif;
    return print;
}

ChosenLines ChooseServiceCheckLines(const Settings& settings, AListStol& order,
                                    const ServiceCheckTarget& target) {
    ChosenLines chosen;
    for (const auto& line : order.PLStol) {
        if (!LineBelongsToCheck(settings, *line, target.role, target.station) ||
            !LineWanted(settings, *line, target.keepUnsent)) {
            continue;
        }
        // Kol 3 with BilPet 1 gives 2, or 3 with the full-list switch. The difference is rounded
        // before the threshold test.
        const Real quantity = settings.CheckBox_PecPSZ ? line->Kol : RoundQuantity(line->Kol - line->BilPet);
        if (quantity < kLeastQuantity) {
            // For example, Kol 2 with BilPet 2 under keepUnsent gives 0 and lands here.
            // PrintServiceCheck marks these sent unless the lines are kept unsent.
            chosen.nothingLeft.push_back(line.get());
            continue;
        }
        chosen.printLines.push_back(PrintLineOf(settings, *line, quantity));
        // Pushed in step with printLines, so index i of both refers to the same order line.
        chosen.carried.push_back(line.get());
    }
    return chosen;
}

// Looks only at Otvets: lines that name a station still count for their role here.
bool RoleCheckWanted(const Settings& settings, const AListStol& order, const ServiceCheckTarget& target) {
    bool ofRole = false;
    bool unsent = false;
    for (const auto& line : order.PLStol) {
        if (line->Otvets == target.role) {
            ofRole = true;
            unsent = unsent || line->Kol > line->BilPet;
        }
    }
    if (!ofRole) {
        return false;
    }
    return target.prepared || settings.CheckBox_PecPSZ || target.keepUnsent || unsent;
}

// Counts by OtvKuh alone, whatever the line's role.
int StationLinesToSend(const Settings& settings, const AListStol& order, Integer station) {
    int count = 0;
    for (const auto& line : order.PLStol) {
        if (line->OtvKuh == station && (settings.CheckBox_PecPSZ || line->Kol > line->BilPet)) {
            ++count;
        }
    }
    return count;
}

QString LineNoteText(const Terminal& terminal, Byte prim) {
    QString text;
    if ((prim & kNoteServed) != 0) {
        text = terminal.Message(kMsgServed) + QStringLiteral("  ");
    }
    // Only the cook-later and take-away bits decide the rest; with both set the two texts are
    // joined by " / ".
    switch (prim & (kNoteCookLater | kNoteTakeAway)) {
        case kNoteCookLater:
            text += terminal.Message(kMsgCookLater);
            break;
        case kNoteTakeAway:
            text += terminal.Message(kMsgTakeAway);
            break;
        case kNoteCookLater | kNoteTakeAway:
            text += terminal.Message(kMsgCookLater) + QStringLiteral(" / ") + terminal.Message(kMsgTakeAway);
            break;
        default:
            break;
    }
    return text;
}

ReportDataSet ServiceCheckDataSet(const Terminal& terminal, const OwnedList<AListZakPr>& lines) {
    ReportDataSet set;
    set.name = QString::fromLatin1(kCheckLinesDataSet);
    set.recordCount = static_cast<int>(lines.size());
    // The lambda holds references, so the terminal and the list must outlive the data set;
    // `record` indexes the list directly.
    set.field = [&terminal, &lines](int record, const QString& field) -> QString {
        const AListZakPr& line = *lines[static_cast<std::size_t>(record)];
        if (field == u"nam_bludo") {
            return line.FIO;
        }
        if (field == u"porc_bludo") {
            return line.Porc;
        }
        if (field == u"edizm_bludo") {
            return line.EdIzm;
        }
        if (field == u"kol_bludo") {
            // Only the quantity is formatted here; price and sum were formatted as money when the
            // print line was built.
            return QuantityText(line.Kol);
        }
        if (field == u"summa") {
            return line.Sum;
        }
        if (field == u"cena") {
            return line.Dat;
        }
        if (field == u"modif") {
            return ModifierFieldText(terminal, line);
        }
        // Any other field name reads as an empty string.
        return {};
    };
    return set;
}

}  // namespace qv
