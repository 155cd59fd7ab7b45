/*
 * Fits texts for display: CutToLimit shortens by UTF-16 units, and SingleLineText blanks
 * line-breaking characters one for one, so the length stays the same.
 */
#include "model/text_fit.h"

namespace qv {

QString CutToLimit(const QString& text, int limit) {
    if (limit < 0) {
        limit = 0;
    }
    if (text.size() <= limit) {
        return text;
    }
    qsizetype length = limit;
    // With a limit of 3, "ab" followed by a surrogate pair gives "ab", not a lone high surrogate.
    if (length > 0 && text.at(length - 1).isHighSurrogate()) {
        --length;
    }
    return text.left(length);
}

QString SingleLineText(const QString& text) {
    QString clean = text;
    for (QChar& c : clean) {
        const QChar::Category category = c.category();
        if (category == QChar::Other_Control || category == QChar::Separator_Line ||
            category == QChar::Separator_Paragraph) {
            c = QLatin1Char(' ');
        }
    }
    return clean;
}

}  // namespace qv
