#pragma once

#include <QString>
#include <cstddef>
#include <memory>
#include <type_traits>
#include <vector>

#include "i18n/fixed_texts.h"
#include "i18n/message_catalogue.h"
#include "model/cash_state.h"
#include "model/catalogue.h"
#include "model/clock.h"
#include "model/customers.h"
#include "model/hall_state.h"
#include "model/kitchen_state.h"
#include "model/log_only_prompts.h"
#include "model/notifications.h"
#include "model/records.h"
#include "model/refresh_scheduler.h"
#include "model/run_state.h"
#include "model/services.h"
#include "model/settings.h"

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

// The whole working state of one terminal, in named parts: the catalogue, the hall, the kitchen,
// the cash desk, the customers and the run state, beside the settings, the texts and the
// notifications. Subsystems receive the terminal they act on; nothing of it is global, and tests
// build as many as they need.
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
    Catalogue catalogue;
    HallState hall;
    KitchenState kitchen;
    CashState cash;
    Customers customers;
    RunState run;
    ProgramPaths Paths;

    // The running message catalogue and the tables taken from it (month and weekday names,
    // role names, counter templates).
    MessageCatalogue texts;
    FixedTexts fixedTexts;
    QString Message(int line) const { return texts.Message(line); }

    // A saved value changed: the local data file is to be rewritten.
    void MarkDataChanged() { run.DataChanged = true; }

    TerminalNotifications notifications;
    TerminalServices services;
    // When the refresh cycle of the shared database runs.
    RefreshScheduler refresh{*this};

    const Clock& clock() const { return *clock_; }
    // Replaces the clock; null restores the local clock.
    void SetClock(std::unique_ptr<Clock> clock);

    // The person at the terminal: the message boxes and small questions, and the dialogs of each
    // subject.
    UserPrompts& prompts() const { return *prompts_; }
    HallPrompts& hallPrompts() const { return *hallPrompts_; }
    PaymentPrompts& paymentPrompts() const { return *paymentPrompts_; }
    CashDeskPrompts& cashDeskPrompts() const { return *cashDeskPrompts_; }
    ReportOutputPrompts& reportOutput() const { return *reportOutput_; }

    // Routes the person's dialogs of every interface `prompts` implements to it; it must outlive
    // its use here. A null pointer of its type puts the log-only default back for those interfaces.
    template <class Prompts>
    void SetPrompts(Prompts* prompts) {
        Route<UserPrompts>(prompts_, prompts);
        Route<HallPrompts>(hallPrompts_, prompts);
        Route<PaymentPrompts>(paymentPrompts_, prompts);
        Route<CashDeskPrompts>(cashDeskPrompts_, prompts);
        Route<ReportOutputPrompts>(reportOutput_, prompts);
    }
    // Puts the log-only default back for every interface.
    void SetPrompts(std::nullptr_t) { SetPrompts(static_cast<LogOnlyPrompts*>(nullptr)); }

  private:
    template <class Interface, class Prompts>
    void Route(Interface*& slot, Prompts* prompts) {
        if constexpr (std::is_base_of_v<Interface, Prompts>) {
            slot = prompts != nullptr ? static_cast<Interface*>(prompts)
                                      : static_cast<Interface*>(&defaultPrompts_);
        }
    }

    std::unique_ptr<Clock> clock_;
    LogOnlyPrompts defaultPrompts_;
    UserPrompts* prompts_ = &defaultPrompts_;
    HallPrompts* hallPrompts_ = &defaultPrompts_;
    PaymentPrompts* paymentPrompts_ = &defaultPrompts_;
    CashDeskPrompts* cashDeskPrompts_ = &defaultPrompts_;
    ReportOutputPrompts* reportOutput_ = &defaultPrompts_;
};

// After the data are loaded: restores the fixed shape of the lists (301 tables of ten checks,
// exactly 12 hot-key slots, the extra slots a file may hold dropped) and shows on every table
// that has lines its first check with lines.
void FinishListsAfterLoad(Terminal& terminal);

}  // namespace qv
