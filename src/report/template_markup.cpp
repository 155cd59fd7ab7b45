/*
 * Carries the id, data-visible, data-band, data-set and data-group attributes through the
 * rich-text engine, which drops them, and back. ToRichTextHtml moves them from each start tag into
 * a numbered anchor marker placed where the engine keeps it: in the first cell for rows and
 * tables, inside leading paragraphs otherwise, before an image, with an end marker closing ranges.
 * FromRichTextHtml has MarkupReader record the elements open around each marker, and
 * MarkupRestorer turns markers into edits that put attributes back, applied from the end. The page
 * meta element leaves going in and returns from `pageSettings`.
 */
#include "report/template_markup.h"

#include "report/html_elements.h"
#include "report/report_template.h"

#include <QHash>
#include <QRegularExpression>
#include <QUrl>

#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

namespace qv {
namespace {

constexpr QChar kCarrier = QChar(0x200B);  // the zero-width space a marker's anchor sits on
const QString kMarkerPrefix = QStringLiteral("qv:");
const QString kEndKind = QStringLiteral("end");

// The attributes the rich-text engine would drop, in the order they are written back.
const QStringList& MarkedAttributes() {
    static const QStringList names = {QStringLiteral("id"), QStringLiteral("data-visible"),
                                      QStringLiteral("data-band"), QStringLiteral("data-set"),
                                      QStringLiteral("data-group")};
    return names;
}

bool HasAttribute(const QString& startTag, const QString& name) {
    // Needs whitespace before the name and "=" after it. So "data-id=" does not count as id, and
    // an attribute written without a value is not found.
    const QRegularExpression pattern(QStringLiteral(R"re(\s%1\s*=)re").arg(QRegularExpression::escape(name)),
                                     QRegularExpression::CaseInsensitiveOption);
    return pattern.match(startTag).hasMatch();
}

// Only p, li and h1 to h6 count; div, ul and ol are not blocks here.
bool IsBlockTag(const QString& tag) {
    static const QRegularExpression heading(QStringLiteral("^h[1-6]$"));
    return tag == u"p" || tag == u"li" || heading.match(tag).hasMatch();
}

// What the attributes of an element are given back to.
QString KindOf(const QString& tag) {
    if (tag == u"tr") {
        return QStringLiteral("row");
    }
    if (tag == u"td" || tag == u"th") {
        return QStringLiteral("cell");
    }
    if (tag == u"table" || tag == u"img") {
        return tag;
    }
    // Anything else, div included, is a range: it also gets an end marker and comes back as a span
    // or div.
    return IsBlockTag(tag) ? QStringLiteral("block") : QStringLiteral("range");
}

using Attributes = std::vector<std::pair<QString, QString>>;

struct Marker {
    int number = 0;
    QString kind;
    Attributes attributes;
};

QString MarkerHtml(const Marker& marker) {
    // Marker 3 for a row with data-band="master" is named qv:3:row;data-band=master. Values are
    // percent-encoded, so a ";", "=" or quote in a value cannot break the name apart.
    QString name = kMarkerPrefix + QString::number(marker.number) + u':' + marker.kind;
    for (const auto& [attribute, value] : marker.attributes) {
        name += u';' + attribute + u'=' + QString::fromLatin1(QUrl::toPercentEncoding(value));
    }
    // The zero-width space inside the anchor is the carrier that FromRichTextHtml removes from the
    // engine's output.
    return QStringLiteral("<a name=\"%1\">&#8203;</a>").arg(name);
}

std::optional<Marker> ReadMarker(const QString& anchorName) {
    if (!anchorName.startsWith(kMarkerPrefix)) {
        return std::nullopt;
    }
    // The first part holds number and kind, as in "3:row"; the remaining parts are name=value
    // pairs.
    const QStringList parts = anchorName.mid(kMarkerPrefix.size()).split(u';');
    const qsizetype colon = parts[0].indexOf(u':');
    bool numbered = false;
    Marker marker{parts[0].left(colon).toInt(&numbered), parts[0].mid(colon + 1), {}};
    // Checked after the marker is built: with no colon, or with a number that does not parse, the
    // name is not a marker.
    if (colon < 0 || !numbered) {
        return std::nullopt;
    }
    for (qsizetype i = 1; i < parts.size(); ++i) {
        const qsizetype equals = parts[i].indexOf(u'=');
        // A pair with no "=" or with an empty name is skipped.
        if (equals > 0) {
            marker.attributes.emplace_back(parts[i].left(equals),
                                           QUrl::fromPercentEncoding(parts[i].mid(equals + 1).toLatin1()));
        }
    }
    return marker;
}

QString AttributesText(const Attributes& attributes) {
    QString text;
    for (const auto& [name, value] : attributes) {
        text +=
            QStringLiteral(" %1=\"%2\"").arg(name, QString(value).replace(u'"', QStringLiteral("&quot;")));
    }
    return text;
}

// The first cell's start tag inside [from, to): where a row's or a table's marker goes.
qsizetype FirstCellContent(const QString& html, qsizetype from, qsizetype to) {
    // Matches "<td" or "<th" followed by space, ">" or "/", so a tag such as <thead> is not taken
    // for a cell.
    static const QRegularExpression cell(QStringLiteral(R"re(<t[dh][\s>/])re"),
                                         QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = cell.match(html, from);
    // A cell starting at or past `to` lies outside the element.
    if (!match.hasMatch() || match.capturedStart() >= to) {
        return -1;
    }
    const auto element = ElementAt(html, match.capturedStart());
    return element ? element->startTagEnd : -1;
}

// A marker must sit inside the paragraph that opens (or closes) an element's content: standing
// before it, the engine would give the marker a paragraph of its own, an empty line once it is taken
// out, and one more line at every further edit.
const QRegularExpression& BlockTagPattern() {
    static const QRegularExpression pattern(QStringLiteral("^(p|h[1-6]|div|li|ul|ol)$"));
    return pattern;
}

// Steps into each of these block elements that opens at `at` (after whitespace) and closes within
// `limit`, so for <td><div><p>x the marker lands after <p>. It stops at text or at any other tag.
qsizetype InsideLeadingBlocks(const QString& html, qsizetype at, qsizetype limit) {
    for (;;) {
        qsizetype next = at;
        while (next < limit && html[next].isSpace()) {
            ++next;
        }
        const auto element = next < limit ? ElementAt(html, next) : std::nullopt;
        if (!element || !BlockTagPattern().match(element->tagName).hasMatch() || element->end > limit) {
            return at;
        }
        at = element->startTagEnd;
    }
}

// Called with the content end as `at` and the start marker's position as `limit`. While the text
// between them ends in a block end tag, `at` moves before that tag. For <div
// id="x"><p>a</p><p>b</p></div> the end marker lands after b, inside the last paragraph.
qsizetype InsideTrailingBlocks(const QString& html, qsizetype at, qsizetype limit) {
    static const QRegularExpression endTag(QStringLiteral(R"re(</(p|h[1-6]|div|li|ul|ol)\s*>\s*$)re"),
                                           QRegularExpression::CaseInsensitiveOption);
    for (;;) {
        const QRegularExpressionMatch match = endTag.match(html.mid(limit, at - limit));
        if (!match.hasMatch()) {
            return at;
        }
        at = limit + match.capturedStart();
    }
}

// Puts the markers of one element in and takes its attributes out of the start tag.
void MarkElement(QString& html, const HtmlElement& element, int number) {
    Marker marker{number, KindOf(element.tagName), {}};
    QString tag = element.startTag;
    // Only attributes the start tag really carries are moved, in MarkedAttributes order, and each
    // is removed from the tag.
    for (const QString& name : MarkedAttributes()) {
        if (HasAttribute(tag, name)) {
            marker.attributes.emplace_back(name, element.Attribute(name));
            tag = WithoutAttribute(tag, name);
        }
    }
    qsizetype at = element.startTagEnd;
    // Rows and tables hold no text outside their cells, so their marker goes in their first cell.
    // A table's, a row's and a cell's markers can then share one cell, and are told apart by kind.
    if (marker.kind == u"row" || marker.kind == u"table") {
        at = FirstCellContent(html, element.startTagEnd, element.contentEnd);
        if (at < 0) {
            return;  // nothing to carry the marker: the engine drops the attributes with the empty row
        }
    }
    if (marker.kind != u"img") {
        at = InsideLeadingBlocks(html, at, element.contentEnd);
    }
    // Edits go from the back: the end marker, then the start marker, then the start tag, so each
    // position computed earlier stays valid. With empty content both markers go at one place, and
    // the start marker, inserted second, ends up before the end marker.
    if (marker.kind == u"range") {
        html.insert(InsideTrailingBlocks(html, element.contentEnd, at),
                    MarkerHtml(Marker{number, kEndKind, {}}));
    }
    if (marker.kind == u"img") {
        // An image has no content, so its marker goes just before the image once its tag is
        // shortened.
        html.replace(element.start, element.startTagEnd - element.start, tag);
        html.insert(element.start, MarkerHtml(marker));
        return;
    }
    html.insert(at, MarkerHtml(marker));
    html.replace(element.start, element.startTagEnd - element.start, tag);
}

// --- reading the engine's HTML back -----------------------------------------------------------

struct ElementSpan {
    QString tag;
    qsizetype start = 0;
    qsizetype startTagEnd = 0;
    qsizetype end = -1;
};

struct FoundMarker {
    Marker marker;
    qsizetype anchorStart = 0;
    qsizetype anchorEnd = 0;
    std::vector<int> open;  // indexes into the spans, outermost first
};

struct Edit {
    qsizetype position = 0;
    qsizetype removed = 0;
    QString inserted;
    int rank = 0;  // of edits at one position, the higher is applied first (so it ends up last)
};

// Returns the position after the ">" that ends the tag opening at `start`, skipping any ">" inside
// quoted values. An unclosed tag runs to the end of the text.
qsizetype TagEndAt(const QString& html, qsizetype start) {
    QChar quote;
    for (qsizetype i = start + 1; i < html.size(); ++i) {
        const QChar c = html[i];
        if (!quote.isNull()) {
            quote = c == quote ? QChar() : quote;
        } else if (c == u'"' || c == u'\'') {
            quote = c;
        } else if (c == u'>') {
            return i + 1;
        }
    }
    return html.size();
}

QString TagName(const QString& html, qsizetype from) {
    qsizetype i = from;
    while (i < html.size() && (html[i].isLetterOrNumber() || html[i] == u'-')) {
        ++i;
    }
    return html.mid(from, i - from).toLower();
}

class MarkupReader {
  public:
    // Reads in the constructor and keeps a reference to `html`, which must outlive the reader.
    explicit MarkupReader(const QString& html) : html_(html) { Read(); }

    std::vector<ElementSpan> spans;
    std::vector<FoundMarker> markers;

  private:
    void Read() {
        static const QStringList kVoid = {
            QStringLiteral("img"), QStringLiteral("br"),    QStringLiteral("hr"),  QStringLiteral("meta"),
            QStringLiteral("col"), QStringLiteral("input"), QStringLiteral("link")};
        std::vector<int> open;
        // Walks from "<" to "<". Comments are skipped whole, end tags close spans, marker anchors
        // are recorded instead of becoming spans, and void or self-closing elements are not
        // tracked. Any other "<", such as a doctype, is passed over.
        qsizetype i = html_.indexOf(u'<');
        while (i >= 0 && i < html_.size()) {
            const qsizetype end = TagEndAt(html_, i);
            if (html_.mid(i, 4) == u"<!--") {
                const qsizetype close = html_.indexOf(QStringLiteral("-->"), i);
                // A comment with no end stops the reading.
                i = close < 0 ? -1 : html_.indexOf(u'<', close);
                continue;
            }
            if (i + 1 < html_.size() && html_[i + 1] == u'/') {
                Close(open, TagName(html_, i + 2), end);
            } else if (i + 1 < html_.size() && html_[i + 1].isLetter()) {
                const QString tag = TagName(html_, i + 1);
                if (tag == u"a" && AtMarker(i, end, open)) {
                    // Resumes after the anchor's </a>, so the anchor never opens a span.
                    i = html_.indexOf(u'<', markers.back().anchorEnd);
                    continue;
                }
                if (!kVoid.contains(tag) && html_.mid(end - 2, 2) != u"/>") {
                    // Span indexes follow the document order of start tags, which RestoreRange
                    // relies on when it compares two blocks.
                    spans.push_back(ElementSpan{tag, i, end, -1});
                    open.push_back(static_cast<int>(spans.size()) - 1);
                }
            }
            i = html_.indexOf(u'<', end);
        }
    }

    // Closes the innermost open span with this tag and every span opened inside it, all with the
    // same end. With table, tr, td, p open, "</td>" ends td and p and leaves table and tr open. An
    // end tag with no open match is ignored.
    void Close(std::vector<int>& open, const QString& tag, qsizetype end) {
        for (auto it = open.rbegin(); it != open.rend(); ++it) {
            if (spans[*it].tag == tag) {
                const auto keep = std::distance(it, open.rend()) - 1;
                for (auto closed = open.begin() + keep; closed != open.end(); ++closed) {
                    spans[*closed].end = end;
                }
                open.resize(keep);
                return;
            }
        }
    }

    // `<a name="qv:..."></a>`: a marker, recorded with the elements around it.
    bool AtMarker(qsizetype start, qsizetype tagEnd, const std::vector<int>& open) {
        static const QString kClose = QStringLiteral("</a>");
        // Only an anchor immediately followed by </a> counts; an anchor with anything between its
        // tags is read as an ordinary element.
        if (html_.mid(tagEnd, kClose.size()).compare(kClose, Qt::CaseInsensitive) != 0) {
            return false;
        }
        const auto element = ElementAt(html_, start);
        const auto marker = element ? ReadMarker(element->Attribute(QStringLiteral("name"))) : std::nullopt;
        if (!marker) {
            return false;
        }
        // The open stack is copied as it stands, outermost first.
        markers.push_back(FoundMarker{*marker, start, tagEnd + kClose.size(), open});
        return true;
    }

    const QString& html_;
};

class MarkupRestorer {
  public:
    explicit MarkupRestorer(const QString& html) : html_(html), read_(html) {}

    QString Restored() {
        // Markers are handled in document order. An end marker's replacement comes from closers_,
        // which is filled when its start marker is handled; MarkElement writes each start marker
        // before its end marker.
        for (const FoundMarker& found : read_.markers) {
            Restore(found);
        }
        // Edits are applied from the highest position down, so no edit shifts a position still to
        // be applied. With </div> at rank 0 and <div> at rank 1 at one position, <div> goes in
        // first and </div> lands before it.
        std::stable_sort(edits_.begin(), edits_.end(), [](const Edit& a, const Edit& b) {
            return a.position != b.position ? a.position > b.position : a.rank > b.rank;
        });
        QString out = html_;
        for (const Edit& edit : edits_) {
            out.replace(edit.position, edit.removed, edit.inserted);
        }
        return out;
    }

  private:
    // The innermost open element the test accepts, as an index into the spans; -1 when none.
    int Innermost(const FoundMarker& found, const std::function<bool(const QString&)>& accepts) const {
        for (auto it = found.open.rbegin(); it != found.open.rend(); ++it) {
            if (accepts(read_.spans[*it].tag)) {
                return *it;
            }
        }
        return -1;
    }
    int InnermostBlock(const FoundMarker& found) const { return Innermost(found, IsBlockTag); }

    void AddToStartTag(int span, const Attributes& attributes) {
        if (span < 0) {
            return;
        }
        // Inserts just before the closing ">", or before the "/" of "/>", so <tr> becomes <tr
        // id="x">. With no matching enclosing element the attributes are dropped.
        qsizetype at = read_.spans[span].startTagEnd - 1;
        if (html_[at - 1] == u'/') {
            --at;
        }
        edits_.push_back(Edit{at, 0, AttributesText(attributes)});
    }

    void Restore(const FoundMarker& found) {
        const Marker& marker = found.marker;
        // Every marker's anchor is removed. For a range and its end, the same edit also inserts
        // the restored opening or closing tag.
        Edit anchor{found.anchorStart, found.anchorEnd - found.anchorStart, {}};
        const QString& kind = marker.kind;
        if (kind == u"row") {
            AddToStartTag(Innermost(found, [](const QString& t) { return t == u"tr"; }), marker.attributes);
        } else if (kind == u"cell") {
            AddToStartTag(Innermost(found, [](const QString& t) { return t == u"td" || t == u"th"; }),
                          marker.attributes);
        } else if (kind == u"table") {
            AddToStartTag(Innermost(found, [](const QString& t) { return t == u"table"; }),
                          marker.attributes);
        } else if (kind == u"block") {
            AddToStartTag(InnermostBlock(found), marker.attributes);
        } else if (kind == u"img") {
            // The attributes go to the first <img after the anchor, because MarkElement wrote the
            // marker right before its image.
            const qsizetype image =
                html_.indexOf(QStringLiteral("<img"), found.anchorEnd, Qt::CaseInsensitive);
            if (image >= 0) {
                qsizetype at = TagEndAt(html_, image) - 1;
                at -= html_[at - 1] == u'/' ? 1 : 0;
                edits_.push_back(Edit{at, 0, AttributesText(marker.attributes)});
            }
        } else if (kind == u"range") {
            anchor.inserted = RestoreRange(found);
        } else if (kind == kEndKind) {
            // Empty when the range was not turned into a span, so the end anchor simply
            // disappears.
            anchor.inserted = closers_.value(marker.number);
        }
        edits_.push_back(anchor);
    }

    // A span when both ends lie in one paragraph, a division around the paragraphs when they lie in
    // paragraphs side by side; otherwise the attributes go to the paragraph of the start.
    QString RestoreRange(const FoundMarker& start) {
        // Pairs the start with the first end marker of the same number.
        const auto end = std::find_if(read_.markers.begin(), read_.markers.end(), [&](const FoundMarker& m) {
            return m.marker.kind == kEndKind && m.marker.number == start.marker.number;
        });
        const int startBlock = InnermostBlock(start);
        if (end == read_.markers.end()) {
            AddToStartTag(startBlock, start.marker.attributes);
            return {};
        }
        const int endBlock = InnermostBlock(*end);
        // Equal blocks include both being -1, when neither marker sits inside a p, li or heading.
        if (startBlock == endBlock) {
            closers_.insert(start.marker.number, QStringLiteral("</span>"));
            return QStringLiteral("<span%1>").arg(AttributesText(start.marker.attributes));
        }
        // Gives the element just outside `block` in a marker's stack, or -1 when the block is
        // outermost or absent.
        const auto parentOf = [](const FoundMarker& found, int block) {
            const auto it = std::find(found.open.begin(), found.open.end(), block);
            return it == found.open.begin() || it == found.open.end() ? -1 : *(it - 1);
        };
        // A div is used only when both blocks exist, the end block started later and was closed,
        // and both share a parent. Two paragraphs <p>a</p><p>b</p> in one cell get <div ...>
        // before the first and </div> after the second.
        if (startBlock >= 0 && endBlock > startBlock && read_.spans[endBlock].end >= 0 &&
            parentOf(start, startBlock) == parentOf(*end, endBlock)) {
            edits_.push_back(Edit{read_.spans[startBlock].start, 0,
                                  QStringLiteral("<div%1>").arg(AttributesText(start.marker.attributes)), 1});
            edits_.push_back(Edit{read_.spans[endBlock].end, 0, QStringLiteral("</div>"), 0});
            return {};
        }
        AddToStartTag(startBlock, start.marker.attributes);
        return {};
    }

    const QString& html_;
    MarkupReader read_;
    std::vector<Edit> edits_;
    QHash<int, QString> closers_;  // marker number -> what its end marker becomes
};

}  // namespace

QString ToRichTextHtml(const QString& templateHtml) {
    QString html = WithoutPageSettings(templateHtml);
    std::vector<qsizetype> marked;
    // Finds the start tags that carry any marked attribute, in document order; the n-th one found
    // becomes marker number n.
    for (qsizetype i = html.indexOf(u'<'); i >= 0; i = html.indexOf(u'<', i + 1)) {
        if (i + 1 >= html.size() || !html[i + 1].isLetter()) {
            continue;
        }
        const qsizetype tagEnd = TagEndAt(html, i);
        const QString startTag = html.mid(i, tagEnd - i);
        if (std::any_of(MarkedAttributes().begin(), MarkedAttributes().end(),
                        [&](const QString& name) { return HasAttribute(startTag, name); })) {
            marked.push_back(i);
        }
    }
    // From the last element to the first, so that every start not yet handled stays where it was.
    for (qsizetype n = static_cast<qsizetype>(marked.size()) - 1; n >= 0; --n) {
        // Each element is parsed afresh at its recorded start, so its extent includes the markers
        // already placed inside it for later elements.
        if (const auto element = ElementAt(html, marked[n])) {
            MarkElement(html, *element, static_cast<int>(n) + 1);
        }
    }
    return html;
}

QString FromRichTextHtml(const QString& richTextHtml, const QString& pageSettings) {
    QString html = MarkupRestorer(richTextHtml).Restored();
    // Removes every zero-width space, including the ones the marker anchors carried.
    html.remove(kCarrier);
    // Every span with nothing between its tags is removed, attributes and all, including one left
    // empty once its carrier is gone.
    static const QRegularExpression emptySpan(QStringLiteral("<span[^>]*></span>"));
    html.remove(emptySpan);
    if (pageSettings.isEmpty()) {
        return html;
    }
    static const QRegularExpression doctype(QStringLiteral("^\\s*<!DOCTYPE[^>]*>\\n?"),
                                            QRegularExpression::CaseInsensitiveOption);
    // The page meta element goes after a leading doctype and its newline, or at the very start.
    const QRegularExpressionMatch match = doctype.match(html);
    const qsizetype at = match.hasMatch() ? match.capturedEnd() : 0;
    html.insert(at, pageSettings + u'\n');
    return html;
}

}  // namespace qv
