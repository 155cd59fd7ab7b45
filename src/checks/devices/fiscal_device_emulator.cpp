/*
 * Emulates a fiscal registrar that prints to a text journal instead of paper. Each finished
 * document (closed or cancelled receipt, deposit, withdrawal, report, loose text) becomes a block
 * of tape-wide lines appended to the journal. A receipt is built in receipt_ by OpenReceipt,
 * AddLine, AddCharge, AddPayment and PrintText, and is then written by CloseReceipt or
 * CancelReceipt. Text printed and attributes set while no receipt is open wait in pendingText_ and
 * pendingAttributes_. The next receipt takes both, and a cash operation or report writes the text
 * ahead of itself. Running totals live in counters_ and are replaced only after a block has been
 * written.
 */
#include "checks/devices/fiscal_device_emulator.h"

#include "model/text_fit.h"

#include <QDebug>
#include <algorithm>
#include <cmath>
#include <utility>

#include "checks/devices/fiscal_amounts.h"

namespace qv {

namespace {

const QString kTimeFormat = QStringLiteral("dd.MM.yyyy HH:mm:ss");

QString Rule(QChar c) {
    return QString(kTapeWidth, c);
}

// Left text and right-aligned value on one tape line; the left text gives way to the value.
QString Columns(const QString& left, const QString& right) {
    // One column of space is always reserved. If the value alone is as wide as the tape, room is 0
    // and the left text disappears.
    const int room = std::max(0, kTapeWidth - static_cast<int>(right.size()) - 1);
    const QString head = CutToLimit(left, room);
    return head + QString(kTapeWidth - head.size() - right.size(), QLatin1Char(' ')) + right;
}

QStringList SplitByCharacters(const QString& text) {
    QStringList lines;
    QString rest = text;
    // Each pass takes one tape-wide piece. The remainder is always appended, even when empty, so
    // the list is never empty.
    while (rest.size() > kTapeWidth) {
        const QString piece = CutToLimit(rest, kTapeWidth);
        lines.append(piece);
        rest = rest.mid(piece.size());
    }
    lines.append(rest);
    return lines;
}

QStringList SplitByWords(const QString& text) {
    QStringList lines;
    QString current;
    // Splitting skips empty parts, so runs of spaces collapse to one. A word that would overflow
    // the current line closes that line first.
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString joined = current.isEmpty() ? word : current + QLatin1Char(' ') + word;
        if (joined.size() <= kTapeWidth) {
            current = joined;
            continue;
        }
        if (!current.isEmpty()) {
            lines.append(current);
        }
        QStringList pieces = SplitByCharacters(word);
        // SplitByCharacters never returns an empty list, so takeLast is valid. The last piece of a
        // long word stays open and can still take the following words.
        current = pieces.takeLast();
        lines.append(pieces);
    }
    // The open line is always appended, so empty or all-space text yields one empty line.
    lines.append(current);
    return lines;
}

// Type 0 is the cash type; CloseReceipt treats payments[0] as cash. Types past 2 are numbered from
// one, so type 3 prints as "Оплата вида 4".
QString PaymentLabel(int type) {
    switch (type) {
        case 0:
            return QStringLiteral("Наличными");
        case 1:
            return QStringLiteral("Электронными");
        case 2:
            return QStringLiteral("Предоплатой");
        default:
            return QStringLiteral("Оплата вида %1").arg(type + 1);
    }
}

QString AttributeLine(int number, const QString& value) {
    // Attribute 1008 gets its own label; every other number is printed with its number.
    if (number == 1008) {
        return QStringLiteral("Покупатель: ") + value;
    }
    return QStringLiteral("Реквизит %1: %2").arg(number).arg(value);
}

// At most two decimals, without trailing zeros: "10%", "12.5%".
QString PercentText(double percent) {
    // 'f' with 2 always writes a point, so stripping stops there: "20.00" becomes "20." and then
    // "20", not "2".
    QString text = QString::number(percent, 'f', 2);
    while (text.endsWith(QLatin1Char('0'))) {
        text.chop(1);
    }
    if (text.endsWith(QLatin1Char('.'))) {
        text.chop(1);
    }
    return text + QLatin1Char('%');
}

DeviceResult Invalid(const QString& detail) {
    return MakeDeviceResult(device_code::kInvalidValue, detail);
}

// Zero, negative, non-finite and out-of-range sums all come back empty, so callers report a single
// invalid-value case.
std::optional<qint64> PositiveKopecks(double sum) {
    const std::optional<qint64> kopecks = ToKopecks(sum);
    if (!kopecks || *kopecks <= 0) {
        return std::nullopt;
    }
    return kopecks;
}

}  // namespace

