/*
 * Keeps the running message lines and returns them by number. Every lookup goes through Message,
 * which is bounds-checked; the checked variants compare the length with a limit and hand an
 * overlong line to ReportCatalogueError, which sets the error flag, records the line and passes
 * fixed text to the reporter or the log. CentreText pads captions.
 */
#include "i18n/message_catalogue.h"

#include <QDebug>

namespace qv {

QString CatalogueErrorText(int line) {
    const QString number = QString::number(line + 1);
    return QStringLiteral("Ошибка доступа к файлу. Строка ") + number + QLatin1Char('\n') +
           QString(15, QLatin1Char(' ')) + QStringLiteral("The error of the access to file. Line ") + number;
}

void MessageCatalogue::SetLines(QStringList lines) {
    lines_ = std::move(lines);
    // Forgetting the reported lines lets a new set of lines warn again.
    reportedLines_.clear();
}

void MessageCatalogue::Clear() {
    lines_.clear();
    reportedLines_.clear();
}

QString MessageCatalogue::Message(int n) const {
    // A missing line is empty, so with a non-negative limit it is never reported.
    if (n < 0 || n >= lines_.size()) {
        return {};
    }
    return lines_.at(n);
}

QString MessageCatalogue::CheckedMessage(int n, int maxLength) const {
    const QString text = Message(n);
    if (text.size() > maxLength) {
        ReportCatalogueError(n);
    }
    return text;
}

QString MessageCatalogue::CheckedMessageOrEmpty(int n, int maxLength) const {
    const QString text = Message(n);
    if (text.size() > maxLength) {
        ReportCatalogueError(n);
        return {};
    }
    return text;
}

std::optional<QString> MessageCatalogue::CheckedCaption(int n, int maxLength) const {
    QString text = Message(n);
    if (text.isEmpty()) {
        return std::nullopt;
    }
    if (text.size() > maxLength) {
        // Only this lookup checks reportedLines_; CheckedMessage and CheckedMessageOrEmpty report
        // on every call.
        if (!reportedLines_.contains(n)) {
            ReportCatalogueError(n);
        }
        return std::nullopt;
    }
    return text;
}

QString MessageCatalogue::CheckedCaption(int n, int maxLength, const QString& builtIn) const {
    return CheckedCaption(n, maxLength).value_or(builtIn);
}

void MessageCatalogue::ReportCatalogueError(int line) const {
    catalogueError_ = true;
    reportedLines_.insert(line);
    const QString text = CatalogueErrorText(line);
    if (reporter_) {
        reporter_(text);
    } else {
        qWarning().noquote() << text;
    }
}

QString CentreText(const QString& text, int width) {
    // Integer division truncates toward zero, so a text one character wider than the field
    // still gets one blank on each side.
    const qsizetype k = (width - text.size()) / 2;
    if (k < 0) {
        return text;
    }
    // For a width of 10 and a text of 4, k is 3, so there are four blanks on each side, 12
    // characters in all.
    const QString blanks(k + 1, QLatin1Char(' '));
    return blanks + text + blanks;
}

}  // namespace qv
