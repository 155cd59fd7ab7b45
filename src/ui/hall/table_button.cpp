/*
 * Paints one checkable table button itself. The style draws the bevel in its pressed, checked or
 * raised state, the table's own colour fills the face, and the caption is centred in the look's
 * colour. ShowLook stores a look and repaints only when it differs. setCaptionPixelSize sets the
 * base size, which CaptionFont reduces by the look's percentage. paintEvent then shrinks the font
 * a pixel at a time until the caption fits, and elides whatever still does not fit at the smallest
 * size.
 */
#include "ui/hall/table_button.h"

#include <QButtonGroup>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <algorithm>

#include "hall/orders/table_board_layout.h"

namespace qv {

namespace {
// The inset of the caption area from each edge of the button.
constexpr int kTextMargin = 3;
// The smallest caption size in pixels; neither the setter nor the shrinking in paintEvent goes
// below it.
constexpr int kSmallestCaption = 7;
}  // namespace

TableButton::TableButton(int tableIndex, TableButtonKind kind, QWidget* parent)
    : QAbstractButton(parent), tableIndex_(tableIndex) {
    setObjectName(TableButtonName(kind, tableIndex));
    setCheckable(true);
    setFocusPolicy(Qt::NoFocus);
    // The default caption is the table number counted from 1, so index 0 shows "1".
    look_.caption = QString::number(tableIndex + 1);
    setText(look_.caption);
    setAccessibleName(look_.caption);
}

void TableButton::ShowLook(const TableButtonLook& look) {
    // An equal look leaves the text untouched and triggers no repaint.
    if (look == look_) {
        return;
    }
    look_ = look;
    setText(look.caption);
    setAccessibleName(look.caption);
    update();
}

void TableButton::Release() {
    // The checked button of an exclusive group cannot be unchecked while the group is exclusive.
    QButtonGroup* buttons = group();
    const bool exclusive = buttons != nullptr && buttons->exclusive();
    if (exclusive) {
        buttons->setExclusive(false);
    }
    setChecked(false);
    // Exclusivity is restored only when it was on before, so a group that was not exclusive stays
    // that way.
    if (exclusive) {
        buttons->setExclusive(true);
    }
    setToolTip(QString());
}

void TableButton::setCaptionPixelSize(int pixels) {
    // Sizes under 7 are raised to 7; the button repaints only when the size actually changes.
    const int size = std::max(kSmallestCaption, pixels);
    if (size != captionPixelSize_) {
        captionPixelSize_ = size;
        update();
    }
}

QSize TableButton::sizeHint() const {
    return QSize(kMinTouchButtonSize, kMinTouchButtonSize);
}

QFont TableButton::CaptionFont() const {
    QFont captionFont = font();
    int size = captionPixelSize_;
    if (look_.fontReductionPercent > 0) {
        // The reduction uses integer arithmetic: 16 pixels at 30 percent loses 16*30/100 = 4 and
        // becomes 12. The result is raised to 7 if it falls below it.
        size -= size * look_.fontReductionPercent / 100;
    }
    captionFont.setPixelSize(std::max(kSmallestCaption, size));
    captionFont.setBold(look_.bold);
    captionFont.setUnderline(look_.underline);
    return captionFont;
}

void TableButton::paintEvent(QPaintEvent* /*event*/) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    option.initFrom(this);
    option.features = QStyleOptionButton::None;
    // The pressed state wins over the checked state, so a checked button shows sunken while it is
    // held down.
    if (isDown()) {
        option.state |= QStyle::State_Sunken;
    } else if (isChecked()) {
        option.state |= QStyle::State_On;
    } else {
        option.state |= QStyle::State_Raised;
    }
    if (look_.background.isValid()) {
        option.palette.setColor(QPalette::Button, look_.background);
    }
    painter.drawControl(QStyle::CE_PushButtonBevel, option);
    if (look_.background.isValid()) {
        // The table's own colour fills the face; the frame stays the style's.
        const QRect face = rect().adjusted(2, 2, -2, -2);
        QColor fill = look_.background;
        if (isChecked() || isDown()) {
            // darker(115) divides the brightness by 1.15, which marks a checked or held table on
            // its own colour.
            fill = fill.darker(115);
        }
        painter.fillRect(face, fill);
    }

    QColor textColour = palette().color(QPalette::Active, QPalette::ButtonText);
    if (isEnabled()) {
        if (look_.captionColour.isValid()) {
            textColour = look_.captionColour;
        }
    } else if (look_.colourWhenDisabled && look_.lineCount != 0 && look_.captionColour.isValid()) {
        textColour = look_.captionColour;
    } else {
        textColour = palette().color(QPalette::Disabled, QPalette::ButtonText);
    }

    // The caption gets smaller until it fits the width.
    QFont captionFont = CaptionFont();
    const QRect area = rect().adjusted(kTextMargin, kTextMargin, -kTextMargin, -kTextMargin);
    // For a 60-pixel-wide button the area is 60-6 = 54 pixels wide, and the size steps down until
    // the caption's advance is at most 54 or the size reaches 7.
    while (captionFont.pixelSize() > kSmallestCaption &&
           QFontMetrics(captionFont).horizontalAdvance(look_.caption) > area.width()) {
        captionFont.setPixelSize(captionFont.pixelSize() - 1);
    }
    painter.setFont(captionFont);
    painter.setPen(textColour);
    // Only a caption still too wide at 7 pixels loses its end to an ellipsis.
    const QString shown = QFontMetrics(captionFont).elidedText(look_.caption, Qt::ElideRight, area.width());
    painter.drawText(area, Qt::AlignCenter, shown);
}

}  // namespace qv
