#include "model/services.h"
#include "model/data_mode_policy.h"

#include "model/first_use_note.h"
#include "model/storage_stand_ins.h"
#include "model/terminal.h"
#include "ports/card_terminal.h"
#include "ports/customer_display.h"
#include "ports/fiscal_registrar.h"
#include "ports/mail.h"
#include "ports/report_printer.h"

namespace qv {

namespace {

DeviceResult NotConnected() {
    return MakeDeviceResult(device_code::kNotEnabled, QStringLiteral("not connected"));
}

class ActionLogStandIn final : public ActionLog {
  public:
    // The entry itself is dropped; only the note of the attempt remains.
    void Write(int, int, Integer, const QString&, const QString&) override {
        note_.Note("writing an action-log entry");
    }

  private:
    FirstUseNote note_{"action log"};
};

class KitchenOutputStandIn final : public KitchenOutput {
  public:
    // Nothing reaches any kitchen, so no service check is printed and nothing is marked as sent
    // here.
    void SendOrder(Terminal&, int, int) override { note_.Note("sending an order to the kitchen"); }
    void PrintRefusal(Terminal&, const std::vector<RefusalItem>&) override {
        note_.Note("printing a refusal check");
    }
    void PrintOrderRefusal(Terminal&) override { note_.Note("printing the refusal of an order"); }

  private:
    FirstUseNote note_{"kitchen output"};
};

class SharedDatabaseStandIn final : public SharedDatabase {
  public:
    // No orders go out and no changes come in, so the terminal keeps working on its local state.
    void RunRefreshCycle(Terminal&) override { note_.Note("a refresh cycle"); }

  private:
    FirstUseNote note_{"shared database"};
};

class CardCodeReaderStandIn final : public CardCodeReader {
  public:
    // No card is ever read, so callers take the same path as when no card lies on the reader.
    std::optional<QString> ReadCardCode() override {
        note_.Note("reading a card");
        return std::nullopt;
    }

  private:
    FirstUseNote note_{"card reader"};
};

class CustomerDisplayStandIn final : public CustomerDisplay {
  public:
    DeviceResult ShowLines(const QString&, const QString&) override {
        // Nothing to show on is no failure the person must answer: the display is only a courtesy.
        note_.Note("showing lines to the customer");
        return DeviceResult{};
    }

  private:
    FirstUseNote note_{"customer display"};
};

class FiscalRegistrarStandIn final : public FiscalRegistrar {
  public:
    DeviceResult OpenReceipt(ReceiptKind, const QString&) override { return Refuse("opening a receipt"); }
    DeviceResult PrintText(const QString&) override { return Refuse("printing a text"); }
    DeviceResult Sell(const FiscalLine&) override { return Refuse("selling a line"); }
    DeviceResult Charge(const QString&, double) override { return Refuse("a charge"); }
    DeviceResult Pay(FiscalPayment, double) override { return Refuse("a payment"); }
    DeviceResult CloseReceipt(double) override { return Refuse("closing a receipt"); }
    DeviceResult CancelReceipt() override { return Refuse("cancelling a receipt"); }
    DeviceResult CashIn(double) override { return Refuse("a cash-in"); }
    DeviceResult CashOut(double) override { return Refuse("a cash-out"); }
    DeviceResult InterimReport() override { return Refuse("the interim report"); }
    DeviceResult ClosingReport() override { return Refuse("the closing report"); }

  private:
    // Every fiscal operation ends here: the operation's name goes to the note and the caller gets
    // the not-connected result, so no receipt is ever opened.
    DeviceResult Refuse(const char* operation) {
        note_.Note(operation);
        return NotConnected();
    }
    FirstUseNote note_{"fiscal registrar"};
};

class CardTerminalStandIn final : public CardTerminal {
  public:
    // The authorisation is refused with the not-connected result, so no card payment is approved.
    DeviceResult Authorise(double, const QString&) override {
        note_.Note("a card authorisation");
        return NotConnected();
    }

  private:
    FirstUseNote note_{"card terminal"};
};

class DiscountCardsStandIn final : public DiscountCards {
  public:
    // false, so the code counts as naming no card.
    bool ApplyCardCode(Terminal&, const QString&) override {
        note_.Note("applying a discount card");
        return false;
    }

  private:
    FirstUseNote note_{"discount cards"};
};

class ClientChecksStandIn final : public ClientChecks {
  public:
    // The template chosen before is left as it was.
    void UseTemplateOfLanguage(Terminal&, Integer) override {
        note_.Note("switching the client check template");
    }

  private:
    FirstUseNote note_{"client checks"};
};

class ReportPrinterStandIn final : public ReportPrinter {
  public:
    PrintOutcome Print(const RenderedReport&, const PrintJob&) override {
        note_.Note("printing a report");
        // The outcome is unsuccessful and marked PrintProblem::Failed.
        return {false, QStringLiteral("Service not connected"), PrintProblem::Failed};
    }