// Text is made single-line first. Any wrap value other than words or characters cuts the text to
// one tape line.
QStringList FitToTape(const QString& text, int wrap) {
    const QString clean = SingleLineText(text);
    QStringList lines;
    if (wrap == kWrapWords) {
        lines = SplitByWords(clean);
    } else if (wrap == kWrapCharacters) {
        lines = SplitByCharacters(clean);
    } else {
        lines.append(CutToLimit(clean, kTapeWidth));
    }
    for (QString& line : lines) {
        // A line that LooksLikeCountersLine accepts gets a leading space, which sets printed text
        // apart from the counters line that ends every block.
        if (LooksLikeCountersLine(line)) {
            line.prepend(QLatin1Char(' '));
        }
    }
    return lines;
}

// A receipt that was opened and left untouched has no content, and then cancel and destruction
// write nothing. Attributes carried in from before opening do count.
bool FiscalDeviceEmulator::Receipt::HasContent() const {
    return lineCount > 0 || !body.isEmpty() || !footer.isEmpty() || !attributes.empty() || paymentStarted;
}

// Counters start from journal_.LastCounters() rather than from zero.
FiscalDeviceEmulator::FiscalDeviceEmulator(QString journalPath, DeviceClock clock)
    : journal_(std::move(journalPath)), clock_(std::move(clock)), counters_(journal_.LastCounters()) {}

// Any open receipt with content is written as cancelled, and any pending text follows, in one
// append. A failed write can only be logged here. Counters are not changed.
FiscalDeviceEmulator::~FiscalDeviceEmulator() {
    QStringList lines;
    if (receipt_ && receipt_->HasContent()) {
        lines += CancelledBlock(*receipt_);
    }
    if (!pendingText_.isEmpty()) {
        lines += PendingTextBlock();
    }
    if (!lines.isEmpty() && !journal_.Append(lines.join(QLatin1Char('\n')) + QLatin1Char('\n'))) {
        qWarning() << "fiscal registrar emulator: the last document could not be written to"
                   << journal_.Path();
    }
}

std::optional<FiscalReceiptKind> FiscalDeviceEmulator::OpenReceiptKind() const {
    // Empty both when no receipt is open and when no line has been added yet, because the first
    // AddLine sets the kind.
    return receipt_ ? receipt_->kind : std::nullopt;
}

DeviceResult FiscalDeviceEmulator::CheckPort() const {
    // Only the journal's writability is checked.
    if (!journal_.CanWrite()) {
        return MakeDeviceResult(device_code::kPortUnavailable,
                                QStringLiteral("журнал %1 не открывается для записи").arg(journal_.Path()));
    }
    return MakeDeviceResult(device_code::kOk);
}

QStringList FiscalDeviceEmulator::BlockHead(const QString& title, const QString& right) const {
    // Every block starts with a '=' rule, the title with the clock's time, the shift number with
    // the right text (the check number for receipts), and a '-' rule. The shift comes from the
    // committed counters_.
    const QDateTime now = clock_();
    return {Rule(QLatin1Char('=')), Columns(title, now.toString(kTimeFormat)),
            Columns(QStringLiteral("Смена %1").arg(counters_.shift), right), Rule(QLatin1Char('-'))};
}

QStringList FiscalDeviceEmulator::PendingTextBlock() const {
    QStringList block = BlockHead(QStringLiteral("ТЕКСТ"), QString());
    block += pendingText_;
    block.append(CountersLine(counters_));
    return block;
}

