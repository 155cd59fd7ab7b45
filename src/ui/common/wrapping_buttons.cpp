/*
 * Breaks a check box's or push button's caption between words, so the button can narrow down to
 * its widest word and grow taller instead of cutting the text. The caption lives in caption_,
 * while the base button's own text holds the wrapped lines. shown_ records what this code last put
 * there, so caption() can tell its own wrapping from a text set from outside, which becomes the
 * new caption. SizeFor asks the style how big the button would be around a given text;
 * heightForWidth and Rewrap both wrap for a width through TextRoom and WrapWords. Rewrap runs
 * after each caption change, each resize and each font or style change.
 */
#include "ui/common/wrapping_buttons.h"

#include <QEvent>
#include <QFontMetrics>
#include <QStyleOptionButton>

#include <algorithm>

namespace qv {

namespace {

// The room a button's caption has: its width less what the button draws around a text (measured
// around one letter, so the gap between a box and its text counts).
int TextRoom(int width, const QSize& aroundLetter, const QFontMetrics& metrics) {
    // SizeFor("x") is the whole button around one letter, so taking away that letter's advance
    // leaves the indicator, gap and margins, and one more pixel is held back. For example, a width
    // of 200, 40 pixels around the letter and an 8-pixel 'x' leave 200 - 32 - 1 = 167 pixels for
    // text.
    return width - (aroundLetter.width() - metrics.horizontalAdvance(u'x')) - 1;
}

// The button may be narrower than its caption on one line (down to its widest word), and is then
// as high as its lines need.
void AllowWrapping(QWidget& widget) {
    QSizePolicy policy = widget.sizePolicy();
    // Preferred lets a layout give the button less than its one-line sizeHint, down to
    // minimumSizeHint.
    policy.setHorizontalPolicy(QSizePolicy::Preferred);
    // Without this flag, layouts would not ask heightForWidth, and wrapped lines would get only
    // one line's height.
    policy.setHeightForWidth(true);
    widget.setSizePolicy(policy);
}

}  // namespace

QString WrapWords(const QString& caption, const QFontMetrics& metrics, int room) {
    // A zero or negative room, which is what a width of 0 gives, and a caption that already fits
    // both come back unbroken.
    if (room <= 0 || metrics.horizontalAdvance(caption) <= room) {
        return caption;
    }
    QStringList lines;
    QString line;
    // Empty parts are skipped, so runs of spaces collapse into one space between words on a line.
    for (const QString& word : caption.split(u' ', Qt::SkipEmptyParts)) {
        const QString longer = line.isEmpty() ? word : line + u' ' + word;
        // The line takes words greedily while they fit. A first word on a line is kept even if it
        // alone is wider than the room. With a room of 100 and a 4-pixel space, "Print"(40) +
        // "daily"(40) makes 84 and fits, but adding "report"(50) would overflow, so "Print daily"
        // is pushed and "report" starts the next line.
        if (!line.isEmpty() && metrics.horizontalAdvance(longer) > room) {
            lines << line;
            line = word;
        } else {
            line = longer;
        }
    }
    // The last line is still open when the loop ends and is always added, even for a caption with
    // no words.
    lines << line;
    return lines.join(u'\n');
}

QString WidestWord(const QString& caption, const QFontMetrics& metrics) {
    QString widest;
    for (const QString& word : caption.split(u' ', Qt::SkipEmptyParts)) {
        // Ties keep the earlier word; an empty caption gives an empty string.
        if (metrics.horizontalAdvance(word) > metrics.horizontalAdvance(widest)) {
            widest = word;
        }
    }
    return widest;
}

// The two buttons share their members' bodies word for word; only the style's contents type and
// base class differ.
#define QV_WRAPPING_BUTTON_MEMBERS(Class, Base, contentsType)                                            \
    QString Class::caption() const {                                                                     \
        if (Base::text() != shown_) {                                                                    \
            caption_ = Base::text();                                                                     \
        }                                                                                                \
        return caption_;                                                                                 \
    }                                                                                                    \
    void Class::setCaption(const QString& caption) {                                                     \
        caption_ = caption;                                                                              \
        shown_ = caption;                                                                                \
        Base::setText(caption);                                                                          \
        updateGeometry();                                                                                \
        Rewrap();                                                                                        \
    }                                                                                                    \
    QSize Class::SizeFor(const QString& text) const {                                                    \
        QStyleOptionButton option;                                                                       \
        initStyleOption(&option);                                                                        \
        option.text = text;                                                                              \
        const QSize textSize = text.isEmpty() ? QSize(0, fontMetrics().height())                         \
                                              : fontMetrics().size(Qt::TextShowMnemonic, text);          \
        return style()->sizeFromContents(contentsType, &option, textSize, this);                         \
    }                                                                                                    \
    QSize Class::sizeHint() const {                                                                      \
        QSize size = SizeFor(caption());                                                                 \
        if (width() > 0) {                                                                               \
            size.setHeight(heightForWidth(width()));                                                     \
        }                                                                                                \
        return size;                                                                                     \
    }                                                                                                    \
    QSize Class::minimumSizeHint() const {                                                               \
        return SizeFor(WidestWord(caption(), fontMetrics()));                                            \
    }                                                                                                    \
    int Class::heightForWidth(int width) const {                                                         \
        const QString wrapped = WrapWords(caption(), fontMetrics(),                                      \
                                          TextRoom(width, SizeFor(QStringLiteral("x")), fontMetrics())); \
        return std::max(SizeFor(wrapped).height(), Base::minimumHeight());                               \
    }                                                                                                    \
    void Class::resizeEvent(QResizeEvent* event) {                                                       \
        Base::resizeEvent(event);                                                                        \
        Rewrap();                                                                                        \
    }                                                                                                    \
    void Class::changeEvent(QEvent* event) {                                                             \
        Base::changeEvent(event);                                                                        \
        if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {               \
            Rewrap();                                                                                    \
        }                                                                                                \
    }                                                                                                    \
    void Class::Rewrap() {                                                                               \
        const QString shown = WrapWords(caption(), fontMetrics(),                                        \
                                        TextRoom(width(), SizeFor(QStringLiteral("x")), fontMetrics())); \
        if (shown != Base::text()) {                                                                     \
            shown_ = shown;                                                                              \
            Base::setText(shown);                                                                        \
            updateGeometry();                                                                            \
        }                                                                                                \
    }

// caption() adopts the base text whenever it differs from shown_, which is why caption_ is
// mutable. sizeHint is the one-line size, with its height replaced by heightForWidth once the
// button has a width. minimumSizeHint is the size around the widest word. heightForWidth never
// drops below the base minimumHeight. SizeFor measures an empty text as zero wide but one line
// high. Rewrap sets text and requests geometry only when the wrapped lines changed, so a resize
// that keeps the same lines does nothing.
QV_WRAPPING_BUTTON_MEMBERS(WrappingCheckBox, QCheckBox, QStyle::CT_CheckBox)
QV_WRAPPING_BUTTON_MEMBERS(WrappingPushButton, QPushButton, QStyle::CT_PushButton)

#undef QV_WRAPPING_BUTTON_MEMBERS

WrappingCheckBox::WrappingCheckBox(const QString& caption, QWidget* parent) : QCheckBox(parent) {
    // The wrapping size policy is in place before setCaption requests geometry and does the first
    // wrap.
    AllowWrapping(*this);
    setCaption(caption);
}

WrappingPushButton::WrappingPushButton(QWidget* parent) : QPushButton(parent) {
    // No caption is set here; it arrives through setCaption, either directly or through the text
    // property, which the class routes to setCaption.
    AllowWrapping(*this);
}

}  // namespace qv
