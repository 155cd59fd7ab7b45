#pragma once

// The services a terminal offers its rules: the action log, the storage ports (settings file,
// catalogue store, order book, sales ledger), the kitchen output, the
// shared database, the card reader, the devices at the cash desk and the mail. The program connects the
// real ones once, where it is put together; until then (and in tests that connect nothing) each
// service is a stand-in that says in the log, the first time it is asked, that nothing answers,
// so that no call vanishes without a trace.

#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

#include "model/records.h"
#include "model/types.h"
#include "ports/catalogue_store.h"
#include "ports/order_book.h"
#include "ports/sales_ledger.h"
#include "ports/settings_file.h"

namespace qv {

class CardTerminal;
class CustomerDisplay;
class FiscalRegistrar;
class ReportPrinter;
class Terminal;
struct MailAccount;
struct MailMessage;
struct MailResult;

// The action log of the terminal: code, object kind (0 none, 9 order, ...), object id, text.
// `text2` follows `text` for object kinds that carry two texts.
class ActionLog {
  public:
    virtual ~ActionLog() = default;
    virtual void Write(int code, int objectKind, Integer objectId, const QString& text,
                       const QString& text2) = 0;
};

// Writes one entry to the terminal's action log: the one way every part of the program logs.
void LogAction(Terminal& terminal, int code, int objectKind = 0, Integer objectId = 0,
               const QString& text = {}, const QString& text2 = {});

// One refresh cycle of the shared database; nothing happens in file mode.
void RefreshCycle(Terminal& terminal);

// The changed orders reach the shared database at once when the terminal works with the database
// and adds orders automatically (`CheckBox_AvtoDobav`): one refresh cycle. Otherwise the next
// cycle or the table-state file writes them.
void SyncOrders(Terminal& terminal);

// A quantity of a line that was already sent to the kitchen and is now taken back: the kitchen
// gets a one-line refusal check for it.
struct RefusalItem {
    AListStolB line;  // a copy of the line as it was before the change
    Real quantity = 0;
};

// The kitchen side of orders: service checks for what was not sent yet, refusal checks for what
// is taken back.
class KitchenOutput {
  public:
    virtual ~KitchenOutput() = default;
    // Sends what was not sent yet of one order; it is the current table and check while this runs.
    virtual void SendOrder(Terminal& terminal, int tableIndex, int checkIndex) = 0;
    // One refusal check per item, for the current table and check.
    virtual void PrintRefusal(Terminal& terminal, const std::vector<RefusalItem>& items) = 0;
    // Refusal checks for everything sent of the current order, which is being removed whole; its
    // lines are still in it.
    virtual void PrintOrderRefusal(Terminal& terminal) = 0;
};

// The shared database of database mode.
class SharedDatabase {
  public:
    virtual ~SharedDatabase() = default;
    // One refresh cycle: the terminal's unsaved orders out, what other terminals changed in.
    virtual void RunRefreshCycle(Terminal& terminal) = 0;
};

// The RFID card reader as the rules use it: the code of the card lying on it now.
class CardCodeReader {
  public:
    virtual ~CardCodeReader() = default;
    // The card's code (CardCodeFromReader), or nothing when no card is read.
    virtual std::optional<QString> ReadCardCode() = 0;
};

// Discount cards at the table: a code that named no dish is tried as a card's.
class DiscountCards {
  public:
    virtual ~DiscountCards() = default;
    // Applies the card of `code` to the current check; true when a card was applied.
    virtual bool ApplyCardCode(Terminal& terminal, const QString& code) = 0;
};

// The guest's checks: the client check template follows the menu language.
class ClientChecks {
  public:
    virtual ~ClientChecks() = default;
    // The client check is printed from the template of menu language `languageId` (0: the base).
    virtual void UseTemplateOfLanguage(Terminal& terminal, Integer languageId) = 0;
};

// Mail to one recipient, sent away from the window's thread so the window keeps answering.
class MailSender {
  public:
    virtual ~MailSender() = default;
    // Sends `message` from `account`; `done` is called on the calling thread once it is over.
    virtual void Send(const MailAccount& account, const MailMessage& message,
                      std::function<void(const MailResult&)> done) = 0;
};

// Where a terminal's rules find its services. Every service is always there: what the program
// has not connected is a stand-in that logs its first use.
class TerminalServices {
  public:
    TerminalServices();
    ~TerminalServices();
    TerminalServices(const TerminalServices&) = delete;
    TerminalServices& operator=(const TerminalServices&) = delete;

    ActionLog& actionLog() const { return *actionLog_; }
    SettingsFile& settingsFile() const { return *settingsFile_; }
    CatalogueStore& catalogueStore() const { return *catalogueStore_; }
    OrderBook& orderBook() const { return *orderBook_; }
    SalesLedger& ledger() const { return *ledger_; }
    KitchenOutput& kitchen() const { return *kitchen_; }
    SharedDatabase& database() const { return *database_; }
    CardCodeReader& cardReader() const { return *cardReader_; }
    CustomerDisplay& customerDisplay() const { return *customerDisplay_; }
    FiscalRegistrar& fiscalRegistrar() const { return *fiscalRegistrar_; }
    CardTerminal& cardTerminal() const { return *cardTerminal_; }
    DiscountCards& discountCards() const { return *discountCards_; }
    ClientChecks& clientChecks() const { return *clientChecks_; }
    ReportPrinter& printer() const { return *printer_; }
    MailSender& mail() const { return *mail_; }

    // Connects a service, which must outlive its use here; null puts the stand-in back.
    void Connect(ActionLog* service);
    void Connect(SettingsFile* service);
    void Connect(CatalogueStore* service);
    void Connect(OrderBook* service);
    void Connect(SalesLedger* service);
    void Connect(KitchenOutput* service);
    void Connect(SharedDatabase* service);
    void Connect(CardCodeReader* service);
    void Connect(CustomerDisplay* service);
    void Connect(FiscalRegistrar* service);
    void Connect(CardTerminal* service);
    void Connect(DiscountCards* service);
    void Connect(ClientChecks* service);
    void Connect(ReportPrinter* service);
    void Connect(MailSender* service);

    // Connects every storage port `storage` implements (settings file, catalogue store, order
    // book, sales ledger); a null pointer of its type puts their stand-ins back.
    template <class Storage>
    void ConnectStorage(Storage* storage) {
        ConnectPort<SettingsFile>(storage);
        ConnectPort<CatalogueStore>(storage);
        ConnectPort<OrderBook>(storage);
        ConnectPort<SalesLedger>(storage);
    }

    // Whether a real card reader is connected (not the stand-in).
    bool HasCardReader() const;

  private:
    template <class Port, class Storage>
    void ConnectPort(Storage* storage) {
        if constexpr (std::is_base_of_v<Port, Storage>) {
            Connect(static_cast<Port*>(storage));
        }
    }

    struct StandIns;
    std::unique_ptr<StandIns> standIns_;
    ActionLog* actionLog_;
    SettingsFile* settingsFile_;
    CatalogueStore* catalogueStore_;
    OrderBook* orderBook_;
    SalesLedger* ledger_;
    KitchenOutput* kitchen_;
    SharedDatabase* database_;
    CardCodeReader* cardReader_;
    CustomerDisplay* customerDisplay_;
    FiscalRegistrar* fiscalRegistrar_;
    CardTerminal* cardTerminal_;
    DiscountCards* discountCards_;
    ClientChecks* clientChecks_;
    ReportPrinter* printer_;
    MailSender* mail_;
};

}  // namespace qv