QStringList FiscalDeviceEmulator::CancelledBlock(const Receipt& receipt) const {
    // Keeps the body and footer but drops payments and attributes. It ends with the unchanged
    // counters, so no check number is used up.
    QStringList block = BlockHead(QStringLiteral("ЧЕК АННУЛИРОВАН"), QString());
    block += receipt.body;
    block += receipt.footer;
    block.append(CountersLine(counters_));
    return block;
}

DeviceResult FiscalDeviceEmulator::WriteBlocks(const QStringList& lines) {
    // After validation this append is the only step that can fail. Every caller commits counters
    // or clears state only when it returns OK.
    if (!journal_.Append(lines.join(QLatin1Char('\n')) + QLatin1Char('\n'))) {
        return MakeDeviceResult(device_code::kPortUnavailable,
                                QStringLiteral("журнал %1 не записывается").arg(journal_.Path()));
    }
    return MakeDeviceResult(device_code::kOk);
}

DeviceResult FiscalDeviceEmulator::ValidateLine(const FiscalDeviceLine& line) const {
    // A price of zero is allowed, but the quantity must be positive.
    const std::optional<qint64> price = ToKopecks(line.price);
    if (!price || *price < 0) {
        return Invalid(QStringLiteral("цена %1").arg(line.price));
    }
    const std::optional<qint64> quantity = ToThousandths(line.quantity);
    if (!quantity || *quantity <= 0) {
        return Invalid(QStringLiteral("количество %1").arg(line.quantity));
    }
    if (line.department < 0) {
        return Invalid(QStringLiteral("отдел %1").arg(line.department));
    }
    // Tax groups 0–6 pass; AddLine prints only the non-zero ones.
    for (const int tax : line.taxes) {
        if (tax < 0 || tax > 6) {
            return Invalid(QStringLiteral("налоговая группа %1").arg(tax));
        }
    }
    if (line.discountType != 0 && line.discountType != 1) {
        return Invalid(QStringLiteral("тип скидки %1").arg(line.discountType));
    }
    if (!std::isfinite(line.discountValue) || line.discountValue < 0) {
        return Invalid(QStringLiteral("скидка %1").arg(line.discountValue));
    }
    // A percent over 100 or a fixed discount above the line amount is refused, so amount −
    // discount never goes negative. Example: 10.00 × 0.5 gives 500 kopecks, so a 6.00 discount
    // (600) is refused.
    if (line.discountType == 1 && line.discountValue > 100) {
        return Invalid(QStringLiteral("скидка %1%").arg(line.discountValue));
    }
    if (line.discountType == 0) {
        const std::optional<qint64> discount = ToKopecks(line.discountValue);
        if (!discount || *discount > LineAmount(*price, *quantity)) {
            return Invalid(QStringLiteral("скидка %1 больше суммы позиции").arg(line.discountValue));
        }
    }
    return MakeDeviceResult(device_code::kOk);
}

DeviceResult FiscalDeviceEmulator::OpenReceipt() {
    // Only one receipt can be open at a time.
    if (receipt_) {
        return MakeDeviceResult(device_code::kCheckAlreadyOpen);
    }
    receipt_.emplace();
    // Pending text becomes the start of the body, and pending attributes move in. The exchange
    // empties both so nothing is carried twice.
    receipt_->body = std::exchange(pendingText_, {});
    receipt_->attributes = std::exchange(pendingAttributes_, {});
    return MakeDeviceResult(device_code::kOk);
}

