#pragma once

// The cash desk of a terminal: the current cash day, the order history, closed days, returns,
// removed dishes, the staff time sheet, and the rows and period of the reports.

#include "model/records.h"
#include "model/types.h"
#include "ports/sales_ledger.h"

namespace qv {

struct CashState {
    OwnedList<AListKas> CashList;         // the current cash day
    OwnedList<AListKas> CashHistoryList;  // the order history
    OwnedList<AListZDen> CashDayList;     // closed cash days
    OwnedList<AListVozvBl> ReturnList;
    OwnedList<AListUdalBl> RemovedDishList;
    OwnedList<AListTabelVrem> TimeSheetList;
    OwnedList<AListZakPr> SalesLineList;
    OwnedList<AListOtch> ReportRows;
    TDateTime ReportPeriodFrom = 0;
    TDateTime ReportPeriodTo = 0;
    int PeriodGrouping = 1;         // how "Заказы по" groups (cashdesk/report_period.h)
    bool ShowAllTerminals = false;  // database mode: reports over the orders of every terminal

    // The period the person chose for the reports of the cash page.
    ReportPeriod ChosenPeriod() const { return {ReportPeriodFrom, ReportPeriodTo, ShowAllTerminals}; }
};

}  // namespace qv
