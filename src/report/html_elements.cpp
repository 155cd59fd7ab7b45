/*
 * Finds elements in template HTML by scanning the text directly, without building a document tree.
 * FindElementWithAttribute walks the start tags, skipping comments and end tags, until one matches
 * the attribute pattern, and hands its position to ElementAt. ElementAt measures the start tag
 * with TagEnd, then counts nested start and end tags of the same name to find where the element
 * closes. Attribute and WithoutAttribute apply the same attribute pattern to a start tag's text.
 */
#include "report/html_elements.h"

#include <QRegularExpression>

namespace qv {
namespace {

// These tags never have an end tag, so their element ends with the start tag.
bool IsVoid(const QString& tag) {
    static const QStringList kVoid = {QStringLiteral("img"),  QStringLiteral("br"),  QStringLiteral("hr"),
                                      QStringLiteral("meta"), QStringLiteral("col"), QStringLiteral("input"),
                                      QStringLiteral("link")};
    return kVoid.contains(tag);
}

// The attribute must follow whitespace, so a search for id does not match data-id. A
// double-quoted, single-quoted or unquoted value lands in group 2, 3 or 4; group 1 holds the
// leading whitespace.
QRegularExpression AttributePattern(const QString& name) {
    return QRegularExpression(QStringLiteral(R"re((\s)%1\s*=\s*(?:"([^"]*)"|'([^']*)'|([^\s>"']+)))re")
                                  .arg(QRegularExpression::escape(name)),
                              QRegularExpression::CaseInsensitiveOption);
}

// Just after the '>' that ends the tag starting at `start`, quotes respected; -1 when it never ends.
qsizetype TagEnd(const QString& html, qsizetype start) {
    QChar quote;
    for (qsizetype i = start + 1; i < html.size(); ++i) {
        const QChar c = html[i];
        if (!quote.isNull()) {
            if (c == quote) {
                quote = QChar();
            }
        } else if (c == u'"' || c == u'\'') {
            quote = c;
        } else if (c == u'>') {
            return i + 1;
        }
    }
    return -1;
}

QString TagNameAt(const QString& html, qsizetype afterBracket) {
    qsizetype i = afterBracket;
    // Stops at the first character that is not a letter, digit or hyphen, so "<td class=x>" gives
    // "td", while "<!--" gives an empty name and ElementAt refuses it.
    while (i < html.size() && (html[i].isLetterOrNumber() || html[i] == u'-')) {
        ++i;
    }
    return html.mid(afterBracket, i - afterBracket).toLower();
}

}  // namespace

QString HtmlElement::Attribute(const QString& name) const {
    const QRegularExpressionMatch match = AttributePattern(name).match(startTag);
    if (!match.hasMatch()) {
        return {};
    }
    for (int group = 2; group <= 4; ++group) {
        if (match.capturedStart(group) >= 0) {
            return match.captured(group);
        }
    }
    return {};
}

std::optional<HtmlElement> ElementAt(const QString& html, qsizetype start) {
    if (start < 0 || start >= html.size() || html[start] != u'<') {
        return std::nullopt;
    }
    HtmlElement element;
    element.start = start;
    element.tagName = TagNameAt(html, start + 1);
    if (element.tagName.isEmpty()) {
        return std::nullopt;
    }
    element.startTagEnd = TagEnd(html, start);
    if (element.startTagEnd < 0) {
        return std::nullopt;
    }
    element.startTag = html.mid(start, element.startTagEnd - start);
    // A void tag such as <br>, or a self-closed <td/>, has no content: both the content and the
    // element end where the start tag ends.
    if (IsVoid(element.tagName) || element.startTag.endsWith(QStringLiteral("/>"))) {
        element.contentEnd = element.end = element.startTagEnd;
        return element;
    }
    int depth = 1;
    qsizetype i = element.startTagEnd;
    while (i < html.size()) {
        const qsizetype open = html.indexOf(u'<', i);
        if (open < 0) {
            break;
        }
        // Every later tag is scanned, but only tags of the element's own name change the depth, so
        // <div><div></div></div> closes at the second </div>.
        const bool closing = open + 1 < html.size() && html[open + 1] == u'/';
        const QString name = TagNameAt(html, open + (closing ? 2 : 1));
        const qsizetype end = TagEnd(html, open);
        if (end < 0) {
            break;
        }
        if (name == element.tagName) {
            // A self-closed tag of the same name opens nothing, so it does not raise the depth.
            const bool selfClosed = html.mid(open, end - open).endsWith(QStringLiteral("/>"));
            if (closing) {
                if (--depth == 0) {
                    element.contentEnd = open;
                    element.end = end;
                    return element;
                }
            } else if (!selfClosed) {
                ++depth;
            }
        }
        i = end;
    }
    // An element nobody closed runs to the end of the text, as the rich-text engine reads it.
    element.contentEnd = element.end = html.size();
    return element;
}

std::optional<HtmlElement> FindElementWithAttribute(const QString& html, const QString& attribute,
                                                    qsizetype from) {
    const QRegularExpression pattern = AttributePattern(attribute);
    qsizetype i = from;
    while (i < html.size()) {
        const qsizetype open = html.indexOf(u'<', i);
        if (open < 0) {
            return std::nullopt;
        }
        // A comment is skipped whole, so an attribute inside commented-out markup is not found; a
        // comment that never closes ends the search.
        if (html.mid(open, 4) == QStringLiteral("<!--")) {
            const qsizetype close = html.indexOf(QStringLiteral("-->"), open + 4);
            if (close < 0) {
                return std::nullopt;
            }
            i = close + 3;
            continue;
        }
        const qsizetype end = TagEnd(html, open);
        if (end < 0) {
            return std::nullopt;
        }
        // End tags are passed over; a match in a start tag hands back the whole element from
        // ElementAt.
        if (open + 1 < html.size() && html[open + 1] != u'/' &&
            pattern.match(html.mid(open, end - open)).hasMatch()) {
            return ElementAt(html, open);
        }
        i = end;
    }
    return std::nullopt;
}

QString WithoutAttribute(const QString& startTag, const QString& attribute) {
    QString tag = startTag;
    tag.remove(AttributePattern(attribute));
    return tag;
}

}  // namespace qv
