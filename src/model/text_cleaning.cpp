/*
 * Trims a person's typed text by hand, flattens the rest to one line with SingleLineText, then
 * drops apostrophes and, in database mode, exclamation marks.
 */
#include "model/text_cleaning.h"

#include "model/text_fit.h"

namespace qv {

namespace {

bool IsSpaceOrControl(QChar c) {
    return c.unicode() < 33;
}

}  // namespace

QString CleanInputText(const QString& typed, bool databaseMode) {
    int first = 0;
    int last = static_cast<int>(typed.size()) - 1;
    // Codes 0 to 32 are cut at both ends, so "  it's\tok\n" becomes "its ok".
    while (first <= last && IsSpaceOrControl(typed[first])) {
        ++first;
    }
    while (last >= first && IsSpaceOrControl(typed[last])) {
        --last;
    }
    QString text = SingleLineText(typed.mid(first, last - first + 1));
    text.remove(QLatin1Char('\''));
    if (databaseMode) {
        text.remove(QLatin1Char('!'));
    }
    return text;
}

}  // namespace qv
