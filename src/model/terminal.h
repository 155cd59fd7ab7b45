#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "i18n/fixed_texts.h"
#include "i18n/message_catalogue.h"
#include "model/clock.h"
#include "model/notifications.h"
#include "model/records.h"
#include "model/settings.h"
#include "model/user_prompts.h"

namespace qv {

// The folders a terminal keeps its files in.
struct ProgramPaths {
    QString ProgramFolder;       // no trailing separator
    QString ProgramFolderSlash;  // with one trailing separator
    QString PhotoFolder;         // photos and copied report templates
    QString PhotoLogFolder;

    // The paths of a terminal living in `folder` (made absolute and cleaned).
    static ProgramPaths FromFolder(const QString& folder);
};

// The whole working state of one terminal: settings, every record list, the current selection,
// the work mode and the access state. Subsystems receive the terminal they act on; nothing of it
// is global, and tests build as many as they need.
//
// A new terminal holds its lists as start-up builds them before any file or database is read:
// 301 tables of ten fresh checks, 12 empty hot-key slots and the kitchen colour pool.
class Terminal {
  public:
    Terminal();
    ~Terminal();
    Terminal(const Terminal&) = delete;
    Terminal& operator=(const Terminal&) = delete;

    Settings settings;

    OwnedList<AListStolK> TableList;  // kTableCount tables, each with kChecksPerTable checks
    OwnedList<AListTip> DishTypeList;
    OwnedList<AListKuhn> KitchenOrderList;
    OwnedList<AListStolB> HotKeyDishes;   // kHotKeyDishCount slots, ID 0 = empty
    OwnedList<AListKas> CashList;         // the current cash day
    OwnedList<AListKas> CashHistoryList;  // the order history
    OwnedList<AListOB> StaffList;
    OwnedList<AListKuh> StationList;
    OwnedList<AListZav> EstablishmentList;
    OwnedList<AListEdIzm> UnitList;
    OwnedList<AListModif> ModifierList;
    OwnedList<AListPrimUdalBl> RemovalReasonList;
    OwnedList<AListUdalBl> RemovedDishList;
    OwnedList<DiscountStep> DiscountStepList;
    OwnedList<AListKlSkid> CardClientList;
    OwnedList<AListDost> DeliveryList;  // deliveries of open orders
    OwnedList<AListDostKl> DeliveryClientList;
    OwnedList<AListBron> BookingList;
    OwnedList<AListMYzik> MenuLanguageList;
    OwnedList<AListMYBl> DishTranslationList;
    OwnedList<AListZDen> CashDayList;
    OwnedList<AListTabelVrem> TimeSheetList;
    OwnedList<AListVozvBl> ReturnList;
    OwnedList<AListZakPr> SalesLineList;
    OwnedList<AListOtch> ReportRows;
    std::vector<PanelColour> PanelColourPool;  // kPanelColourCount entries

    AListBl CurrentDish;  // the dish being edited
    AListOB CurrentUser;  // the signed-in staff member

    int CurrentTableIndex = 0;  // 0..300
    int CurrentCheckIndex = 0;  // 0..9
    int CurrentMode = -1;       // work mode, -1 before the first one is entered

    QString LastEnteredCode;  // digits of the last password or card code entered
    bool HallSignedOut = false;
    bool OrderEditLocked = false;

    Integer NextLocalDishId = 0;  // next id for a dish created without the database

    ProgramPaths Paths;
    TDateTime ReportPeriodFrom = 0;
    TDateTime ReportPeriodTo = 0;
    bool StartupFlag = true;  // until the window has been shown the first time
    bool ClosingFlag = false;
    std::uint16_t NativeKeyboardLayout = 0;

    // Roles whose dishes the kitchen screen shows: kitchen, barman, waiter, cashier.
    std::array<bool, 4> KitchenScreenRoleFlags{true, false, false, false};

    // Devices whose driver could not be created at start: they stay off until the program ends,
    // while their settings keep what the person chose.
    struct SwitchedOffDevices {
        bool fiscalRegistrar = false;
        bool paymentSystemDriver = false;
        bool customerDisplay = false;
    } DevicesOff;

    // The running message catalogue and the tables taken from it (month and weekday names,
    // role names, counter templates).
    MessageCatalogue texts;
    FixedTexts fixedTexts;
    QString Message(int line) const { return texts.Message(line); }

    // A saved value changed: the local data file is to be rewritten.
    bool DataChanged = false;
    void MarkDataChanged() { DataChanged = true; }

    // The open orders or the cash drawer changed in a way that asks for the table-state file to be
    // rewritten (payment, closing the cash day, an explicit save, closing the program).
    bool TableStateDirty = false;

    TerminalNotifications notifications;

    const Clock& clock() const { return *clock_; }
    // Replaces the clock; null restores the local clock.
    void SetClock(std::unique_ptr<Clock> clock);

    UserPrompts& prompts() const { return *prompts_; }
    // Routes the person's dialogs to `prompts`, which must outlive its use here; null restores
    // the log-only default.
    void SetPrompts(UserPrompts* prompts);

  private:
    std::unique_ptr<Clock> clock_;
    LogOnlyPrompts defaultPrompts_;
    UserPrompts* prompts_ = &defaultPrompts_;
};

// After the data are loaded: restores the fixed shape of the lists (301 tables of ten checks,
// exactly 12 hot-key slots, the extra slots a file may hold dropped) and shows on every table
// that has lines its first check with lines.
void FinishListsAfterLoad(Terminal& terminal);

}  // namespace qv
