#pragma once

// Honest fakes of a terminal's services: each records what the rules asked of it, so a test can
// check the log entries, display lines, kitchen output, saves and refresh cycles of a command.
// `RecordingServices` connects them all to a terminal for its lifetime.

#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

#include "checks/customer_display.h"
#include "model/services.h"
#include "model/terminal.h"
#include "storage/storage.h"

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

class RecordingStorage final : public Storage {
  public:
    int dataSaves = 0;
    int loggedDataSaves = 0;
    int tableStateSaves = 0;
    int historySaves = 0;
    int historyLoads = 0;
    void LoadData(Terminal&) override {}
    bool SaveData(Terminal&, bool writeLogEntry) override {
        ++dataSaves;
        loggedDataSaves += writeLogEntry ? 1 : 0;
        return true;
    }
    void LoadTableState(Terminal&) override {}
    void SaveTableState(Terminal&, bool) override { ++tableStateSaves; }
    void SaveHistory(Terminal&) override { ++historySaves; }
    void LoadHistory(Terminal&) override { ++historyLoads; }
    void Flush() override {}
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
        services.Connect(static_cast<Storage*>(&storage));
        services.Connect(static_cast<DiscountCards*>(&discountCards));
    }
    ~RecordingServices() {
        TerminalServices& services = terminal_.services;
        services.Connect(static_cast<ActionLog*>(nullptr));
        services.Connect(static_cast<CustomerDisplay*>(nullptr));
        services.Connect(static_cast<KitchenOutput*>(nullptr));
        services.Connect(static_cast<SharedDatabase*>(nullptr));
        services.Connect(static_cast<Storage*>(nullptr));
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
