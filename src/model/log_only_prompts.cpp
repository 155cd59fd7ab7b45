/*
 * Implements every prompt of the user, hall, payment, cash-desk and report interfaces without a
 * person. Each call but Beep writes one prefixed line to qWarning, and each question returns what
 * a refusal would give: false, Cancel or an empty optional, so callers take their no or cancel
 * path. Only the texts of messages and plain questions are trimmed; captions, prompts and paths
 * are logged as given.
 */
#include "model/log_only_prompts.h"

#include <QDebug>

namespace qv {

void LogOnlyPrompts::ShowMessage(const QString& text, MessageKind kind) {
    // noquote keeps QDebug from quoting and escaping the strings; any kind other than Warning is
    // logged as information.
    qWarning().noquote() << (kind == MessageKind::Warning ? "warning:" : "information:") << text.trimmed();
}

bool LogOnlyPrompts::AskYesNo(const QString& text) {
    qWarning().noquote() << "question answered no:" << text.trimmed();
    // False sends the caller down the same path as a person who answered no.
    return false;
}

bool LogOnlyPrompts::AskOkCancel(const QString& text) {
    qWarning().noquote() << "question cancelled:" << text.trimmed();
    return false;
}

YesNoCancel LogOnlyPrompts::AskYesNoCancel(const QString& text) {
    qWarning().noquote() << "question cancelled:" << text.trimmed();
    // Cancel rather than No, so the caller acts as if the question were closed, not declined.
    return YesNoCancel::Cancel;
}

std::optional<QString> LogOnlyPrompts::AskPassword(const QString& caption) {
    qWarning().noquote() << "password request cancelled:" << caption;
    return std::nullopt;
}

// The reader is not touched, so no card is read and the call returns at once.
std::optional<QString> LogOnlyPrompts::AskStaffCard(const QString& caption, CardCodeReader*) {
    qWarning().noquote() << "staff card request cancelled:" << caption;
    return std::nullopt;
}

// The initial value is not handed back: the empty optional tells the caller nothing was entered.
std::optional<double> LogOnlyPrompts::AskKeypadNumber(const QString& mode, double initial) {
    qWarning().noquote() << "number request cancelled:" << mode;
    return std::nullopt;
}

std::optional<int> LogOnlyPrompts::ChooseFromList(const QString& caption, const QStringList& items,
                                                  int current) {
    qWarning().noquote() << "choice cancelled:" << caption;
    return std::nullopt;
}

std::optional<QString> LogOnlyPrompts::AskText(const QString& caption, const QString& prompt,
                                               const QString& initial) {
    qWarning().noquote() << "text request cancelled:" << caption << prompt;
    return std::nullopt;
}

// Nobody to hear it.
void LogOnlyPrompts::Beep(MessageKind kind) {}

std::optional<ModifierChoice> LogOnlyPrompts::ChooseModifier(Terminal& terminal) {
    qWarning().noquote() << "modifier choice cancelled";
    return std::nullopt;
}

std::optional<RemovalReasonChoice> LogOnlyPrompts::AskRemovalReason(Terminal& terminal) {
    qWarning().noquote() << "removal reason cancelled";
    return std::nullopt;
}

std::optional<OneOffDish> LogOnlyPrompts::AskOneOffDish(Terminal& terminal, const OneOffDish& preset) {
    qWarning().noquote() << "one-off dish cancelled";
    return std::nullopt;
}

// Only the amount due reaches the log; nothing is taken as paid.
std::optional<PaymentAmounts> LogOnlyPrompts::AskPayment(Terminal& terminal, Real due) {
    qWarning().noquote() << "payment cancelled:" << due;
    return std::nullopt;
}

std::optional<ReportPeriodChoice> LogOnlyPrompts::AskReportPeriod(Terminal&, bool) {
    qWarning().noquote() << "report period cancelled";
    return std::nullopt;
}

// The report is released with the shared pointer; only its title is logged.
void LogOnlyPrompts::ShowReport(std::shared_ptr<const RenderedReport>, const QString& title) {
    qWarning().noquote() << "report not shown:" << title;
}

void LogOnlyPrompts::OpenDocument(const QString& path) {
    qWarning().noquote() << "document not opened:" << path;
}

std::optional<CashDayClosingChoice> LogOnlyPrompts::AskCashDayClosing(Terminal&) {
    qWarning().noquote() << "cash day closing cancelled";
    return std::nullopt;
}

}  // namespace qv
