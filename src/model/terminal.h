#pragma once

#include <QString>
#include <memory>
#include <vector>

#include "i18n/fixed_texts.h"
#include "i18n/message_catalogue.h"
#include "model/cash_state.h"
#include "model/catalogue.h"
#include "model/clock.h"
#include "model/customers.h"
#include "model/hall_state.h"
#include "model/kitchen_state.h"
#include "model/notifications.h"
#include "model/records.h"
#include "model/run_state.h"
#include "model/services.h"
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
