/*
 * Builds the alert frame and drives it from ShowAlert. ShowAlert sets the label's rich text, sizes
 * the frame and places it at the bottom right of its parent, raises it and restarts the
 * single-shot timer, whose timeout hides the frame. A mouse release stops the timer and hides the
 * frame at once.
 */
#include "ui/main/alert_window.h"

#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

namespace qv {

namespace {
constexpr int kDefaultDisplayMs = 5000;
// setDisplayTime raises anything shorter to this, so zero or a negative value gives one second.
constexpr int kShortestDisplayMs = 1000;
constexpr int kMargin = 12;
}  // namespace

AlertWindow::AlertWindow(QWidget* window) : QFrame(window) {
    setObjectName(QStringLiteral("AlertWindow"));
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    setStyleSheet(QStringLiteral("#AlertWindow { background: #fff8d0; border: 1px solid #a08000; }"));
    label_ = new QLabel(this);
    label_->setObjectName(QStringLiteral("AlertText"));
    label_->setTextFormat(Qt::RichText);
    label_->setWordWrap(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label_);
    timer_ = new QTimer(this);
    timer_->setSingleShot(true);
    timer_->setInterval(kDefaultDisplayMs);
    connect(timer_, &QTimer::timeout, this, &QWidget::hide);
    hide();
}

void AlertWindow::setDisplayTime(int ms) {
    timer_->setInterval(std::max(ms, kShortestDisplayMs));
}

int AlertWindow::displayTime() const {
    return timer_->interval();
}

QString AlertWindow::text() const {
    return label_->text();
}

void AlertWindow::ShowAlert(const QString& text) {
    label_->setText(text);
    PlaceInWindow();
    show();
    raise();
    timer_->start();
}

void AlertWindow::mouseReleaseEvent(QMouseEvent* event) {
    timer_->stop();
    hide();
    QFrame::mouseReleaseEvent(event);
}

void AlertWindow::PlaceInWindow() {
    const QWidget* window = parentWidget();
    if (window == nullptr) {
        return;
    }
    // The frame takes a third of the window width, held between 200 and 360 pixels: a 900-pixel
    // window gives 300, and a 1500-pixel one gives 360. The label is narrowed by both margins
    // before adjustSize, so the height comes from the wrapped text.
    const int width = std::min(360, std::max(200, window->width() / 3));
    label_->setFixedWidth(width - 2 * kMargin);
    adjustSize();
    move(window->width() - width - kMargin, window->height() - height() - kMargin);
}

}  // namespace qv