DeviceResult FiscalDeviceEmulator::AddLine(FiscalReceiptKind kind, const FiscalDeviceLine& line, int wrap) {
    if (!receipt_) {
        return MakeDeviceResult(device_code::kCheckNotOpen);
    }
    // The first line fixes the kind, so a receipt holds only sales or only returns.
    if (receipt_->kind && *receipt_->kind != kind) {
        return MakeDeviceResult(device_code::kWrongMode, QStringLiteral("продажа и возврат в одном чеке"));
    }
    // No lines are taken once a payment has been added. Text printed after a payment goes to the
    // footer instead.
    if (receipt_->paymentStarted) {
        return MakeDeviceResult(device_code::kWrongMode, QStringLiteral("оплата чека уже начата"));
    }
    if (wrap < kWrapCut || wrap > kWrapCharacters) {
        return Invalid(QStringLiteral("перенос текста %1").arg(wrap));
    }
    // Every check runs before any state changes, so a refused line leaves the receipt as it was.
    if (DeviceResult valid = ValidateLine(line); !valid.Ok()) {
        return valid;
    }
    // These dereferences are valid because ValidateLine has just accepted both conversions.
    const qint64 price = *ToKopecks(line.price);
    const qint64 quantity = *ToThousandths(line.quantity);
    const qint64 amount = LineAmount(price, quantity);
    // A percent discount is taken from the line amount: 10% of 500 kopecks is 50.
    const qint64 discount =
        line.discountType == 1 ? PercentOf(amount, line.discountValue) : *ToKopecks(line.discountValue);

    // For example, 1.5 of 19.99 in department 2 gives "  1.500 x 19.99, отд. 2".
    QString terms = QStringLiteral("  %1 x %2, отд. %3")
                        .arg(ThousandthsText(quantity), KopecksText(price))
                        .arg(line.department);
    QStringList groups;
    for (const int tax : line.taxes) {
        if (tax != 0) {
            groups.append(QString::number(tax));
        }
    }
    if (!groups.isEmpty()) {
        terms += QStringLiteral(", налог ") + groups.join(QLatin1Char(','));
    }
    receipt_->body += FitToTape(line.name, wrap);
    receipt_->body.append(Columns(terms, QStringLiteral("= ") + KopecksText(amount)));
    if (discount > 0) {
        const QString label = line.discountType == 1
                                  ? QStringLiteral("  скидка ") + PercentText(line.discountValue)
                                  : QStringLiteral("  скидка");
        receipt_->body.append(Columns(label, QStringLiteral("-") + KopecksText(discount)));
    }
    receipt_->kind = kind;
    receipt_->lineCount += 1;
    // linesTotal holds amounts after line discounts. lineDiscounts keeps their sum only for the
    // closing summary.
    receipt_->linesTotal += amount - discount;
    receipt_->lineDiscounts += discount;
    return MakeDeviceResult(device_code::kOk);
}

DeviceResult FiscalDeviceEmulator::AddCharge(double amount, const QString& caption) {
    if (!receipt_) {
        return MakeDeviceResult(device_code::kCheckNotOpen);
    }
    // Charges need at least one line and must come before any payment. A blank caption prints only
    // the amount line.
    if (receipt_->lineCount == 0) {
        return MakeDeviceResult(device_code::kCheckEmpty);
    }
    if (receipt_->paymentStarted) {
        return MakeDeviceResult(device_code::kWrongMode, QStringLiteral("оплата чека уже начата"));
    }
    const std::optional<qint64> kopecks = PositiveKopecks(amount);
    if (!kopecks) {
        return Invalid(QStringLiteral("надбавка %1").arg(amount));
    }
    if (!caption.trimmed().isEmpty()) {
        receipt_->body += FitToTape(caption, kWrapWords);
    }
    receipt_->body.append(Columns(QStringLiteral("Надбавка"), QStringLiteral("+") + KopecksText(*kopecks)));
    // Charges are added to the total at close after the check discount, so the discount never
    // reduces them.
    receipt_->charges += *kopecks;
    return MakeDeviceResult(device_code::kOk);
}

