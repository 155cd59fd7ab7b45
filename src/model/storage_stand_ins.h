#pragma once

// The storage ports of a terminal whose storage nobody connected: each says in the log, the first
// time it is asked, that nothing is kept, and refuses what must not pass for done.

#include "model/first_use_note.h"
#include "ports/catalogue_store.h"
#include "ports/order_book.h"
#include "ports/sales_ledger.h"
#include "ports/settings_file.h"

namespace qv {

class SettingsFileStandIn final : public SettingsFile {
  public:
    void LoadSettings(Terminal&) override { note_.Note("loading the settings"); }
    // The bool argument is ignored; the result is false whatever it is.
    bool SaveSettings(Terminal&, bool) override {
        note_.Note("saving the settings");
        return false;
    }

  private:
    FirstUseNote note_{"settings file"};
};

class CatalogueStoreStandIn final : public CatalogueStore {
  public:
    void LoadCatalogue(Terminal&) override { note_.Note("loading the catalogue"); }
    void PublishCatalogue(Terminal&) override { note_.Note("publishing the catalogue"); }

  private:
    FirstUseNote note_{"catalogue store"};
};

class OrderBookStandIn final : public OrderBook {
  public:
    void LoadOpenChecks(Terminal&) override { note_.Note("loading the open checks"); }
    void WriteChangedChecks(Terminal&) override { note_.Note("writing the changed checks"); }
    void WriteAllChecks(Terminal&) override { note_.Note("writing every check"); }
    // Returns false for any table and check numbers, both of which are ignored.
    bool WriteBeforeBill(Terminal&, int, int) override {
        note_.Note("writing a check before its bill");
        return false;
    }
    void CheckBilled(Terminal&, int, int) override { note_.Note("keeping a billed check"); }
    void ClosePaidCheck(Terminal&, int, int, const AListKas&) override { note_.Note("closing a paid check"); }
    void CloseDeletedCheck(Terminal&, int, int) override { note_.Note("closing a deleted check"); }
    // Flush has nothing to write and records no note.
    void Flush() override {}

  private:
    FirstUseNote note_{"order book"};
};

// Every booking is dropped after its note; the records passed in are neither kept nor referenced.
class SalesLedgerStandIn final : public SalesLedger {
  public:
    void BookPayment(Terminal&, const AListKas&) override { note_.Note("booking a payment"); }
    void BookCashMovement(Terminal&, const AListKas&) override { note_.Note("booking a cash movement"); }
    void DrawerEmptied(Terminal&) override { note_.Note("keeping the emptied drawer"); }
    void BookClosedDay(Terminal&, const AListZDen&) override { note_.Note("booking a closed day"); }
    void BookRemovedDish(Terminal&, const AListUdalBl&) override { note_.Note("booking a removed dish"); }
    void HistoryCleared(Terminal&) override { note_.Note("clearing the history"); }
    // All four queries ignore the terminal and the period and share Read, so they log the same
    // text whichever record type is asked for.
    std::vector<const AListKas*> DrawerHistory(const Terminal&, const ReportPeriod&) override {
        return Read<AListKas>();
    }
    std::vector<const AListUdalBl*> RemovedDishes(const Terminal&, const ReportPeriod&) override {
        return Read<AListUdalBl>();
    }
    std::vector<const AListZDen*> ClosedDays(const Terminal&, const ReportPeriod&) override {
        return Read<AListZDen>();
    }
    std::vector<const AListVozvBl*> Returns(const Terminal&, const ReportPeriod&) override {
        return Read<AListVozvBl>();
    }
    void LoadHistory(Terminal&) override { note_.Note("loading the history"); }
    void Flush() override {}

  private:
    // Nothing is kept, so nothing is read back.
    template <class Record>
    std::vector<const Record*> Read() {
        note_.Note("reading the ledger");
        return {};
    }
    FirstUseNote note_{"sales ledger"};
};

}  // namespace qv
