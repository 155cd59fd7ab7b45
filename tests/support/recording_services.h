#pragma once

// Honest fakes of a terminal's services: each records what the rules asked of it, so a test can
// check the log entries, display lines, kitchen output, saves and refresh cycles of a command.
// `RecordingServices` connects them all to a terminal for its lifetime.

#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

#include "model/services.h"
#include "model/terminal.h"
#include "ports/customer_display.h"
#include "storage/ledger_reads.h"

namespace qv::test {

struct LoggedAction {
    int code = 0;
    int objectKind = 0;
    Integer objectId = 0;
    QString text;
    QString text2;
    bool operator==(const LoggedAction&) const = default;
};

class RecordingActionLog final : public ActionLog {
  public:
    std::vector<LoggedAction> entries;
    void Write(int code, int kind, Integer id, const QString& text, const QString& text2) override {
        entries.push_back({code, kind, id, text, text2});
    }
    std::vector<int> Codes() const {
        std::vector<int> codes;
        for (const LoggedAction& entry : entries) {
            codes.push_back(entry.code);
        }
        return codes;
    }
};

class RecordingDisplay final : public CustomerDisplay {
  public:
    std::vector<std::pair<QString, QString>> shown;
    DeviceResult result;  // what the display answers
    DeviceResult ShowLines(const QString& upper, const QString& lower) override {
        shown.emplace_back(upper, lower);
        return result;
    }
};

class RecordingKitchen final : public KitchenOutput {
  public:
    std::vector<std::pair<int, int>> sent;  // table, check
    std::vector<RefusalItem> refusals;      // every item of every refusal check, in order
    int refusalChecks = 0;
    int orderRefusals = 0;  // whole orders removed with something sent
    void SendOrder(Terminal&, int tableIndex, int checkIndex) override {
        sent.emplace_back(tableIndex, checkIndex);
    }
    void PrintRefusal(Terminal&, const std::vector<RefusalItem>& items) override {
        ++refusalChecks;
        refusals.insert(refusals.end(), items.begin(), items.end());
    }
    void PrintOrderRefusal(Terminal&) override { ++orderRefusals; }
};

class RecordingDatabase final : public SharedDatabase {
  public:
    int refreshCycles = 0;
    void RunRefreshCycle(Terminal&) override { ++refreshCycles; }
};

// The storage ports, recording what the rules told them, in order, by the name of the operation
// ("SaveSettings", "BookPayment", "WriteBeforeBill", ...). Nothing is kept anywhere.
class RecordingStorage : public SettingsFile, public CatalogueStore, public OrderBook, public SalesLedger {
  public:
    QStringList told;
    int loggedSettingsSaves = 0;
    // What WriteBeforeBill answers: whether the check reached the book.
    bool storesBeforeBill = true;

    int Count(const char* operation) const { return static_cast<int>(told.count(QLatin1String(operation))); }

    void LoadSettings(Terminal&) override { Note("LoadSettings"); }
    bool SaveSettings(Terminal&, bool writeLogEntry) override {
        Note("SaveSettings");
        loggedSettingsSaves += writeLogEntry ? 1 : 0;
        return true;
    }
    void LoadCatalogue(Terminal&) override { Note("LoadCatalogue"); }
    void PublishCatalogue(Terminal&) override { Note("PublishCatalogue"); }
    void LoadOpenChecks(Terminal&) override { Note("LoadOpenChecks"); }
    void WriteChangedChecks(Terminal&) override { Note("WriteChangedChecks"); }
    void WriteAllChecks(Terminal&) override { Note("WriteAllChecks"); }
    bool WriteBeforeBill(Terminal&, int, int) override {
        Note("WriteBeforeBill");
        return storesBeforeBill;
    }
    void CheckBilled(Terminal&, int, int) override { Note("CheckBilled"); }
    void ClosePaidCheck(Terminal&, int, int, const AListKas&) override { Note("ClosePaidCheck"); }
    void CloseDeletedCheck(Terminal&, int, int) override { Note("CloseDeletedCheck"); }
    void BookPayment(Terminal&, const AListKas&) override { Note("BookPayment"); }
    void BookCashMovement(Terminal&, const AListKas&) override { Note("BookCashMovement"); }
    void DrawerEmptied(Terminal&) override { Note("DrawerEmptied"); }
    void BookClosedDay(Terminal&, const AListZDen&) override { Note("BookClosedDay"); }
    void BookRemovedDish(Terminal&, const AListUdalBl&) override { Note("BookRemovedDish"); }
    void HistoryCleared(Terminal&) override { Note("HistoryCleared"); }
    // Read back from the terminal's lists, as the files keep them.
    std::vector<const AListKas*> DrawerHistory(const Terminal& terminal,
                                               const ReportPeriod& period) override {
        return DrawerHistoryIn(terminal.cash, period);
    }
    std::vector<const AListUdalBl*> RemovedDishes(const Terminal& terminal,
                                                  const ReportPeriod& period) override {
        return RemovedDishesIn(terminal.cash, period);
    }
    std::vector<const AListZDen*> ClosedDays(const Terminal& terminal, const ReportPeriod& period) override {
        return ClosedDaysIn(terminal.cash, period);
    }
    std::vector<const AListVozvBl*> Returns(const Terminal& terminal, const ReportPeriod& period) override {
        return ReturnsIn(terminal.cash, period);
    }
    void LoadHistory(Terminal&) override { Note("LoadHistory"); }
    void Flush() override {}

  protected:
    void Note(const char* operation) { told << QLatin1String(operation); }
};

// Discount cards that take (or refuse) every code offered, recording the codes.
class RecordingDiscountCards final : public DiscountCards {
  public:
    QStringList offered;
    bool applies = true;
    bool ApplyCardCode(Terminal&, const QString& code) override {
        offered << code;
        return applies;
    }
};

// Every recording service, connected to `terminal` while this lives.
class RecordingServices {
  public:
    explicit RecordingServices(Terminal& terminal) : terminal_(terminal) {
        TerminalServices& services = terminal_.services;
        services.Connect(static_cast<ActionLog*>(&log));
        services.Connect(static_cast<CustomerDisplay*>(&display));
        services.Connect(static_cast<KitchenOutput*>(&kitchen));
        services.Connect(static_cast<SharedDatabase*>(&database));
        services.ConnectStorage(&storage);
        services.Connect(static_cast<DiscountCards*>(&discountCards));
    }
    ~RecordingServices() {
        TerminalServices& services = terminal_.services;
        services.Connect(static_cast<ActionLog*>(nullptr));
        services.Connect(static_cast<CustomerDisplay*>(nullptr));
        services.Connect(static_cast<KitchenOutput*>(nullptr));
        services.Connect(static_cast<SharedDatabase*>(nullptr));
        services.ConnectStorage(static_cast<RecordingStorage*>(nullptr));
        services.Connect(static_cast<DiscountCards*>(nullptr));
    }
    RecordingServices(const RecordingServices&) = delete;
    RecordingServices& operator=(const RecordingServices&) = delete;

    RecordingActionLog log;
    RecordingDisplay display;
    RecordingKitchen kitchen;
    RecordingDatabase database;
    RecordingStorage storage;
    RecordingDiscountCards discountCards;

  private:
    Terminal& terminal_;
};

}  // namespace qv::test
