/*
 * Writes and reads the counters line that closes every journal block, and appends to and reads
 * back the journal file. CountersLine formats the figures under a fixed prefix and
 * ParseCountersLine accepts only that exact shape, so the two must keep one format. LastCounters
 * scans the end of the file backwards for the newest line that parses, then the whole file, then
 * falls back to the starting figures. Append and CanWrite open the file afresh on each call, so no
 * handle is held between blocks.
 */
#include "checks/devices/fiscal_journal.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <utility>

#include "checks/devices/fiscal_amounts.h"

namespace qv {

namespace {

// The regular expression in ParseCountersLine repeats this text in its own literal, so both must
// change together.
const QString kCountersPrefix = QStringLiteral("Счётчики:");

// Only the end of the journal is read to find the last counters line; one block is far
// shorter than this.
constexpr qint64 kTailBytes = 64 * 1024;

// Walks the lines from last to first and returns the first that parses, so the newest counters
// line wins; a trailing '\r' is dropped so CRLF line endings still match the anchored pattern.
std::optional<FiscalCounters> LastCountersIn(const QString& text) {
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (auto line = lines.crbegin(); line != lines.crend(); ++line) {
        QString candidate = *line;
        if (candidate.endsWith(QLatin1Char('\r'))) {
            candidate.chop(1);
        }
        if (auto counters = ParseCountersLine(candidate)) {
            return counters;
        }
    }
    return std::nullopt;
}

}  // namespace

// Amounts go through KopecksText and are read back with ParseKopecks; the pattern expects an
// optional minus, digits, a point and exactly two digits, so that format must not change here
// alone.
QString CountersLine(const FiscalCounters& c) {
    return QStringLiteral(
               "%1 смена %2; чек № %3; продажи %4 на %5; возвраты %6 на %7; наличные %8; "
               "безналичные %9; внесено %10; изъято %11")
        .arg(kCountersPrefix)
        .arg(c.shift)
        .arg(c.checkNumber)
        .arg(c.sales)
        .arg(KopecksText(c.salesSum))
        .arg(c.returns)
        .arg(KopecksText(c.returnsSum))
        .arg(KopecksText(c.cash))
        .arg(KopecksText(c.cashless))
        .arg(KopecksText(c.deposits))
        .arg(KopecksText(c.withdrawals));
}

std::optional<FiscalCounters> ParseCountersLine(const QString& line) {
    // Anchored at both ends, with bounded digit counts (the shift up to 9 digits, the counts up to
    // 15), so toInt and toLongLong below cannot overflow; any extra text makes the line not a
    // counters line.
    static const QRegularExpression pattern(QStringLiteral(
        "^Счётчики: смена (\\d{1,9}); чек № (\\d{1,15}); продажи (\\d{1,15}) на (-?\\d+\\.\\d\\d); "
        "возвраты (\\d{1,15}) на (-?\\d+\\.\\d\\d); наличные (-?\\d+\\.\\d\\d); "
        "безналичные (-?\\d+\\.\\d\\d); внесено (-?\\d+\\.\\d\\d); изъято (-?\\d+\\.\\d\\d)$"));
    const QRegularExpressionMatch match = pattern.match(line);
    if (!match.hasMatch()) {
        return std::nullopt;
    }
    FiscalCounters counters;
    counters.shift = match.captured(1).toInt();
    counters.checkNumber = match.captured(2).toLongLong();
    counters.sales = match.captured(3).toLongLong();
    counters.returns = match.captured(5).toLongLong();
    // Pairs capture groups with the fields holding kopecks; groups 3 and 5 are counts, read above.
    const std::pair<int, qint64*> amounts[] = {
        {4, &counters.salesSum}, {6, &counters.returnsSum}, {7, &counters.cash},
        {8, &counters.cashless}, {9, &counters.deposits},   {10, &counters.withdrawals},
    };
    for (const auto& [group, target] : amounts) {
        const std::optional<qint64> value = ParseKopecks(match.captured(group));
        // A sum the pattern accepts but ParseKopecks refuses rejects the whole line, so no
        // half-filled counters are returned.
        if (!value) {
            return std::nullopt;
        }
        *target = *value;
    }
    // The pattern lets "0" through, but shifts start at 1, so such a line counts as no counters
    // line.
    if (counters.shift < 1) {
        return std::nullopt;
    }
    return counters;
}

bool LooksLikeCountersLine(const QString& line) {
    return line.startsWith(kCountersPrefix);
}

FiscalJournal::FiscalJournal(QString path) : path_(std::move(path)) {}

// Opening in append mode creates the file when it is missing; the QFile closes it on return.
bool FiscalJournal::CanWrite() const {
    QFile file(path_);
    return file.open(QIODevice::WriteOnly | QIODevice::Append);
}

bool FiscalJournal::Append(const QString& text) const {
    QFile file(path_);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append)) {
        return false;
    }
    const QByteArray bytes = text.toUtf8();
    // Success needs every byte written and the flush to succeed.
    return file.write(bytes) == bytes.size() && file.flush();
}

FiscalCounters FiscalJournal::LastCounters() const {
    QFile file(path_);
    // A journal that cannot be opened yields the starting figures: shift 1 and every other figure
    // 0.
    if (!file.open(QIODevice::ReadOnly)) {
        return FiscalCounters{};
    }
    const qint64 size = file.size();
    // For a 200 KiB file only the last 64 KiB are searched first; the whole file is read only when
    // that tail holds no counters line.
    if (size > kTailBytes) {
        file.seek(size - kTailBytes);
        QString tail = QString::fromUtf8(file.read(kTailBytes));
        // The first line of the tail may start inside a character or a line.
        tail = tail.mid(tail.indexOf(QLatin1Char('\n')) + 1);
        if (auto counters = LastCountersIn(tail)) {
            return *counters;
        }
        // Back to the start so readAll below reads the whole file, not just what follows the tail.
        file.seek(0);
    }
    return LastCountersIn(QString::fromUtf8(file.readAll())).value_or(FiscalCounters{});
}

}  // namespace qv
