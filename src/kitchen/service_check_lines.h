#pragma once

// Which lines of an order a service check carries, the print lines it is printed from, and the data
// set `frxUserDataSet_Chek` that hands them to the check's template.

#include <QString>
#include <vector>

#include "model/records.h"
#include "model/settings.h"
#include "report/report_data.h"

namespace qv {

class Terminal;

// The role of a kitchen station's own check, beside the four responsibles (0 kitchen, 1 barman,
// 2 waiter, 3 cashier).
inline constexpr Byte kStationCheckRole = 99;

// One service check to print: for whom, on which printer, under which title.
struct ServiceCheckTarget {
    Byte role = 0;
    Integer station = 0;  // `AListKuh.ID`, 0 for none
    QString printer;
    // The lines stay unsent: the role's duplicate printer prints the same lines right after.
    bool keepUnsent = false;
    // The print lines are given (a refusal) instead of chosen from the order.
    bool prepared = false;
    QString title;
    QString stationFile;  // the station's own template, a bare name in the photo folder
};

// With stations in use a line goes on its station's check, and on its role's check only when it names
// no station; without stations it goes on its role's check.
bool LineBelongsToCheck(const Settings& settings, const AListStolB& line, Byte role, Integer station);

// The print line of `quantity` of an order line.
AListZakPr PrintLineOf(const Settings& settings, const AListStolB& line, Real quantity);

// The print lines of one check chosen from the order, and the order lines they come from.
struct ChosenLines {
    std::vector<AListZakPr> printLines;
    std::vector<AListStolB*> carried;      // one per print line
    std::vector<AListStolB*> nothingLeft;  // belonging lines whose unsent part rounds to nothing
};

// The lines of the check: those with something unsent, all of them with the full-list switch
// (`CheckBox_PecPSZ`, full quantities) or while they are kept unsent. A quantity below 0.001 is
// dropped.
ChosenLines ChooseServiceCheckLines(const Settings& settings, AListStol& order,
                                    const ServiceCheckTarget& target);

// Whether the role's check has anything to print: the order has lines of the role and, unless the
// lines are given or the full list is printed, one of them has something unsent (or they are kept
// unsent).
bool RoleCheckWanted(const Settings& settings, const AListStol& order, const ServiceCheckTarget& target);

// The lines of a station to send: those naming it with something unsent, or all of them with the
// full-list switch.
int StationLinesToSend(const Settings& settings, const AListStol& order, Integer station);

// The note text of a line's flags: "Подано" and two blanks for served, then "Попозже", "На вынос" or
// both joined by " / ".
QString LineNoteText(const Terminal& terminal, Byte prim);

// The data set `frxUserDataSet_Chek` over the print lines (fields "nam_bludo", "porc_bludo",
// "edizm_bludo", "kol_bludo", "summa", "cena", "modif"); the lines must outlive it.
ReportDataSet ServiceCheckDataSet(const Terminal& terminal, const OwnedList<AListZakPr>& lines);

}  // namespace qv
