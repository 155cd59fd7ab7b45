#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

namespace qv {

// The running figures of an emulated fiscal registrar. Every block of the journal ends with a
// line holding them, so a registrar started again continues where the journal stops.
struct FiscalCounters {
    int shift = 1;           // current shift; a Z report closes it and opens the next
    qint64 checkNumber = 0;  // number of the last receipt issued (sales and returns)
    qint64 sales = 0;        // sale receipts in the shift
    qint64 salesSum = 0;     // their totals, kopecks
    qint64 returns = 0;      // return receipts in the shift
    qint64 returnsSum = 0;   // their totals, kopecks
    qint64 cash = 0;         // cash kept from receipts: taken minus change minus given back
    qint64 cashless = 0;     // electronic and other payments, returns subtracted
    qint64 deposits = 0;     // cash put into the drawer
    qint64 withdrawals = 0;  // cash taken out of the drawer

    qint64 CashInDrawer() const { return cash + deposits - withdrawals; }
    bool operator==(const FiscalCounters&) const = default;
};

// The closing line of a journal block, e.g. "Счётчики: смена 1; чек № 17; продажи 5 на
// 1234.50; ...".
QString CountersLine(const FiscalCounters& counters);
// Reads a line written by CountersLine; nothing for any other line.
std::optional<FiscalCounters> ParseCountersLine(const QString& line);
// True for a line that would be taken for a counters line; printed text never starts like this.
bool LooksLikeCountersLine(const QString& line);

// The registrar's journal: a UTF-8 text file that only ever grows by whole blocks.
class FiscalJournal {
  public:
    explicit FiscalJournal(QString path);

    const QString& Path() const { return path_; }

    // Whether a block could be appended now (the "port" of the emulated device is open).
    bool CanWrite() const;
    // Appends the text in one write; false when the file cannot be opened or written.
    bool Append(const QString& text) const;
    // The figures of the last counters line in the journal; the starting figures when there is
    // no journal or no readable counters line in it.
    FiscalCounters LastCounters() const;

  private:
    QString path_;
};

}  // namespace qv