DeviceResult FiscalDeviceEmulator::PrintText(const QString& text, int wrap) {
    // Wrap is checked here even though FitToTape would treat an unknown value as a cut.
    if (wrap < kWrapCut || wrap > kWrapCharacters) {
        return Invalid(QStringLiteral("перенос текста %1").arg(wrap));
    }
    const QStringList lines = FitToTape(text, wrap);
    // With no receipt, text waits for the next document. Before payment it joins the body. After
    // payment it joins the footer, which CloseReceipt prints after the attributes.
    if (!receipt_) {
        pendingText_ += lines;
    } else if (receipt_->paymentStarted) {
        receipt_->footer += lines;
    } else {
        receipt_->body += lines;
    }
    return MakeDeviceResult(device_code::kOk);
}

DeviceResult FiscalDeviceEmulator::SetAttribute(int number, const QString& value) {
    const QString clean = SingleLineText(value).trimmed();
    // The value is reduced to one trimmed line first, so an all-space value counts as empty.
    if (number <= 0) {
        return Invalid(QStringLiteral("номер реквизита %1").arg(number));
    }
    if (clean.isEmpty()) {
        return Invalid(QStringLiteral("пустое значение реквизита %1").arg(number));
    }
    // Goes to the open receipt, or else waits for the next one. A repeated number replaces the
    // value in its old place, so each number appears once.
    auto& attributes = receipt_ ? receipt_->attributes : pendingAttributes_;
    const auto same = std::find_if(attributes.begin(), attributes.end(),
                                   [number](const auto& attribute) { return attribute.first == number; });
    if (same != attributes.end()) {
        same->second = clean;
    } else {
        attributes.emplace_back(number, clean);
    }
    return MakeDeviceResult(device_code::kOk);
}

DeviceResult FiscalDeviceEmulator::AddPayment(int type, double sum) {
    if (!receipt_) {
        return MakeDeviceResult(device_code::kCheckNotOpen);
    }
    if (receipt_->lineCount == 0) {
        return MakeDeviceResult(device_code::kCheckEmpty);
    }
    if (type < 0 || type >= kFiscalPaymentTypes) {
        return Invalid(QStringLiteral("вид оплаты %1").arg(type));
    }
    // The total is not checked here; CloseReceipt compares all payments with it.
    const std::optional<qint64> kopecks = PositiveKopecks(sum);
    if (!kopecks) {
        return Invalid(QStringLiteral("сумма оплаты %1").arg(sum));
    }
    // Payments of one type add up. The first payment closes the receipt to further lines and
    // charges.
    receipt_->payments[type] += *kopecks;
    receipt_->paymentStarted = true;
    return MakeDeviceResult(device_code::kOk);
}

