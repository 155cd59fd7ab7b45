#include "ui/hall/captioned_list.h"

#include <QLabel>
#include <QToolButton>
#include <algorithm>

namespace qv {

namespace {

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
    caption_->setFont(font);
    PlaceCaption();
}

int CaptionedList::captionHeight() const {
    return caption_->fontMetrics().height() + 2 * kCaptionPadding;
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
    const int height = captionHeight();
    setViewportMargins(0, height, 0, 0);
    const QRect inside = contentsRect();
    int captionWidth = inside.width();
    if (up_->isVisibleTo(this)) {
        // Square buttons as high as the caption, at its right end: up, then down.
        captionWidth = std::max(captionWidth - 2 * height, 0);
        up_->setGeometry(inside.x() + captionWidth, inside.y(), height, height);
        down_->setGeometry(inside.x() + captionWidth + height, inside.y(), height, height);
    }
    caption_->setGeometry(inside.x(), inside.y(), captionWidth, height);
}

}  // namespace qv