  private:
    FirstUseNote note_{"printer"};
};

class MailSenderStandIn final : public MailSender {
  public:
    void Send(const MailAccount&, const MailMessage&, std::function<void(const MailResult&)> done) override {
        note_.Note("sending a mail");
        // The completion runs at once, inside Send, rather than later; a null callback is skipped.
        if (done) {
            done({false, QStringLiteral("Service not connected")});
        }
    }

  private:
    FirstUseNote note_{"mail"};
};

}  // namespace

struct TerminalServices::StandIns {
    ActionLogStandIn actionLog;
    SettingsFileStandIn settingsFile;
    CatalogueStoreStandIn catalogueStore;
    OrderBookStandIn orderBook;
    SalesLedgerStandIn ledger;
    KitchenOutputStandIn kitchen;
    SharedDatabaseStandIn database;
    CardCodeReaderStandIn cardReader;
    CustomerDisplayStandIn customerDisplay;
    FiscalRegistrarStandIn fiscalRegistrar;
    CardTerminalStandIn cardTerminal;
    DiscountCardsStandIn discountCards;
    ClientChecksStandIn clientChecks;
    ReportPrinterStandIn printer;
    MailSenderStandIn mail;
};

// standIns_ must be declared before every pointer so that it is built first and the initialisers
// can take the addresses of its members; moving it below them in the header would dereference an
// empty unique_ptr.
TerminalServices::TerminalServices()
    : standIns_(std::make_unique<StandIns>()),
      actionLog_(&standIns_->actionLog),
      settingsFile_(&standIns_->settingsFile),
      catalogueStore_(&standIns_->catalogueStore),
      orderBook_(&standIns_->orderBook),
      ledger_(&standIns_->ledger),
      kitchen_(&standIns_->kitchen),
      database_(&standIns_->database),
      cardReader_(&standIns_->cardReader),
      customerDisplay_(&standIns_->customerDisplay),
      fiscalRegistrar_(&standIns_->fiscalRegistrar),
      cardTerminal_(&standIns_->cardTerminal),
      discountCards_(&standIns_->discountCards),
      clientChecks_(&standIns_->clientChecks),
      printer_(&standIns_->printer),
      mail_(&standIns_->mail) {}

// Defined here, where StandIns is complete, so the unique_ptr can delete it.
TerminalServices::~TerminalServices() = default;

void TerminalServices::Connect(ActionLog* service) {
    actionLog_ = service != nullptr ? service : &standIns_->actionLog;
}
void TerminalServices::Connect(SettingsFile* service) {
    settingsFile_ = service != nullptr ? service : &standIns_->settingsFile;
}
void TerminalServices::Connect(CatalogueStore* service) {
    catalogueStore_ = service != nullptr ? service : &standIns_->catalogueStore;
}
void TerminalServices::Connect(OrderBook* service) {
    orderBook_ = service != nullptr ? service : &standIns_->orderBook;
}
void TerminalServices::Connect(SalesLedger* service) {
    ledger_ = service != nullptr ? service : &standIns_->ledger;
}
void TerminalServices::Connect(KitchenOutput* service) {
    kitchen_ = service != nullptr ? service : &standIns_->kitchen;
}
void TerminalServices::Connect(SharedDatabase* service) {
    database_ = service != nullptr ? service : &standIns_->database;
}
void TerminalServices::Connect(CardCodeReader* service) {
    cardReader_ = service != nullptr ? service : &standIns_->cardReader;
}
void TerminalServices::Connect(CustomerDisplay* service) {
    customerDisplay_ = service != nullptr ? service : &standIns_->customerDisplay;
}
void TerminalServices::Connect(FiscalRegistrar* service) {
    fiscalRegistrar_ = service != nullptr ? service : &standIns_->fiscalRegistrar;
}
void TerminalServices::Connect(CardTerminal* service) {
    cardTerminal_ = service != nullptr ? service : &standIns_->cardTerminal;
}

void TerminalServices::Connect(DiscountCards* service) {
    discountCards_ = service != nullptr ? service : &standIns_->discountCards;
}
void TerminalServices::Connect(ClientChecks* service) {
    clientChecks_ = service != nullptr ? service : &standIns_->clientChecks;
}

void TerminalServices::Connect(ReportPrinter* service) {
    printer_ = service != nullptr ? service : &standIns_->printer;
}

void TerminalServices::Connect(MailSender* service) {
    mail_ = service != nullptr ? service : &standIns_->mail;
}

void LogAction(Terminal& terminal, int code, int objectKind, Integer objectId, const QString& text,
               const QString& text2) {
    terminal.services.actionLog().Write(code, objectKind, objectId, text, text2);
}

void RefreshCycle(Terminal& terminal) {
    if (RefreshCyclesPossible(terminal.settings)) {
        terminal.services.database().RunRefreshCycle(terminal);
    }
}

// With CheckBox_AvtoDobav off, changed orders wait for the next timer cycle; with it on,
// RefreshCycle still applies its own check of the data mode.
void SyncOrders(Terminal& terminal) {
    if (terminal.settings.CheckBox_AvtoDobav) {
        RefreshCycle(terminal);
    }
}

bool TerminalServices::HasCardReader() const {
    return cardReader_ != &standIns_->cardReader;
}

}  // namespace qv