DeviceResult FiscalDeviceEmulator::CloseReceipt(
    double checkDiscountPercent, const std::array<double, kFiscalPaymentTypes>& closingPayments) {
    if (!receipt_) {
        return MakeDeviceResult(device_code::kCheckNotOpen);
    }
    const Receipt& receipt = *receipt_;
    if (receipt.lineCount == 0) {
        return MakeDeviceResult(device_code::kCheckEmpty);
    }
    if (!std::isfinite(checkDiscountPercent) || checkDiscountPercent < 0 || checkDiscountPercent > 100) {
        return Invalid(QStringLiteral("скидка на чек %1").arg(checkDiscountPercent));
    }
    // Payments from AddPayment are combined with those given at close. Closing amounts may be zero
    // but never negative.
    std::array<qint64, kFiscalPaymentTypes> payments = receipt.payments;
    for (int type = 0; type < kFiscalPaymentTypes; ++type) {
        const std::optional<qint64> kopecks = ToKopecks(closingPayments[type]);
        if (!kopecks || *kopecks < 0) {
            return Invalid(QStringLiteral("сумма оплаты %1").arg(closingPayments[type]));
        }
        payments[type] += *kopecks;
    }
    // The check discount applies to the lines total after line discounts. Example: linesTotal
    // 10000 and 5% give 500, so with charges of 200 the total is 9700.
    const qint64 checkDiscount = PercentOf(receipt.linesTotal, checkDiscountPercent);
    const qint64 total = receipt.linesTotal - checkDiscount + receipt.charges;
    qint64 paid = 0;
    for (const qint64 payment : payments) {
        paid += payment;
    }
    // Only cash can give change, so the other types together must not exceed the total. Example: a
    // total of 9700 paid with 10000 in cash gives 300 change, while 9800 by card is refused.
    const qint64 cashPaid = payments[0];
    const qint64 otherPaid = paid - cashPaid;
    if (paid < total) {
        return MakeDeviceResult(
            device_code::kPaymentShort,
            QStringLiteral("итог %1, оплачено %2").arg(KopecksText(total), KopecksText(paid)));
    }
    if (otherPaid > total) {
        return Invalid(QStringLiteral("безналичная оплата %1 больше итога %2")
                           .arg(KopecksText(otherPaid), KopecksText(total)));
    }
    const qint64 change = paid - total;
    const bool sale = receipt.kind == FiscalReceiptKind::Sale;

    // Counters change on a copy. The copy is committed only after the block is written, so a
    // failed write leaves the counters and the open receipt as they were.
    FiscalCounters next = counters_;
    next.checkNumber += 1;
    const qint64 sign = sale ? 1 : -1;
    if (sale) {
        next.sales += 1;
        next.salesSum += total;
    } else {
        next.returns += 1;
        next.returnsSum += total;
    }
    // Cash counts what stays in the drawer: cash paid minus change, negated for a return. Paying
    // 10000 with 300 change adds 9700 for a sale and subtracts 9700 for a return.
    next.cash += sign * (cashPaid - change);
    next.cashless += sign * otherPaid;

    QStringList block = BlockHead(sale ? QStringLiteral("ПРОДАЖА") : QStringLiteral("ВОЗВРАТ ПРОДАЖИ"),
                                  QStringLiteral("Чек № %1").arg(next.checkNumber));
    block += receipt.body;
    block.append(Rule(QLatin1Char('-')));
    if (receipt.lineDiscounts > 0) {
        block.append(Columns(QStringLiteral("Скидки на позиции"),
                             QStringLiteral("-") + KopecksText(receipt.lineDiscounts)));
    }
    // The subtotal is shown only when a check discount or charges make it differ from the total.
    if (checkDiscount > 0 || receipt.charges > 0) {
        block.append(Columns(QStringLiteral("Сумма позиций"), KopecksText(receipt.linesTotal)));
    }
    if (checkDiscount > 0) {
        block.append(Columns(QStringLiteral("Скидка на чек ") + PercentText(checkDiscountPercent),
                             QStringLiteral("-") + KopecksText(checkDiscount)));
    }
    if (receipt.charges > 0) {
        block.append(Columns(QStringLiteral("Надбавки"), QStringLiteral("+") + KopecksText(receipt.charges)));
    }
    block.append(Columns(QStringLiteral("ИТОГ"), KopecksText(total)));
    for (int type = 0; type < kFiscalPaymentTypes; ++type) {
        if (payments[type] > 0) {
            block.append(Columns(PaymentLabel(type), KopecksText(payments[type])));
        }
    }
    // Change is shown whenever cash was paid, even when it is 0.00.
    if (cashPaid > 0) {
        block.append(Columns(QStringLiteral("Сдача"), KopecksText(change)));
    }
    for (const auto& [number, value] : receipt.attributes) {
        // Attributes follow the payments, wrapped by characters, and the footer comes after them.
        block += FitToTape(AttributeLine(number, value), kWrapCharacters);
    }
    block += receipt.footer;
    block.append(CountersLine(next));

    if (DeviceResult written = WriteBlocks(block); !written.Ok()) {
        return written;
    }
    counters_ = next;
    // receipt_ is reset only on success, so after a write failure the caller can retry the close
    // or cancel.
    receipt_.reset();
    return MakeDeviceResult(device_code::kOk);
}

DeviceResult FiscalDeviceEmulator::CancelReceipt() {
    if (!receipt_) {
        return MakeDeviceResult(device_code::kCheckNotOpen);
    }
    // A receipt without content is dropped silently. Otherwise it is written as cancelled, and if
    // that write fails the receipt stays open. Counters are never touched.
    if (receipt_->HasContent()) {
        if (DeviceResult written = WriteBlocks(CancelledBlock(*receipt_)); !written.Ok()) {
            return written;
        }
    }
    receipt_.reset();
    return MakeDeviceResult(device_code::kOk);
}

