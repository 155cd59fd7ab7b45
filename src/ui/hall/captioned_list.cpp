/*
 * A QListWidget that pushes its rows down with a top viewport margin to make room for a caption
 * label and two optional arrow buttons. PlaceCaption runs after every change of text, font, size
 * or button visibility. It works out the width left for the caption, lets FitCaption choose one or
 * two lines and a font size, then sets the margin to the resulting height and positions the label
 * and buttons. captionFont_ keeps the requested font, so each fit starts from it rather than from
 * a size already shrunk.
 */
#include "ui/hall/captioned_list.h"

#include "ui/common/wrapping_buttons.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QToolButton>
#include <algorithm>

namespace qv {

namespace {

constexpr int kWrappedCaptionLines = 2;
// The shrunk font never goes below 6 points, so at that size a very long word can still be wider
// than the room.
constexpr double kSmallestCaptionPoints = 6;

QToolButton* StepButton(Qt::ArrowType arrow, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setArrowType(arrow);
    button->setFocusPolicy(Qt::NoFocus);
    button->setVisible(false);
    return button;
}

}  // namespace

CaptionedList::CaptionedList(QWidget* parent)
    : QListWidget(parent),
      caption_(new QLabel(this)),
      up_(StepButton(Qt::UpArrow, this)),
      down_(StepButton(Qt::DownArrow, this)) {
    // Until setCaptionFont is called, the requested font is the label's own default.
    captionFont_ = caption_->font();
    caption_->setAlignment(Qt::AlignCenter);
    caption_->setAutoFillBackground(true);
    caption_->setBackgroundRole(QPalette::Button);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    PlaceCaption();
}

QString CaptionedList::caption() const {
    return caption_->text();
}

void CaptionedList::setCaption(const QString& text) {
    caption_->setText(text);
    PlaceCaption();
}

void CaptionedList::setCaptionFont(const QFont& font) {
    captionFont_ = font;
    caption_->setFont(font);
    PlaceCaption();
}

int CaptionedList::captionHeight() const {
    // FitCaption turns word wrap on exactly when two lines are needed. With a font height of 20:
    // one line gives 20 + 8 = 28, two give 48.
    const int lines = caption_->wordWrap() ? kWrappedCaptionLines : 1;
    return lines * caption_->fontMetrics().height() + 2 * kCaptionPadding;
}

void CaptionedList::FitCaption(int width) {
    const int room = width - 2 * kCaptionPadding;
    QFont font = captionFont_;
    const QString text = caption_->text();
    const QFontMetrics metrics(font);
    // One line when the whole text fits, or when there is no room at all to fit into.
    const bool oneLine = room <= 0 || metrics.horizontalAdvance(text) <= room;
    if (!oneLine) {
        const int widestWord = metrics.horizontalAdvance(WidestWord(text, metrics));
        if (widestWord > room) {
            // pointSizeF is not positive for a pixel-sized font, so the real size comes from
            // QFontInfo. Scaling by room over the widest word: 12 points, room 100, word 150 gives
            // 8 points.
            const double size = font.pointSizeF() > 0 ? font.pointSizeF() : QFontInfo(font).pointSizeF();
            font.setPointSizeF(std::max(size * room / widestWord, kSmallestCaptionPoints));
        }
    }
    caption_->setWordWrap(!oneLine);
    caption_->setFont(font);
}

void CaptionedList::resizeEvent(QResizeEvent* event) {
    QListWidget::resizeEvent(event);
    PlaceCaption();
}

void CaptionedList::setStepButtonsVisible(bool visible) {
    up_->setVisible(visible);
    down_->setVisible(visible);
    PlaceCaption();
}

void CaptionedList::PlaceCaption() {
    const QRect inside = contentsRect();
    // Square buttons as high as a caption of one line, at its right end: up, then down.
    const int side = QFontMetrics(captionFont_).height() + 2 * kCaptionPadding;
    // isVisibleTo(this) follows setStepButtonsVisible even before the list itself is shown. For
    // example, a 300-pixel inside width with side 28 leaves 244 for the caption.
    const int captionWidth = std::max(inside.width() - (up_->isVisibleTo(this) ? 2 * side : 0), 0);
    FitCaption(captionWidth);
    const int height = captionHeight();
    // The top margin equal to the caption height makes the rows start just below the caption.
    setViewportMargins(0, height, 0, 0);
    if (up_->isVisibleTo(this)) {
        up_->setGeometry(inside.x() + captionWidth, inside.y(), side, side);
        down_->setGeometry(inside.x() + captionWidth + side, inside.y(), side, side);
    }
    caption_->setGeometry(inside.x(), inside.y(), captionWidth, height);
}

}  // namespace qv
