#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "checks/devices/device_clock.h"
#include "checks/devices/fiscal_journal.h"
#include "ports/device_result.h"

namespace qv {

enum class FiscalReceiptKind { Sale, Return };

// One line of a receipt as the registrar takes it.
struct FiscalDeviceLine {
    QString name;
    double price = 0;
    double quantity = 1;
    int department = 1;
    int discountType = 1;  // 0 an amount, 1 a percent of the line
    double discountValue = 0;
    std::array<int, 4> taxes{0, 0, 0, 0};  // tax groups, 0 = none
};

// How text longer than the tape is fitted: 0 cut, 1 wrapped by words, 2 by characters.
inline constexpr int kWrapCut = 0;
inline constexpr int kWrapWords = 1;
inline constexpr int kWrapCharacters = 2;

// Payment types: 0 cash, 1 electronic, 2 and 3 other.
inline constexpr int kFiscalPaymentTypes = 4;
// Characters per printed line.
inline constexpr int kTapeWidth = 40;

// The emulated registrar behind both command sets: the open receipt, the shift figures and the
// journal. It keeps the rules of a real device (no line before a receipt is open, no line after
// payment started, a receipt closes only when paid in full, reports and cash operations only
// without an open receipt) and prints every finished document as one block of the journal.
// A document that cannot be written leaves the device as it was and answers "port unavailable".
class FiscalDeviceEmulator {
  public:
    FiscalDeviceEmulator(QString journalPath, DeviceClock clock);
    // Text printed outside any receipt and a receipt still open are written to the journal (the
    // receipt as cancelled), so nothing printed is lost when the program ends.
    ~FiscalDeviceEmulator();
    FiscalDeviceEmulator(const FiscalDeviceEmulator&) = delete;
    FiscalDeviceEmulator& operator=(const FiscalDeviceEmulator&) = delete;

    const QString& JournalPath() const { return journal_.Path(); }
    const FiscalCounters& Counters() const { return counters_; }
    bool ReceiptOpen() const { return receipt_.has_value(); }
    // The kind of the open receipt, known once its first line is in.
    std::optional<FiscalReceiptKind> OpenReceiptKind() const;

    // Success when the journal can be written, "port unavailable" otherwise.
    DeviceResult CheckPort() const;

    DeviceResult ValidateLine(const FiscalDeviceLine& line) const;
    DeviceResult OpenReceipt();
    DeviceResult AddLine(FiscalReceiptKind kind, const FiscalDeviceLine& line, int wrap);
    // A charge of the open receipt, printed under its caption when it has one.
    DeviceResult AddCharge(double amount, const QString& caption = QString());
    // Inside a receipt the text belongs to it; outside, it waits for the next document.
    DeviceResult PrintText(const QString& text, int wrap);
    // A fiscal attribute (1008: the buyer's phone or e-mail) of the open receipt, or of the next
    // one when none is open.
    DeviceResult SetAttribute(int number, const QString& value);
    DeviceResult AddPayment(int type, double sum);
    // Closes the open receipt; the percent discount applies to the sum of its lines. Payments
    // handed over with the closing (by payment type) count with those made before; a refused
    // closing keeps neither.
    DeviceResult CloseReceipt(double checkDiscountPercent,
                              const std::array<double, kFiscalPaymentTypes>& closingPayments = {});
    DeviceResult CancelReceipt();
    DeviceResult CashIncome(double sum);
    DeviceResult CashOutcome(double sum);
    // The X report (clearing false) or the Z report, which closes the shift.
    DeviceResult Report(bool clearing);

  private:
    struct Receipt {
        std::optional<FiscalReceiptKind> kind;
        QStringList body;
        QStringList footer;
        std::vector<std::pair<int, QString>> attributes;
        int lineCount = 0;
        qint64 linesTotal = 0;     // after the lines' own discounts
        qint64 lineDiscounts = 0;  // the lines' own discounts
        qint64 charges = 0;
        std::array<qint64, kFiscalPaymentTypes> payments{};
        bool paymentStarted = false;

        bool HasContent() const;
    };

    QStringList BlockHead(const QString& title, const QString& right) const;
    QStringList PendingTextBlock() const;
    QStringList CancelledBlock(const Receipt& receipt) const;
    DeviceResult WriteBlocks(const QStringList& lines);
    DeviceResult CashOperation(bool income, double sum);

    FiscalJournal journal_;
    DeviceClock clock_;
    FiscalCounters counters_;
    std::optional<Receipt> receipt_;
    QStringList pendingText_;
    std::vector<std::pair<int, QString>> pendingAttributes_;
};

// Text fitted to the tape: control characters become blanks, long text is cut or wrapped, and a
// line that could pass for the journal's counters line is shifted by a blank.
QStringList FitToTape(const QString& text, int wrap);

}  // namespace qv