DeviceResult FiscalDeviceEmulator::CashOperation(bool income, double sum) {
    // Cash operations and reports are refused while a receipt is open.
    if (receipt_) {
        return MakeDeviceResult(device_code::kCheckAlreadyOpen);
    }
    const std::optional<qint64> kopecks = PositiveKopecks(sum);
    if (!kopecks) {
        return Invalid(QStringLiteral("сумма %1").arg(sum));
    }
    FiscalCounters next = counters_;
    (income ? next.deposits : next.withdrawals) += *kopecks;

    QStringList lines;
    // Pending text is written as its own block ahead of the operation in the same append. It is
    // cleared only when that write succeeds.
    if (!pendingText_.isEmpty()) {
        lines += PendingTextBlock();
    }
    lines += BlockHead(income ? QStringLiteral("ВНЕСЕНИЕ") : QStringLiteral("ИЗЪЯТИЕ"), QString());
    lines.append(Columns(QStringLiteral("Сумма"), KopecksText(*kopecks)));
    lines.append(Columns(QStringLiteral("Наличных в кассе"), KopecksText(next.CashInDrawer())));
    lines.append(CountersLine(next));
    if (DeviceResult written = WriteBlocks(lines); !written.Ok()) {
        return written;
    }
    counters_ = next;
    pendingText_.clear();
    return MakeDeviceResult(device_code::kOk);
}

DeviceResult FiscalDeviceEmulator::CashIncome(double sum) {
    return CashOperation(true, sum);
}

DeviceResult FiscalDeviceEmulator::CashOutcome(double sum) {
    return CashOperation(false, sum);
}

DeviceResult FiscalDeviceEmulator::Report(bool clearing) {
    if (receipt_) {
        return MakeDeviceResult(device_code::kCheckAlreadyOpen);
    }
    const FiscalCounters& c = counters_;
    QStringList lines;
    if (!pendingText_.isEmpty()) {
        lines += PendingTextBlock();
    }
    lines += BlockHead(clearing ? QStringLiteral("ОТЧЁТ С ГАШЕНИЕМ") : QStringLiteral("ОТЧЁТ БЕЗ ГАШЕНИЯ"),
                       QString());
    lines.append(Columns(QStringLiteral("Продажи (%1)").arg(c.sales), KopecksText(c.salesSum)));
    lines.append(Columns(QStringLiteral("Возвраты (%1)").arg(c.returns), KopecksText(c.returnsSum)));
    lines.append(Columns(PaymentLabel(0), KopecksText(c.cash)));
    lines.append(Columns(QStringLiteral("Безналичными"), KopecksText(c.cashless)));
    lines.append(Columns(QStringLiteral("Внесено"), KopecksText(c.deposits)));
    lines.append(Columns(QStringLiteral("Изъято"), KopecksText(c.withdrawals)));
    lines.append(Columns(QStringLiteral("Наличных в кассе"), KopecksText(c.CashInDrawer())));
    // A clearing report starts a new shift: every counter is zeroed except the check number, and
    // the shift goes up by one. Shift 3 at check 57 becomes shift 4 at check 57 with all sums 0.
    FiscalCounters next = counters_;
    if (clearing) {
        lines.append(QStringLiteral("Смена %1 закрыта").arg(c.shift));
        next = FiscalCounters{};
        next.shift = c.shift + 1;
        next.checkNumber = c.checkNumber;
    }
    // The closing counters line shows the state after the report. The block head above it still
    // names the old shift, because counters_ changes only after the write.
    lines.append(CountersLine(next));
    if (DeviceResult written = WriteBlocks(lines); !written.Ok()) {
        return written;
    }
    counters_ = next;
    // Pending attributes are not touched; they still wait for the next receipt.
    pendingText_.clear();
    return MakeDeviceResult(device_code::kOk);
}

}  // namespace qv
