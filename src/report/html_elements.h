#pragma once

#include <QString>

#include <optional>

namespace qv {

// Where one element of a template lies in its text: the start tag, the content and the end. Templates
// are written by people in the HTML subset the rich-text engine reads; elements are found by their
// start tag and closed by the matching end tag of the same name (nested elements of the same name are
// counted), a void element (img, br, ...) or a self-closed tag ends with its start tag.
struct HtmlElement {
    qsizetype start = 0;        // '<' of the start tag
    qsizetype startTagEnd = 0;  // just after the start tag's '>'
    qsizetype contentEnd = 0;   // '<' of the end tag (== startTagEnd for a void element)
    qsizetype end = 0;          // just after the end tag (the whole element is [start, end))
    QString tagName;            // lower case
    QString startTag;           // the start tag's text, "<tr ...>"

    QString Attribute(const QString& name) const;
};

// The next element at or after `from` whose start tag carries attribute `attribute` (any value).
std::optional<HtmlElement> FindElementWithAttribute(const QString& html, const QString& attribute,
                                                    qsizetype from);

// The element whose start tag begins at `start`; empty when the text there is not a start tag.
std::optional<HtmlElement> ElementAt(const QString& html, qsizetype start);

// The start tag with the attribute taken out.
QString WithoutAttribute(const QString& startTag, const QString& attribute);

}  // namespace qv
