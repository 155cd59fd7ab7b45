/*
 * A push button that holds one colour value, shows it as a framed swatch icon and lets the person
 * replace it through the platform colour dialog. The constructor draws the first swatch and routes
 * clicks to Choose. Choose hands a picked colour to setColour, which is also the entry point for
 * code that sets the value, so the swatch, the tooltip and colourChanged follow every real change.
 */
#include "ui/settings/colour_button.h"

#include <QColorDialog>
#include <QIcon>
#include <QPainter>
#include <QPixmap>

#include "model/colour.h"

namespace qv {

namespace {
constexpr int kSwatchSize = 16;
}  // namespace

ColourButton::ColourButton(const QString& name, std::function<QString()> dialogTitle, QWidget* parent)
    : QPushButton(name, parent), dialogTitle_(std::move(dialogTitle)) {
    setObjectName(name);
    setIconSize(QSize(kSwatchSize, kSwatchSize));
    connect(this, &QPushButton::clicked, this, &ColourButton::Choose);
    ShowSwatch();
}

void ColourButton::setColour(TColor colour) {
    // Setting the same value again neither redraws nor emits, so a binder filling the page raises
    // no change signal for an unchanged colour.
    if (colour == colour_) {
        return;
    }
    colour_ = colour;
    ShowSwatch();
    emit colourChanged(colour_);
}

void ColourButton::Choose() {
    const QColor initial = ToQColor(colour_);
    // A value that converts to an invalid QColor starts the dialog on black. A cancelled dialog
    // returns an invalid colour and leaves the value as it was.
    const QColor picked = QColorDialog::getColor(initial.isValid() ? initial : QColor(Qt::black), this,
                                                 dialogTitle_ ? dialogTitle_() : QString());
    if (picked.isValid()) {
        setColour(FromQColor(picked));
    }
}

void ColourButton::ShowSwatch() {
    QPixmap swatch(kSwatchSize, kSwatchSize);
    const QColor colour = ToQColor(colour_);
    // An invalid colour leaves the swatch transparent, with only the frame drawn, and the tooltip
    // empty.
    swatch.fill(colour.isValid() ? colour : QColor(Qt::transparent));
    QPainter painter(&swatch);
    painter.setPen(palette().color(QPalette::WindowText));
    // The frame ends at size minus 1 (15 for a 16-pixel swatch) so its right and bottom edges fall
    // inside the pixmap.
    painter.drawRect(0, 0, kSwatchSize - 1, kSwatchSize - 1);
    painter.end();
    setIcon(QIcon(swatch));
    setToolTip(colour.isValid() ? colour.name() : QString());
}

}  // namespace qv
