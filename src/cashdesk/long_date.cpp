/*
 * Builds a long date from the day, the genitive month name, the year and the year word, such as
 * "15 марта 2023 года". A year word longer than eight characters is left out, which leaves a
 * trailing space after the year.
 */
#include "cashdesk/long_date.h"

#include "i18n/message_lines.h"
#include "model/date_time.h"
#include "model/terminal.h"

namespace qv {

namespace {

constexpr qsizetype kLongestYearWord = 8;

}  // namespace

QString LongDateText(const Terminal& terminal, TDateTime when) {
    const QDate date = ToQDate(when);
    QString text = date.toString(QStringLiteral("dd")) + u' ' +
                   terminal.fixedTexts.monthsGenitive[static_cast<std::size_t>(date.month() - 1)] + u' ' +
                   date.toString(QStringLiteral("yyyy")) + u' ';
    const QString yearWord = terminal.Message(kMsgYearWord);
    if (yearWord.size() <= kLongestYearWord) {
        text += yearWord;
    }
    return text;
}

}  // namespace qv
